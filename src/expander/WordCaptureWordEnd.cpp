// Keys that end a word: they type a pending expansion, reject it, or collect Define Mode's text.

#include "expander/WordCaptureEngine.h"
#include "shortforms/Marks.h"
#include "shortforms/ShortFormDatabase.h"

#include "platform/VirtualKeys.h"
#include "settings/Settings.h"

#include <algorithm>

using namespace CaptureActions;

namespace {

constexpr int LongestDefinition = 100;

bool IsBlank(const QString& text) {
    return text == u" " || text == u"\t" || text == u"\r";
}

} // namespace

void WordCaptureEngine::WordEndStage() {
    if (KeyCode == LastKeyCode) {
        return;
    }
    LastKeyCode = KeyCode;
    if (KeyCode == 0) {
        return;
    }
    HidePreview();
    HidePanelAfterWord();
    LookupOn = false;
    if (TypedWord.isEmpty()) {
        FirstSuffix.clear();
    }
    if (KeyCode == Vk::F6 && around_.MainWindowMinimised) {
        Do(Serve{Feature::WindowCopy});
        return;
    }
    Do(CountKeystroke{});
    Forget({Vk::Shift, Vk::Capital});
    if (!PendingReplacement.isEmpty()) {
        Do(Type{PendingReplacement + KeyText});
        HidePanelAfterWord();
        PendingReplacement.clear();
        Do(PanelWidth{BasePanelWidth});
    }
    if (setting_.LookAhead && !around_.MainWindowMinimised) {
        Do(EndLookAhead{});
    }
    if (key_.Ctrl && KeyText == u"\\") {
        ToggleDefineMode();
        return;
    }
    if (!setting_.LookAhead) {
        Do(HideMissedMessage{});
    }
    if (ExpansionPending) {
        if (!TypeExpansion()) {
            return;
        }
    } else if (!TypedWord.isEmpty() && !around_.DefineMode) {
        CheckMissedShortForm();
    }
    // The spaces of Ctrl + Space and Ctrl + quote key come after the expansion, whose Backspaces
    // would otherwise erase them.
    if (CtrlSpacesKey()) {
        Do(Serve{Feature::CtrlSpaces});
    }
    LastWordEnd = KeyText;
    EndWord();
    PhraseWord = LastOffered;
    Forget({Vk::Shift, Vk::Capital});
}

bool WordCaptureEngine::CtrlSpacesKey() const {
    return key_.Ctrl && (KeyCode == Vk::Quote || KeyCode == Vk::Space);
}

void WordCaptureEngine::CheckMissedShortForm() {
    Do(CheckMissed{{.PhraseWord = PhraseWordOf(PhraseWord, PreviousWord),
                    .TypedWord = TypedWord,
                    .LastWordEnd = LastWordEnd,
                    .WordLetter = WordLetter,
                    .VocabularyLevel = setting_.VocabularyLevel,
                    .ActivateUsedWords = setting_.ActivateUsedWords}});
}

bool WordCaptureEngine::TypeExpansion() {
    if ((KeyText == u" " || KeyText == u"\t") && ShiftDown) {
        // Shift + Space and Shift + Tab keep what was typed: the expansion is dropped as by F11,
        // and the word goes on (the next letters are not looked up).
        KeyText = QStringLiteral(" ");
        KeyCode = Vk::F11;
        CharacterStage();
        return false;
    }
    if (KeyCode == Vk::BackQuote) {
        Rejected = true;
    } else {
        TypePendingText();
    }
    HidePanelAfterWord();
    Do(PanelLabel{});
    if (DisplayWidth > 11) {
        Do(PanelWidth{BasePanelWidth});
    }
    if (!around_.DefineMode) {
        Caption(TitleNotLookedUp());
    }
    ActivateUsedEntry();
    Rejected = false;
    return true;
}

void WordCaptureEngine::TypePendingText() {
    PendingText =
        ReplaceMarks(PendingText, QStringLiteral("`"), QStringLiteral("\r"), MarkMode::Typing, LowerCase());
    PendingText = ReplaceMarks(PendingText, TabMark, QStringLiteral("\t"), MarkMode::Typing, LowerCase());
    // F6, Ctrl + Space and Ctrl + quote key end the word without a character of their own: nothing
    // stands to be erased for them, and their own text is not typed.
    const bool noCharacter = KeyCode == Vk::F6 || CtrlSpacesKey();
    if (noCharacter && PendingText.startsWith(u'\b')) {
        PendingText.remove(0, 1);
    }
    if (ShiftDown) {
        ReleaseShift();
    }
    if (CtrlSpacesKey()) {
        ReleaseCtrl();
    }
    if (!around_.DefineMode) {
        // The backslash key expands without leaving a character of its own.
        const QString wordEnd = KeyText == u"\\" || noCharacter ? QString() : KeyText;
        // The expansion and the word end go as one run of keys, which a key the user types meanwhile
        // cannot split, and which reaches the application before that key.
        Do(Type{PendingText + wordEnd});
    }
    Do(CountExpansion{RemainderLength + static_cast<int>(KeyText.size()) - 2 * EraseCount - 2});
    if (setting_.LookAhead && !around_.MainWindowMinimised) {
        Do(ShowStatistics{});
    }
    PendingText.clear();
}

void WordCaptureEngine::ActivateUsedEntry() {
    if (ActivationPos == 0 || !setting_.ActivateUsedWords || Rejected) {
        return;
    }
    Do(ActivateEntry{WordLetter, ActivationPos,
                     TypedWord + u'\t' + ResolveBackspaces(TypedWord + ActivationRemainder)});
    ActivationPos = 0;
}

void WordCaptureEngine::EndWord() {
    if (around_.DefineMode) {
        if (DefineText.size() > LongestDefinition || KeyText == u"\r") {
            CancelDefineMode();
        } else if (KeyText != u"\\") {
            TypedWord += KeyText;
        }
        return;
    }
    // The letters after "e.g." or "don'" belong to the same word; a quote that opens a quotation
    // starts a new one.
    const bool keepsWord = KeyText == u"." || KeyText == u"\\" || (KeyText == u"'" && !IsBlank(PrevKeyText));
    if (!keepsWord) {
        WordPosition = 0;
    }
    if (KeyCode == Vk::BackQuote) {
        // The back-quote rejects, and never leaves its character.
        WordPosition = 0;
        Rejected = true;
        Do(Type{QStringLiteral("\b")});
    }
    Caption(WordPosition != 0 ? TitleNotLookedUp() : windowTitle_);
    ExpansionPending = false;
    Forget({Vk::Equals, Vk::Digit0, Vk::Digit0 + 1, Vk::Digit0 + 2, Vk::Digit0 + 3, Vk::Digit0 + 4,
            Vk::Digit0 + 5, Vk::Digit0 + 6, Vk::Digit0 + 7, Vk::Digit0 + 8, Vk::Digit0 + 9});
    PreviousWord = TypedWord;
    TypedWord.clear();
    WordAsTyped = false;
}

void WordCaptureEngine::ToggleDefineMode() {
    if (!around_.DefineMode) {
        BeginDefineMode();
        return;
    }
    // The expansion is exactly what the user typed since Define Mode began. The application shows
    // it after the short form, which stayed there in case Define Mode was cancelled: both are erased
    // and the expansion is typed again in the short form's place.
    QString expansion = DefineText;
    expansion.replace(u'\t', TabMark);
    if (!DefineShortForm.isEmpty()) {
        Do(StoreEntry{DefineShortForm, expansion.isEmpty() ? QString() : expansion + AddedMarker});
        if (!expansion.isEmpty()) {
            // The user's Ctrl would turn the Backspaces into word erasers.
            ReleaseCtrl();
            Do(Type{QString(DefineShortFormLeft + DefineText.size(), QChar(u'\b'))});
            Do(Type{DefineText, true});
        }
    }
    around_.DefineMode = false;
    Do(SetDefineMode{false});
    TypedWord.clear();
    DefineShortForm.clear();
    DefineText.clear();
    WordPosition = 1;
    ExpansionPending = false;
    Caption(TitleNotLookedUp());
}

// The word just typed becomes the short form being defined. It stays in the application until the
// second press, so that a cancelled Define Mode leaves the user's text as typed. A word that is not
// only the letters typed (a digit came into it, or the caret moved) defines nothing.
void WordCaptureEngine::BeginDefineMode() {
    around_.DefineMode = true;
    Do(SetDefineMode{true});
    DefineShortForm = WordAsTyped ? TypedWord : QString();
    DefineShortFormLeft = DefineShortForm.size();
    DefineText.clear();
    TypedWord.clear();
    WordAsTyped = false;
    WordPosition = 0;
    ExpansionPending = false;
    Caption(QStringLiteral("Define Mode"));
    ResetPanel();
}

// In Define Mode every character the user types joins the expansion, as the application shows it;
// Backspace takes the last one back. Keys with Ctrl or Alt are shortcuts, and Enter ends Define Mode.
void WordCaptureEngine::CollectDefinition(Stage stage) {
    if (KeyCode == 0 || key_.Ctrl || key_.Alt) {
        return;
    }
    const bool newPress = stage == Stage::WordEnd ? KeyCode != LastKeyCode : NewPress();
    if (!newPress) {
        return;
    }
    if (KeyCode == Vk::Back) {
        if (DefineText.isEmpty()) {
            DefineShortFormLeft = std::max<qsizetype>(0, DefineShortFormLeft - 1);
        } else {
            DefineText.chop(1);
        }
        return;
    }
    QString typed = CharacterOfKey(KeyCode, key_.Shift && !Vk::IsLetter(KeyCode));
    if (Vk::IsLetter(KeyCode) && (around_.CapsLockOn != key_.Shift || Capitalised)) {
        typed = typed.toUpper();
    }
    if (typed != u"\r") {
        DefineText += typed;
    }
}

void WordCaptureEngine::CancelDefineMode() {
    around_.DefineMode = false;
    Do(SetDefineMode{false});
    TypedWord.clear();
    DefineShortForm.clear();
    DefineText.clear();
    WordPosition = 0;
    ExpansionPending = false;
    HidePanelAfterWord();
    if (DisplayWidth > 11) {
        Do(PanelWidth{BasePanelWidth});
    }
    Caption(TitleNotLookedUp());
}

void WordCaptureEngine::ReleaseCtrl() {
    for (const int ctrl : {Vk::Control, Vk::LeftControl, Vk::RightControl}) {
        Do(ReleaseKey{ctrl});
    }
}

void WordCaptureEngine::HidePanelAfterWord() {
    if (setting_.PanelAutoHide && setting_.DisplayPanelMode) {
        Do(HidePanel{});
    }
}

void WordCaptureEngine::ResetPanel() {
    Do(PanelLabel{});
    HidePanelAfterWord();
    Do(PanelWidth{BasePanelWidth});
}

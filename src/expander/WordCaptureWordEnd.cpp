// Keys that end a word: they type a pending expansion, reject it, or collect Define Mode's text.

#include "expander/Marks.h"
#include "expander/ShortFormDatabase.h"
#include "expander/WordCaptureEngine.h"

#include "platform/VirtualKeys.h"
#include "settings/Settings.h"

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
        if (setting_.DisplayInPlaceMode) {
            Do(EraseAfterCaret{InPlaceCount});
        }
        InPlaceCount = 0;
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
        // The user's Ctrl would turn the expansion's letters into shortcuts.
        for (const int ctrl : {Vk::Control, Vk::LeftControl, Vk::RightControl}) {
            Do(ReleaseKey{ctrl});
        }
    }
    if (!around_.DefineMode) {
        // The backslash key expands without leaving a character of its own.
        const QString wordEnd = KeyText == u"\\" || noCharacter ? QString() : KeyText;
        // The text shown in place is erased and typed again with the rest rather than stepped over,
        // and the expansion and the word end go with it: one run of keys, which a key the user types
        // meanwhile cannot split, and which reaches the application before that key.
        Do(Type{PendingText + wordEnd, 0, InPlaceCount});
        InPlaceCount = 0;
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
        if (TypedWord.size() > LongestDefinition || KeyText == u"\r") {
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
        if (setting_.DisplayInPlaceMode) {
            Do(EraseAfterCaret{InPlaceCount});
        }
        InPlaceCount = 0;
    }
    Caption(WordPosition != 0 ? TitleNotLookedUp() : windowTitle_);
    ExpansionPending = false;
    Forget({Vk::Equals, Vk::Digit0, Vk::Digit0 + 1, Vk::Digit0 + 2, Vk::Digit0 + 3, Vk::Digit0 + 4,
            Vk::Digit0 + 5, Vk::Digit0 + 6, Vk::Digit0 + 7, Vk::Digit0 + 8, Vk::Digit0 + 9});
    PreviousWord = TypedWord;
    TypedWord.clear();
}

void WordCaptureEngine::ToggleDefineMode() {
    if (!around_.DefineMode) {
        around_.DefineMode = true;
        Do(SetDefineMode{true});
        DefineShortForm = TypedWord;
        TypedWord.clear();
        WordPosition = 0;
        ExpansionPending = false;
        Caption(QStringLiteral("Define Mode"));
        ResetPanel();
        return;
    }
    const QString expansion = TypedWord.isEmpty() ? QString() : DefineShortForm + TypedWord + AddedMarker;
    Do(StoreEntry{DefineShortForm, expansion});
    around_.DefineMode = false;
    Do(SetDefineMode{false});
    TypedWord.clear();
    DefineShortForm.clear();
    WordPosition = 1;
    ExpansionPending = false;
    Caption(TitleNotLookedUp());
}

void WordCaptureEngine::CancelDefineMode() {
    around_.DefineMode = false;
    Do(SetDefineMode{false});
    TypedWord.clear();
    DefineShortForm.clear();
    WordPosition = 0;
    ExpansionPending = false;
    HidePanelAfterWord();
    if (DisplayWidth > 11) {
        Do(PanelWidth{BasePanelWidth});
    }
    Caption(TitleNotLookedUp());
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

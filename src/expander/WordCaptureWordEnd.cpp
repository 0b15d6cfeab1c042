// Keys that end a word: they type a pending expansion, reject it, or collect Define Mode's text.

#include "expander/ExpansionDisplay.h"
#include "expander/Marks.h"
#include "expander/ShortFormDatabase.h"
#include "expander/TypingCounters.h"
#include "expander/WordCapture.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"

namespace {

constexpr int LongestDefinition = 100;

bool IsBlank(const QString& text) {
    return text == u" " || text == u"\t" || text == u"\r";
}

} // namespace

void WordCapture::WordEndStage(const PassKeys& keys) {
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
    if (KeyCode == Vk::F6 && ctx_.Display.MainWindowMinimised()) {
        if (hooks_.WindowCopy) {
            hooks_.WindowCopy();
        }
        return;
    }
    ctx_.Counters.CountKeystroke(ctx_.Desktop.Timer());
    AskOnce(Vk::Shift);
    AskOnce(Vk::Capital);
    if (!PendingReplacement.isEmpty()) {
        ctx_.Output.TypeText(PendingReplacement + KeyText);
        HidePanelAfterWord();
        PendingReplacement.clear();
        SetPanelWidth(BasePanelWidth);
    }
    if (keys.Pressed(Vk::Control) && (KeyCode == Vk::Quote || KeyCode == Vk::Space) && hooks_.CtrlSpaces &&
        hooks_.CtrlSpaces()) {
        SentenceStart = true;
    }
    if (keys.Pressed(Vk::Control) && KeyText == u"\\") {
        ToggleDefineMode();
        return;
    }
    if (ExpansionPending && !TypeExpansion(keys)) {
        return;
    }
    LastWordEnd = KeyText;
    EndWord();
    AskOnce(Vk::Shift);
    AskOnce(Vk::Capital);
}

bool WordCapture::TypeExpansion(const PassKeys& keys) {
    if ((KeyText == u" " || KeyText == u"\t") && ShiftDown) {
        // Shift + Space and Shift + Tab keep what was typed: the expansion is dropped as by F11,
        // and the word goes on (the next letters are not looked up).
        KeyText = QStringLiteral(" ");
        KeyCode = Vk::F11;
        CharacterStage(keys);
        return false;
    }
    const bool lowerCase = ctx_.CapsLockOn || ctx_.Setting.AllLowerCase;
    if (KeyCode == Vk::BackQuote) {
        Rejected = true;
        if (ctx_.Setting.DisplayInPlaceMode) {
            DeleteForward(InPlaceCount);
        }
        InPlaceCount = 0;
    } else {
        PendingText =
            ReplaceMarks(PendingText, QStringLiteral("`"), QStringLiteral("\r"), MarkMode::Typing, lowerCase);
        PendingText = ReplaceMarks(PendingText, QStringLiteral("///"), QStringLiteral("\t"), MarkMode::Typing,
                                   lowerCase);
        if (KeyCode == Vk::F6 && PendingText.startsWith(u'\b')) {
            // F6 ends the word without a character of its own: nothing stands to be erased for it.
            PendingText.remove(0, 1);
        }
        if (ShiftDown) {
            ReleaseShift();
        }
        if (!ctx_.DefineMode) {
            // The text shown in place is erased and typed again with the rest rather than stepped
            // over: stepping over it would take runs of its own, between which a key the user typed
            // meanwhile would land inside the expansion.
            DeleteForward(InPlaceCount);
            InPlaceCount = 0;
            // The backslash key expands without leaving a character of its own.
            const QString wordEnd = KeyText == u"\\" ? QString() : KeyText;
            // One call for the expansion and the word end: the same keys, sent in one run, so
            // that they reach the application before the user's next key.
            ctx_.Output.TypeText(PendingText + wordEnd);
        }
        ctx_.Counters.ExpansionCount += 1;
        ctx_.Counters.SavedCount += RemainderLength + static_cast<int>(KeyText.size()) - 2 * EraseCount -
                                    ctx_.Output.CodeKeyAdjust - 2;
        ctx_.Output.CodeKeyAdjust = 0;
        PendingText.clear();
    }
    HidePanelAfterWord();
    ctx_.Display.SetPanelLabel({});
    if (DisplayWidth > 11) {
        SetPanelWidth(BasePanelWidth);
    }
    if (!ctx_.DefineMode) {
        SetCaption(ctx_.WindowTitle + QStringLiteral(" -"));
    }
    ActivateUsedEntry();
    Rejected = false;
    return true;
}

void WordCapture::ActivateUsedEntry() {
    if (ActivationPos == 0 || !ctx_.Setting.ActivateUsedWords || Rejected) {
        return;
    }
    if (ctx_.Database.MarkActivated(WordLetter, ActivationPos)) {
        ActivatedThisSession +=
            TypedWord + u'\t' + ResolveBackspaces(TypedWord + ActivationRemainder) + QStringLiteral("\r\n");
    }
    ActivationPos = 0;
}

void WordCapture::EndWord() {
    if (ctx_.DefineMode) {
        if (TypedWord.size() > LongestDefinition || KeyText == u"\r") {
            CancelDefineMode();
        } else if (KeyText != u"\\") {
            TypedWord += KeyText;
        }
        return;
    }
    const bool keepsWord = KeyText == u"." || KeyText == u"\\" || (KeyText == u"'" && !IsBlank(PrevKeyText));
    if (!keepsWord) {
        WordPosition = 0;
    }
    if (KeyCode == Vk::BackQuote) {
        WordPosition = 0;
        Rejected = true;
        ctx_.Output.TypeText(QStringLiteral("\b"));
        if (ctx_.Setting.DisplayInPlaceMode) {
            DeleteForward(InPlaceCount);
        }
        InPlaceCount = 0;
    }
    SetCaption(WordPosition != 0 ? ctx_.WindowTitle + QStringLiteral(" -") : ctx_.WindowTitle);
    ExpansionPending = false;
    AskOnce(Vk::Equals);
    for (int digit = 0; digit <= 9; ++digit) {
        AskOnce(Vk::Digit0 + digit);
    }
    PreviousWord = TypedWord;
    TypedWord.clear();
}

void WordCapture::ToggleDefineMode() {
    if (!ctx_.DefineMode) {
        ctx_.DefineMode = true;
        DefineShortForm = TypedWord;
        TypedWord.clear();
        WordPosition = 0;
        ExpansionPending = false;
        SetCaption(QStringLiteral("Define Mode"));
        ResetPanel();
        return;
    }
    const QString expansion = TypedWord.isEmpty() ? QString() : DefineShortForm + TypedWord + AddedMarker;
    if (hooks_.StoreShortForm) {
        hooks_.StoreShortForm(StoreMode::N, {}, DefineShortForm, expansion);
    }
    ctx_.Database.DatabaseChanged = true;
    ctx_.DefineMode = false;
    TypedWord.clear();
    DefineShortForm.clear();
    WordPosition = 1;
    ExpansionPending = false;
    SetCaption(ctx_.WindowTitle + QStringLiteral(" -"));
}

void WordCapture::CancelDefineMode() {
    ctx_.DefineMode = false;
    TypedWord.clear();
    DefineShortForm.clear();
    WordPosition = 0;
    ExpansionPending = false;
    HidePanelAfterWord();
    if (DisplayWidth > 11) {
        SetPanelWidth(BasePanelWidth);
    }
    SetCaption(ctx_.WindowTitle + QStringLiteral(" -"));
}

void WordCapture::HidePanelAfterWord() {
    if (ctx_.Setting.PanelAutoHide && ctx_.Setting.DisplayPanelMode) {
        ctx_.Display.HidePanel();
    }
}

void WordCapture::ResetPanel() {
    ctx_.Display.SetPanelLabel({});
    HidePanelAfterWord();
    SetPanelWidth(BasePanelWidth);
}

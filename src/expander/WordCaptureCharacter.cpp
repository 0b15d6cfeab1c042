// Keys inside a word: letters build the word and look it up, other keys edit or stop it.

#include "expander/ExpansionDisplay.h"
#include "expander/Marks.h"
#include "expander/ShortFormDatabase.h"
#include "expander/TypingCounters.h"
#include "expander/WordCapture.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "platform/Waits.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"

namespace {

constexpr short DownWithoutNewPress = static_cast<short>(0x8000);
constexpr int MaxDisplayWidth = 70;
const QString BackQuote = QStringLiteral("`");

bool IsLowerLetter(const QString& text) {
    return text.size() == 1 && text[0] >= u'a' && text[0] <= u'z';
}

} // namespace

void WordCapture::CharacterStage(const PassKeys& keys) {
    const bool ctrl = keys.Pressed(Vk::Control);
    const bool alt = keys.Pressed(Vk::Menu);
    if (ctrl && (KeyDown(Vk::A + ('C' - 'A')) || KeyDown(Vk::A + ('X' - 'A'))) && hooks_.CopyHotkeys) {
        hooks_.CopyHotkeys();
    }
    if (hooks_.PastePlainHotkey) {
        hooks_.PastePlainHotkey();
    }
    if (alt && KeyCode == Vk::A + ('P' - 'A') && NewPress() && hooks_.ClipMenuHotkey) {
        hooks_.ClipMenuHotkey();
    }
    if (alt) {
        AltKeys(keys);
    }
    if (!ctrl && !alt && KeyCode != 0 && NewPress()) {
        ProcessCharacter(keys);
    } else if ((ctrl || alt) && KeyCode != 0) {
        // A key pressed with Ctrl or Alt is a shortcut, whatever comes up first: still held after
        // them, it is no letter.
        LastKeyCode = KeyCode;
    }
}

bool WordCapture::NewPress() const {
    return KeyCode != LastKeyCode || (KeyState != 0 && KeyState != DownWithoutNewPress);
}

void WordCapture::AltKeys(const PassKeys&) {
    if (FirstSuffix == u"ing" && ShownExpansion.endsWith(u'e')) {
        ShownExpansion.chop(1);
    }
    ShownExpansion += FirstSuffix;
    FirstSuffix.clear();
    if (!KeyDown(Vk::A + ('D' - 'A')) || !ctx_.DictionaryAvailable) {
        return;
    }
    const bool panelShowsSomething = ctx_.Display.PanelVisible() && ctx_.Display.PanelLabel() != u" ";
    if (!panelShowsSomething && (ShownExpansion.isEmpty() || ShownExpansion.size() <= TypedWord.size())) {
        ShownExpansion = TypedWord;
    }
    const QString word = ShownExpansion.isEmpty() ? PreviousWord : ShownExpansion;
    if (hooks_.LookUpInDictionary) {
        hooks_.LookUpInDictionary(word);
    }
}

void WordCapture::ProcessCharacter(const PassKeys& keys) {
    const bool backspace = KeyCode == Vk::Back;
    const bool correcting = backspace && (ShiftDown || keys.Pressed(Vk::LeftWindows));
    LastKeyCode = KeyCode;
    if (KeyCode != Vk::Back && KeyCode != Vk::Delete && KeyCode != Vk::Left && KeyCode != Vk::Right) {
        ctx_.Counters.CountKeystroke(ctx_.Desktop.Timer());
    }
    AskOnce(Vk::Shift);
    AskOnce(Vk::Capital);
    WordPosition = correcting ? std::max(0, WordPosition - 1) : WordPosition + 1;
    ExpansionPending = false;
    ctx_.Desktop.keybd_event(KeyCode, true);
    AskOnce(KeyCode);

    if (KeyCode == Vk::F11) {
        ReleaseShift();
        if (ctx_.Setting.DisplayInPlaceMode) {
            DeleteForward(InPlaceCount);
        }
        if (KeyText != u" ") {
            ctx_.Output.TypeText(QStringLiteral("."));
        }
        InPlaceCount = 0;
    }
    if (!IsLowerLetter(KeyText) && !backspace) {
        LookupOn = false;
        NoExpansion();
        return;
    }
    if (KeyText == u"d" && !ctx_.Setting.AllLowerCase &&
        (ShiftDown || (ctx_.Setting.AutoCaps && SentenceStart))) {
        CapitalAnd = true;
    }
    SentenceStart = false;
    DropInPlaceText();

    if (correcting) {
        TypedWord.chop(1);
        ReleaseShift();
        AskOnce(Vk::Capital);
    } else if (backspace) {
        TypedWord.chop(1);
        LookupOn = false;
        NoExpansion();
        return;
    } else {
        if (WordPosition == 1) {
            WordLetter = KeyText[0];
            LookupOn = true;
            Rejected = false;
        }
        TypedWord += KeyText;
    }
    if (ctx_.Setting.LookAhead && !ctx_.Display.MainWindowMinimised()) {
        ctx_.Display.ShowInDisplay({});
    }
    if (LookupOn) {
        LookUpWord();
    }
}

void WordCapture::DropInPlaceText() {
    if (!ctx_.Setting.DisplayInPlaceMode) {
        return;
    }
    if (InPlaceCount > 0) {
        ReleaseShift();
        if (ShiftDown) {
            WaitSeconds(ctx_.Desktop, 0.2);
        }
        DeleteForward(InPlaceCount);
    }
    InPlaceCount = 0;
}

void WordCapture::LookUpWord() {
    const ShortFormMatch match = ctx_.Database.FindShortForm(TypedWord, WordLetter);
    if (match.Found()) {
        QString remainder = match.Remainder;
        if (!match.Marker.isNull()) {
            remainder += match.Marker;
        }
        PrepareExpansion(match.EntryEnd, remainder);
        return;
    }
    ShownExpansion.clear();
    ClearShownExpansion(QStringLiteral(" "));
    SetCaption(ctx_.DefineMode ? QStringLiteral("Define Mode ") : ctx_.WindowTitle);
}

void WordCapture::NoExpansion() {
    ClearShownExpansion({});
    SetCaption(ctx_.DefineMode ? QStringLiteral("Define Mode ") : ctx_.WindowTitle + QStringLiteral(" -"));
}

void WordCapture::ClearShownExpansion(const QString& panelLabel) {
    if (ctx_.Setting.DisplayPanelMode) {
        if (ctx_.Setting.PanelAutoHide) {
            ctx_.Display.HidePanel();
        } else {
            ctx_.Display.SetPanelLabel(panelLabel);
        }
        if (DisplayWidth > 11) {
            SetPanelWidth(BasePanelWidth);
        }
    }
    if (ctx_.Setting.DisplayInPlaceMode) {
        DeleteForward(InPlaceCount);
        InPlaceCount = 0;
    }
}

bool WordCapture::EntryIsLastOrUnique(qsizetype entryEnd) const {
    const QString& group = ctx_.Database.Group(WordLetter);
    if (entryEnd >= group.size()) {
        return true;
    }
    // The next entry's short form begins after its CR LF.
    return !QStringView(group).mid(entryEnd + 2).startsWith(TypedWord);
}

void WordCapture::PrepareExpansion(qsizetype entryEnd, QString remainder) {
    RemainderLength = static_cast<int>(remainder.size());
    NoLonger = entryEnd >= ctx_.Database.Group(WordLetter).size() ? QStringLiteral(" <") : QString();
    const bool marked = !remainder.isEmpty() && IsMarker(remainder.back());
    if (marked) {
        remainder.chop(1);
        ActivationPos = 0;
    } else {
        ActivationRemainder = remainder;
        ActivationPos = entryEnd;
    }
    const int level = ctx_.Setting.VocabularyLevel;
    if (level != 9 && TypedWord.size() > level && !marked) {
        ActivationPos = 0;
        NoExpansion();
        return;
    }
    ExpansionPending = true;
    if (CapitalAnd) {
        if (remainder == QStringLiteral("¡and")) {
            remainder = QStringLiteral("¡And");
        }
        CapitalAnd = false;
    }
    QString shownWord = TypedWord;
    EraseCount = 0;
    while (remainder.startsWith(BackspaceMark)) {
        remainder.remove(0, 1);
        ++EraseCount;
        shownWord.chop(1);
    }
    if (NoLonger.isEmpty() && EntryIsLastOrUnique(entryEnd)) {
        NoLonger = QStringLiteral(" <");
    }
    if (ctx_.DefineMode) {
        SetCaption(QStringLiteral("Define Mode "));
    } else {
        ShowExpansion(shownWord, remainder);
    }
    PendingText = QString(EraseCount + 1, QChar(u'\b')) + remainder;
}

void WordCapture::ShowExpansion(const QString& shownWord, const QString& remainder) {
    const bool lowerCase = ctx_.CapsLockOn || ctx_.Setting.AllLowerCase;
    QString shown = shownWord + remainder;
    LastOffered = shown;
    shown = ReplaceMarks(shown, BackQuote, BackQuote, MarkMode::Display, lowerCase);
    ShownExpansion = shown;
    if (!ctx_.Setting.LookAhead || ctx_.Display.MainWindowMinimised()) {
        shown += NoLonger;
    }
    DisplayWidth = static_cast<int>(std::min<qsizetype>(shown.size(), MaxDisplayWidth));
    if (ctx_.Setting.DisplayInPlaceMode) {
        ShowInPlace(remainder);
    }
    if (ctx_.Setting.DisplayPanelMode) {
        SetPanelWidth(DisplayWidth < 12 ? BasePanelWidth : DisplayWidth * 145 + 340);
        if (ctx_.Setting.PanelAutoHide) {
            ctx_.Display.HidePanel();
            ctx_.Display.ShowPanel();
        }
    }
    if (ctx_.CapsLockOn) {
        shown = shown.toUpper();
    }
    ctx_.Display.SetPanelLabel(shown);
    SetCaption(QStringLiteral("--> ") + shown);
}

void WordCapture::ShowInPlace(const QString& remainder) {
    const bool lowerCase = ctx_.CapsLockOn || ctx_.Setting.AllLowerCase;
    const QString inPlace =
        ReplaceMarks(remainder, BackQuote, QStringLiteral("\r"), MarkMode::Display, lowerCase);
    ctx_.Desktop.ProcessEvents();
    ReleaseShift();
    InPlaceCount = static_cast<int>(inPlace.size());
    // TypeText has already forgotten each key it pressed; asking about a wide range of keys here
    // would also forget the user's keys typed meanwhile.
    // The shown text and the arrows that bring the caret back before it go out as one run of keys.
    ctx_.Output.TypeText(inPlace, InPlaceCount);
    AskOnce(Vk::Left);
}

void WordCapture::SetPanelWidth(int width) {
    if (ctx_.CapsLockOn) {
        width = qRound(1.2 * width);
    }
    ctx_.Display.SetPanelWidths(width + 60, width);
}

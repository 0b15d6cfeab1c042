// Which key the user typed in this pass, and what it put into the application.

#include "expander/WordCapture.h"

#include "expander/ExpansionDisplay.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"

namespace {

bool EndsSentence(const QString& text) {
    return text == u"." || text == u"!" || text == u"?";
}

} // namespace

WordCapture::WordCapture(Context context, WordCaptureHooks hooks)
    : ctx_(std::move(context)), hooks_(std::move(hooks)) {}

void WordCapture::Reset() {
    KeyText = QStringLiteral(" ");
    ExpansionPending = false;
    WordPosition = 0;
    KeyCode = 0;
    LastKeyCode = 0;
}

void WordCapture::CaretMoved() {
    InPlaceCount = 0;
    if (WordPosition == 0 && !ExpansionPending) {
        return;
    }
    ExpansionPending = false;
    LookupOn = false;
    WordPosition = 0;
    TypedWord.clear();
    PendingText.clear();
    NoExpansion();
}

void WordCapture::RunPass(const PassKeys& keys) {
    const Stage stage = Classify(keys);
    if (stage != Stage::None && KeyCode != 0 && KeyCode == LastKeyCode &&
        (stage == Stage::WordEnd || !NewPress())) {
        // The last key, still held: it typed what it typed when it went down, though with Shift up
        // now it reads as another character ("?" as "/", "!" as "1").
        KeyText = PrevKeyText;
    }
    switch (stage) {
    case Stage::Character:
        CharacterStage(keys);
        break;
    case Stage::WordEnd:
        WordEndStage(keys);
        break;
    case Stage::None:
        // An idle pass is a word end without a key: it lets the same key count again next time.
        KeyCode = 0;
        WordEndStage(keys);
        break;
    }
}

void WordCapture::SetKey(int code, const QString& text) {
    KeyCode = code;
    KeyText = text;
}

WordCapture::Stage WordCapture::Classify(const PassKeys& keys) {
    PrevKeyText = KeyText;
    const bool shift = keys.Pressed(Vk::Shift);
    if (keys.Pressed(Vk::Space)) {
        SetKey(Vk::Space, QStringLiteral(" "));
        SentenceStart = SentenceStart || EndsSentence(PrevKeyText);
        return Stage::WordEnd;
    }
    if (keys.Pressed(Vk::Return)) {
        SetKey(Vk::Return, QStringLiteral("\r"));
        SentenceStart = SentenceStart || EndsSentence(PrevKeyText) || PrevKeyText == u"\"";
        return Stage::WordEnd;
    }
    if (keys.Pressed(Vk::Tab)) {
        SetKey(Vk::Tab, QStringLiteral("\t"));
        SentenceStart = SentenceStart || EndsSentence(PrevKeyText);
        return Stage::WordEnd;
    }
    ShiftDown = shift;
    const Stage stage = ClassifyWordEndKeys(keys, shift);
    return stage != Stage::None ? stage : ClassifyEditingKeys(keys, shift);
}

WordCapture::Stage WordCapture::ClassifyWordEndKeys(const PassKeys& keys, bool shift) {
    struct PunctuationKey {
        int Key;
        const char16_t* Plain;
        const char16_t* Shifted;
        bool CharacterWithShift;
    };
    static constexpr PunctuationKey Punctuation[] = {
        {Vk::Period, u".", u">", true},
        {Vk::Comma, u",", u"<", true},
        {Vk::Slash, u"/", u"?", false},
        {Vk::Backslash, u"\\", u"|", false},
    };
    if (keys.Pressed(Vk::Quote)) {
        SetKey(Vk::Quote, shift ? QStringLiteral("\"") : QStringLiteral("'"));
        SentenceStart = SentenceStart || PrevKeyText == u".";
        return Stage::WordEnd;
    }
    for (const PunctuationKey& key : Punctuation) {
        if (keys.Pressed(key.Key)) {
            SetKey(key.Key, QString::fromUtf16(shift ? key.Shifted : key.Plain));
            KeyState = keys[key.Key];
            return shift && key.CharacterWithShift ? Stage::Character : Stage::WordEnd;
        }
    }
    if (shift && keys.Pressed(Vk::Digit0 + 1)) {
        SetKey(Vk::Digit0 + 1, QStringLiteral("!"));
        return Stage::WordEnd;
    }
    if (keys.Pressed(Vk::Semicolon)) {
        SetKey(Vk::Semicolon, shift ? QStringLiteral(":") : QStringLiteral(";"));
        return Stage::WordEnd;
    }
    if (keys.Pressed(Vk::Minus)) {
        SetKey(Vk::Minus, shift ? QStringLiteral("_") : QStringLiteral("-"));
        return Stage::WordEnd;
    }
    if (shift && keys.Pressed(Vk::Digit0 + 9)) {
        SetKey(Vk::Digit0 + 9, QStringLiteral("("));
        return Stage::WordEnd;
    }
    if (shift && keys.Pressed(Vk::Digit0)) {
        SetKey(Vk::Digit0, QStringLiteral(")"));
        KeyState = keys[Vk::Digit0];
        return Stage::Character;
    }
    if (keys.Pressed(Vk::LeftBracket)) {
        SetKey(Vk::LeftBracket, {});
        AddSuffix(shift ? QStringLiteral("ness") : QStringLiteral("s"));
        return Stage::WordEnd;
    }
    if (keys.Pressed(Vk::RightBracket)) {
        SetKey(Vk::RightBracket, {});
        AddSuffix(shift                        ? QStringLiteral("ing")
                  : PendingText.endsWith(u'e') ? QStringLiteral("d")
                                               : QStringLiteral("ed"));
        ctx_.Desktop.keybd_event(Vk::RightBracket, true);
        AskOnce(Vk::RightBracket);
        return Stage::WordEnd;
    }
    if (keys.Pressed(Vk::Equals)) {
        SetKey(Vk::Equals, {});
        AddSuffix(shift ? QStringLiteral("ment") : QStringLiteral("ly"));
        return Stage::WordEnd;
    }
    if (keys.Pressed(Vk::BackQuote)) {
        KeyCode = Vk::BackQuote;
        return Stage::WordEnd;
    }
    if (keys.Pressed(Vk::F11)) {
        SetKey(Vk::F11, {});
        KeyState = keys[Vk::F11];
        return Stage::Character;
    }
    if (keys.Pressed(Vk::F6)) {
        SetKey(Vk::F6, {});
        return Stage::WordEnd;
    }
    return Stage::None;
}

WordCapture::Stage WordCapture::ClassifyEditingKeys(const PassKeys& keys, bool shift) {
    if ((keys.Pressed(Vk::F2) || ctx_.Desktop.GetAsyncKeyState(Vk::Escape) != 0) && hooks_.AccentKeys) {
        hooks_.AccentKeys();
    }
    if (ctx_.Desktop.GetAsyncKeyState(Vk::F8) != 0 && hooks_.RepeatPick) {
        hooks_.RepeatPick();
    }
    for (const auto& [key, text] :
         {std::pair{Vk::Back, QStringLiteral("\b")}, std::pair{Vk::Delete, QString()}}) {
        if (keys.Pressed(key)) {
            SetKey(key, text);
            KeyState = keys[key];
            SentenceStart = false;
            return Stage::Character;
        }
    }
    for (const int key : {Vk::Left, Vk::Right}) {
        if (const short state = ctx_.Desktop.GetAsyncKeyState(key)) {
            SetKey(key, {});
            KeyState = state;
            SentenceStart = false;
            return Stage::Character;
        }
    }
    for (int digit = 0; digit <= 9; ++digit) {
        const int key = Vk::Digit0 + digit;
        // 1, 9 and 0 were read with the pass; their presses must not be asked away a second time.
        const bool readWithPass = digit == 0 || digit == 1 || digit == 9;
        if ((digit == 1 || digit == 9) && shift) {
            continue;
        }
        if (const short state = readWithPass ? keys[key] : ctx_.Desktop.GetAsyncKeyState(key)) {
            SetKey(key, QString(QChar(u'0' + digit)));
            KeyState = state;
            return Stage::Character;
        }
    }
    for (int key = Vk::A; key <= Vk::Z; ++key) {
        if (const short state = ctx_.Desktop.GetAsyncKeyState(key)) {
            SetKey(key, QString(QChar(u'a' + (key - Vk::A))));
            KeyState = state;
            // A letter that starts a sentence becomes a capital, unless it is part of a shortcut
            // (or still held from one).
            const bool shortcut = keys.Pressed(Vk::Control) || keys.Pressed(Vk::Menu) || !NewPress();
            if (ctx_.Setting.AutoCaps && SentenceStart && !ctx_.Setting.AllLowerCase && !shortcut) {
                // A Backspace character rather than the {B1} code: the same key, without the pause
                // that follows every code, in which the user's next letter would slip in before it.
                ctx_.Output.TypeText(u'\b' + KeyText.toUpper());
            }
            if (hooks_.HideClipMenu && !shortcut) {
                hooks_.HideClipMenu();
            }
            return Stage::Character;
        }
    }
    KeyCode = 0;
    return Stage::None;
}

void WordCapture::AddSuffix(const QString& suffix) {
    if (FirstSuffix.isEmpty()) {
        FirstSuffix = suffix;
    }
    if (suffix == u"ing" && PendingText.endsWith(u'e')) {
        PendingText.chop(1);
    }
    PendingText += suffix;
}

// --- Small helpers ------------------------------------------------------------------------------

void WordCapture::AskOnce(int virtualKey) {
    ctx_.Desktop.GetAsyncKeyState(virtualKey);
}

bool WordCapture::KeyDown(int virtualKey) {
    return ctx_.Desktop.GetAsyncKeyState(virtualKey) != 0;
}

void WordCapture::ReleaseShift() {
    ctx_.Desktop.keybd_event(Vk::Shift, true);
    AskOnce(Vk::Shift);
}

void WordCapture::DeleteForward(int count) {
    PressRepeatedly(Vk::Delete, count);
}

void WordCapture::PressRepeatedly(int virtualKey, int count) {
    for (int i = 0; i < count; ++i) {
        ctx_.Desktop.keybd_event(virtualKey, false);
        ctx_.Desktop.keybd_event(virtualKey, true);
    }
    AskOnce(virtualKey);
}

void WordCapture::SetCaption(const QString& caption) {
    ctx_.Display.SetMainCaption(caption);
}

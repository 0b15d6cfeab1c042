#include "typing/KeystrokeOutput.h"

#include "platform/KeyMemory.h"
#include "platform/TextCodec.h"
#include "platform/VirtualKeys.h"

#include <vector>

namespace {

constexpr int LineFeedCode = 10;
// The character with this code types three spaces when no key types it.
constexpr int ThreeSpacesCode = 144;
constexpr short CapsLockOnState = 1;
constexpr short CapsLockOnAndDownState = -127;

// Backspace, Tab and carriage return type their keys whatever the layout says of them.
short KeyScanOf(Platform& platform, QChar character) {
    switch (character.unicode()) {
    case u'\b':
        return Vk::Back;
    case u'\t':
        return Vk::Tab;
    case u'\r':
        return Vk::Return;
    default:
        return platform.VkKeyScanA(character);
    }
}

// Characters that are keys whatever the typing method: Backspace, Tab, Enter, and the line feed
// that Enter's carriage return brings along.
bool IsKeyCharacter(QChar character) {
    return character == u'\b' || character == u'\t' || character == u'\r' || character == u'\n';
}

// One character of the text: a pair of surrogates is one character.
qsizetype CharacterLength(const QString& text, qsizetype index) {
    const bool pair =
        text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

} // namespace

KeystrokeOutput::KeystrokeOutput(Platform& platform, bool& capsLockOn)
    : platform_(platform), capsLockOn_(capsLockOn) {}

void KeystrokeOutput::TypeText(const QString& text) {
    TypeRun(text, {}, TextKind::WithCodes);
}

void KeystrokeOutput::TypeText(const QString& text, AfterCaret around) {
    TypeRun(text, around, TextKind::WithCodes);
}

void KeystrokeOutput::TypeText(const QString& text, TextKind kind) {
    TypeRun(text, {}, kind);
}

void KeystrokeOutput::TypeRun(const QString& text, AfterCaret around, TextKind kind) {
    CodeDelay = 0;
    ReleaseShiftKeys();
    ++typingDepth_;
    ClipboardUse clipboard;
    // The typed letters the text replaces go first, behind the caret, then the shown text ahead of
    // it: a run that begins with Backspace tells the desktop that it replaces what the user typed.
    qsizetype behind = 0;
    while (around.EraseAhead > 0 && behind < text.size() && text[behind] == u'\b') {
        ++behind;
    }
    TypeCharacters(text.left(behind), kind, clipboard);
    PressRepeatedly(Vk::Delete, around.EraseAhead);
    TypeCharacters(text.mid(behind), kind, clipboard);
    PressRepeatedly(Vk::Left, around.StepsBack);
    // The desktop never takes the program's own keys for the user's, so nothing is asked about
    // here: asking would drop a key the user pressed while the text went out.
    platform_.ProcessEvents();
    if (clipboard.Used) {
        RestoreClipboard(clipboard);
    }
    if (--typingDepth_ == 0) {
        ReleaseKeysLeftDown();
    }
}

void KeystrokeOutput::PressRepeatedly(int virtualKey, int count) {
    for (int i = 0; i < count; ++i) {
        KeyDown(virtualKey);
        KeyUp(virtualKey);
    }
}

void KeystrokeOutput::TypeCharacters(const QString& text, TextKind kind, ClipboardUse& clipboard) {
    const TypingMethod method = MethodHere ? MethodHere() : TypingMethod::Keys;
    QString run; // characters waiting to be pasted together
    qsizetype index = 0;
    while (index < text.size()) {
        if (text[index] == u'{' && index + 3 < text.size() && kind != TextKind::Literal) {
            if (text[index + 1] == u'\'') {
                index = SkipComment(text, index);
                continue;
            }
            if (text[index + 3] == u'}' && kind == TextKind::WithCodes) {
                PasteRun(run, method, clipboard);
                PlayMacroCode(text[index + 1], text[index + 2]);
                index += 4;
                continue;
            }
        }
        const qsizetype length = CharacterLength(text, index);
        if (method != TypingMethod::Keys && !IsKeyCharacter(text[index])) {
            run += text.mid(index, length);
        } else {
            PasteRun(run, method, clipboard);
            TypeCharacter(text.mid(index, length), clipboard);
        }
        index += length;
    }
    PasteRun(run, method, clipboard);
}

qsizetype KeystrokeOutput::SkipComment(const QString& text, qsizetype brace) {
    const qsizetype end = text.indexOf(u'}', brace + 2);
    return end < 0 ? text.size() : end + 1;
}

void KeystrokeOutput::TypeCharacter(const QString& character, ClipboardUse& clipboard) {
    const int code = character.size() == 1 ? TextCodec::Windows1252Code(character[0]) : -1;
    if (code == LineFeedCode) {
        return;
    }
    if (code < 0) {
        PasteThroughClipboard(character, clipboard);
        return;
    }
    const short scan = KeyScanOf(platform_, character[0]);
    if (scan >= 0 && (scan & (ShiftState::Control | ShiftState::Alt)) == 0) {
        TypeKey(scan);
    } else if (scan < 0 && code == ThreeSpacesCode) {
        TypeText(QStringLiteral("   "));
    } else {
        // No key types it, or only with Ctrl or AltGr, which a press with Shift would not reproduce.
        PasteThroughClipboard(character, clipboard);
    }
}

void KeystrokeOutput::TypeKey(short keyScan) {
    const int key = keyScan & 0xFF;
    const bool shift = (keyScan & ShiftState::Shift) != 0;
    if (shift) {
        KeyDown(Vk::Shift);
    }
    KeyDown(key);
    KeyUp(key);
    if (shift) {
        KeyUp(Vk::Shift);
    }
}

void KeystrokeOutput::ForgetKeys(std::initializer_list<int> virtualKeys) {
    for (const int key : virtualKeys) {
        platform_.GetAsyncKeyState(key);
    }
    platform_.ProcessEvents();
}

void KeystrokeOutput::ReleaseKeysLeftDown() {
    std::vector<int> leftDown;
    for (const int key : keysDown_) {
        if (!keysHeld_.contains(key)) {
            leftDown.push_back(key);
        }
    }
    for (const int key : leftDown) {
        KeyUp(key);
        PollKey(key);
    }
}

void KeystrokeOutput::KeyDown(int virtualKey) {
    platform_.keybd_event(virtualKey, false);
    keysDown_.insert(Vk::GenericKeyOf(virtualKey));
}

void KeystrokeOutput::KeyUp(int virtualKey) {
    platform_.keybd_event(virtualKey, true);
    keysDown_.erase(Vk::GenericKeyOf(virtualKey));
    keysHeld_.erase(Vk::GenericKeyOf(virtualKey));
}

void KeystrokeOutput::CtrlTap(int virtualKey) {
    KeyDown(Vk::Control);
    KeyDown(virtualKey);
    KeyUp(virtualKey);
    PollKey(virtualKey);
    KeyUp(Vk::Control);
    PollKey(Vk::Control);
}

short KeystrokeOutput::PollKey(int virtualKey) {
    const short state = platform_.GetAsyncKeyState(virtualKey);
    platform_.ProcessEvents();
    return state;
}

void KeystrokeOutput::ReleaseKind(int genericKey, int leftKey, int rightKey) {
    for (const int key : {genericKey, leftKey, rightKey}) {
        KeyUp(key);
    }
    ForgetKeys({genericKey, leftKey, rightKey});
}

void KeystrokeOutput::ReleaseShiftKeys() {
    ReleaseKind(Vk::Shift, Vk::LeftShift, Vk::RightShift);
}

void KeystrokeOutput::ReleaseCtrlKeys() {
    ReleaseKind(Vk::Control, Vk::LeftControl, Vk::RightControl);
}

void KeystrokeOutput::ReleaseAltKeys() {
    ReleaseKind(Vk::Menu, Vk::LeftMenu, Vk::RightMenu);
}

void KeystrokeOutput::CapsLockOff() {
    KeyMemory::ClearKeyMemory(platform_);
    const short capsLock = platform_.GetKeyState(Vk::Capital);
    if (capsLock == CapsLockOnState || capsLock == CapsLockOnAndDownState) {
        TypeText(QStringLiteral("{14}"));
        capsLockOn_ = false;
    }
}

/*
 * Maps characters to US-layout key scans and keys back to characters, using the same tables in
 * both directions. KeyScan sends characters below space, and DEL, to ControlKeyScan and all others
 * to PrintableKeyScan; both pack a Vk key code with ShiftState bits, and a missing answer becomes
 * -1. CharacterOfKey reads PunctuationKeys and ShiftedDigits the other way, then falls back to the
 * numeric keypad.
 */
#include "platform/sim/UsKeyboardLayout.h"

#include "platform/VirtualKeys.h"

#include <array>

namespace UsKeyboardLayout {
namespace {

// A key that types one character alone and another with Shift.
struct PunctuationKey {
    int VirtualKey;
    char Plain;
    char Shifted;
};

// No character appears twice across these rows and ShiftedDigits, so the first match
// PrintableKeyScan finds is the only one.
constexpr std::array<PunctuationKey, 11> PunctuationKeys{{
    {Vk::Semicolon, ';', ':'},
    {Vk::Equals, '=', '+'},
    {Vk::Comma, ',', '<'},
    {Vk::Minus, '-', '_'},
    {Vk::Period, '.', '>'},
    {Vk::Slash, '/', '?'},
    {Vk::BackQuote, '`', '~'},
    {Vk::LeftBracket, '[', '{'},
    {Vk::Backslash, '\\', '|'},
    {Vk::RightBracket, ']', '}'},
    {Vk::Quote, '\'', '"'},
}};

// Shift with the digits 0 to 9.
constexpr std::array<char, 10> ShiftedDigits{')', '!', '@', '#', '$', '%', '^', '&', '*', '('};

// The control characters, typed with Ctrl (and Shift), as the US layout offers them.
std::optional<short> ControlKeyScan(char16_t code) {
    // The named cases come before the Ctrl+letter range, so '\t' (9) is the Tab key rather than
    // Ctrl+I, and '\n' is Ctrl+Enter rather than Ctrl+J.
    switch (code) {
    case '\b':
        return Vk::Back;
    case '\t':
        return Vk::Tab;
    case '\r':
        return Vk::Return;
    case '\n':
        return ShiftState::Control | Vk::Return;
    case 0x1B:
        return ShiftState::Control | Vk::LeftBracket;
    case 0x1C:
        return ShiftState::Control | Vk::Backslash;
    case 0x1D:
        return ShiftState::Control | Vk::RightBracket;
    case 0x1E:
        // Vk::Digit0 + 6 is the 6 key, so this code is typed as Ctrl+Shift+6.
        return ShiftState::Control | ShiftState::Shift | (Vk::Digit0 + 6);
    case 0x1F:
        return ShiftState::Control | ShiftState::Shift | Vk::Minus;
    case 0x7F:
        return ShiftState::Control | Vk::Back;
    default:
        break;
    }
    // Ctrl with the letter at that place in the alphabet: code 3 gives Ctrl plus Vk::A + 2. Code 0
    // matches nothing and gives nullopt.
    if (code >= 1 && code <= 26) {
        return static_cast<short>(ShiftState::Control | (Vk::A + code - 1));
    }
    return std::nullopt;
}

std::optional<short> PrintableKeyScan(char16_t code) {
    if (code >= 'a' && code <= 'z') {
        return static_cast<short>(Vk::A + (code - 'a'));
    }
    if (code >= 'A' && code <= 'Z') {
        return static_cast<short>(ShiftState::Shift | (Vk::A + (code - 'A')));
    }
    if (code >= '0' && code <= '9') {
        return static_cast<short>(Vk::Digit0 + (code - '0'));
    }
    if (code == ' ') {
        return static_cast<short>(Vk::Space);
    }
    // Index i holds Shift with digit i: '@' sits at 2, giving Shift plus Vk::Digit0 + 2.
    for (std::size_t digit = 0; digit < ShiftedDigits.size(); ++digit) {
        if (code == static_cast<char16_t>(ShiftedDigits[digit])) {
            return static_cast<short>(ShiftState::Shift | (Vk::Digit0 + static_cast<int>(digit)));
        }
    }
    for (const PunctuationKey& key : PunctuationKeys) {
        if (code == static_cast<char16_t>(key.Plain)) {
            return static_cast<short>(key.VirtualKey);
        }
        if (code == static_cast<char16_t>(key.Shifted)) {
            return static_cast<short>(ShiftState::Shift | key.VirtualKey);
        }
    }
    return std::nullopt;
}

std::optional<QChar> NumpadCharacter(int virtualKey) {
    if (virtualKey >= Vk::Numpad0 && virtualKey <= Vk::Numpad0 + 9) {
        return QChar(u'0' + (virtualKey - Vk::Numpad0));
    }
    switch (virtualKey) {
    case Vk::Multiply:
        return QChar(u'*');
    case Vk::Add:
        return QChar(u'+');
    case Vk::Subtract:
        return QChar(u'-');
    case Vk::Decimal:
        return QChar(u'.');
    case Vk::Divide:
        return QChar(u'/');
    default:
        return std::nullopt;
    }
}

} // namespace

short KeyScan(QChar character) {
    const char16_t code = character.unicode();
    // A character that neither table knows, such as one outside ASCII, gives -1.
    if (code < 0x20 || code == 0x7F) {
        return ControlKeyScan(code).value_or(-1);
    }
    return PrintableKeyScan(code).value_or(-1);
}

std::optional<QChar> CharacterOfKey(int virtualKey, bool shift, bool capsLock) {
    if (Vk::IsLetter(virtualKey)) {
        // Shift and Caps Lock cancel each other: both on types lower case, either alone types
        // upper case.
        const bool upper = shift != capsLock;
        return QChar(static_cast<char16_t>((upper ? u'A' : u'a') + (virtualKey - Vk::A)));
    }
    if (Vk::IsDigit(virtualKey)) {
        const int digit = virtualKey - Vk::Digit0;
        // With Shift the digit's offset indexes ShiftedDigits: Digit0 + 9 gives '('.
        return QChar(static_cast<char16_t>(shift ? ShiftedDigits[digit] : '0' + digit));
    }
    if (virtualKey == Vk::Space) {
        return QChar(u' ');
    }
    // Types the same pair as Vk::Backslash, but KeyScan answers those characters with
    // Vk::Backslash only.
    if (virtualKey == Vk::Oem102) {
        return QChar(shift ? u'|' : u'\\');
    }
    for (const PunctuationKey& key : PunctuationKeys) {
        if (key.VirtualKey == virtualKey) {
            return QChar(static_cast<char16_t>(shift ? key.Shifted : key.Plain));
        }
    }
    return NumpadCharacter(virtualKey);
}

} // namespace UsKeyboardLayout

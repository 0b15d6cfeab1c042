#pragma once

// Virtual-key codes. The program speaks of keys by these numbers everywhere (key-state questions,
// synthetic key events, macro codes); each backend maps them to its own keys. Letters are 65..90 and
// digits 48..57 (their upper-case ASCII codes); the punctuation keys carry the codes of the US layout.
namespace Vk {
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int MiddleButton = 4;
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18; // Alt
constexpr int Pause = 19;
constexpr int Capital = 20; // Caps Lock
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Prior = 33; // Page Up
constexpr int Next = 34;  // Page Down
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Snapshot = 44; // Print Screen
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Digit0 = 48; // '0' .. '9' are 48 .. 57
constexpr int A = 65;      // 'A' .. 'Z' are 65 .. 90
constexpr int Z = 90;
constexpr int LeftWindows = 91;
constexpr int RightWindows = 92;
constexpr int Apps = 93;
constexpr int Numpad0 = 96; // 96 .. 105
constexpr int Multiply = 106;
constexpr int Add = 107;
constexpr int Separator = 108;
constexpr int Subtract = 109;
constexpr int Decimal = 110;
constexpr int Divide = 111;
constexpr int F1 = 112; // F1 .. F24 are 112 .. 135
constexpr int F2 = 113;
constexpr int F6 = 117;
constexpr int F8 = 119;
constexpr int F9 = 120;
constexpr int F11 = 122;
constexpr int F12 = 123;
constexpr int NumLock = 144;
constexpr int Scroll = 145;
constexpr int LeftShift = 160;
constexpr int RightShift = 161;
constexpr int LeftControl = 162;
constexpr int RightControl = 163;
constexpr int LeftMenu = 164;
constexpr int RightMenu = 165;
constexpr int Semicolon = 186;    // ; :
constexpr int Equals = 187;       // = +
constexpr int Comma = 188;        // , <
constexpr int Minus = 189;        // - _
constexpr int Period = 190;       // . >
constexpr int Slash = 191;        // / ?
constexpr int BackQuote = 192;    // ` ~
constexpr int LeftBracket = 219;  // [ {
constexpr int Backslash = 220;    // \ |
constexpr int RightBracket = 221; // ] }
constexpr int Quote = 222;        // ' "
constexpr int Oem102 = 226;       // the extra key beside left Shift on 102-key keyboards

constexpr int Count = 256; // key codes are 0 .. 255

inline constexpr bool IsLetter(int vk) {
    return vk >= A && vk <= Z;
}

// The generic key (Shift, Control, Menu) that a left or right modifier also counts as; 0 for other keys.
inline constexpr int GenericModifierOf(int vk) {
    switch (vk) {
    case LeftShift:
    case RightShift:
        return Shift;
    case LeftControl:
    case RightControl:
        return Control;
    case LeftMenu:
    case RightMenu:
        return Menu;
    default:
        return 0;
    }
}
// The key itself, or for a left or right modifier its generic key: a modifier counted once.
inline constexpr int GenericKeyOf(int vk) {
    return GenericModifierOf(vk) != 0 ? GenericModifierOf(vk) : vk;
}
// A key held to change other keys (Shift, Ctrl, Alt, the Windows keys, either side or generic).
inline constexpr bool IsModifier(int vk) {
    return vk == Shift || vk == Control || vk == Menu || vk == LeftWindows || vk == RightWindows ||
           GenericModifierOf(vk) != 0;
}
// A key the user holds while typing others, which reads as down all along: the modifiers, and Esc,
// held for accented letters.
inline constexpr bool IsHeldAcrossKeys(int vk) {
    return IsModifier(vk) || vk == Escape;
}
inline constexpr bool IsDigit(int vk) {
    return vk >= Digit0 && vk <= Digit0 + 9;
}
} // namespace Vk

// Bits of the value VkKeyScanA gives: the low byte is the key, these say which modifiers type the character.
namespace ShiftState {
constexpr int Shift = 0x100;
constexpr int Control = 0x200;
constexpr int Alt = 0x400;
} // namespace ShiftState

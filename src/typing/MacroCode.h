#pragma once

#include "platform/Platform.h"

#include <QChar>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

// A macro code is "{", two characters, "}" inside a text to be typed. ParseMacroCode turns the two
// characters into what they ask for; KeystrokeOutput carries it out.

// "{Gn}" / "{gn}": the extra pause after every later code of the text.
struct DelayCode {
    std::optional<int> Milliseconds; // the new pause before "G" makes it tenfold; nullopt: unchanged
    bool Tenfold = false;            // "G": multiplied by 10 and slept; "g": waited with yields
    bool operator==(const DelayCode&) const = default;
};

enum class PointerAxis { Horizontal, Vertical };
// Which part of the screen's size one step of the digit is: X and Y tenths (absolute), x and y
// hundredths, a and z thousandths (relative to where the pointer is).
enum class PointerScale { Tenths, Hundredths, Thousandths };

// "{Xd}" "{xd}" "{ad}" "{Yd}" "{yd}" "{zd}": a pointer move.
struct PointerMoveCode {
    PointerAxis Axis = PointerAxis::Horizontal;
    PointerScale Scale = PointerScale::Tenths;
    int Digit = 0;
    bool operator==(const PointerMoveCode&) const = default;
};

// "{Ml}" and the other button codes: button events in order.
struct PointerButtonsCode {
    std::vector<MouseAction> Actions;
    bool operator==(const PointerButtonsCode&) const = default;
};

// "{hh}": a key given by its hexadecimal virtual-key code.
struct VirtualKeyCode {
    int Key = 0;
    bool operator==(const VirtualKeyCode&) const = default;
};

// "{Zp}": type the sequential number and count it up.
struct SequentialPrintCode {
    bool operator==(const SequentialPrintCode&) const = default;
};

// "{Zd}": the minimum digits of the sequential print.
struct SequentialWidthCode {
    int Width = 0;
    bool operator==(const SequentialWidthCode&) const = default;
};

enum class CodeWait { None, HalfSecond, YieldingHundredth };

// Modifier codes and counted codes: each of Count rounds presses the first keys (a modifier, a pair
// of modifiers, or a named key), taps the second key, and releases the first keys again.
struct KeysCode {
    std::vector<int> FirstKeys;     // none, one key, or a pair of modifiers
    bool PressFirst = true;         // false for "-": only lift the modifier
    bool ReleaseFirst = true;       // false for "+": leave the modifier down
    std::optional<int> SecondKey;   // tapped while the first keys are down
    int Count = 0;                  // rounds; 0 or less: none
    int KeyAdjust = 0;              // correction to the keystrokes-saved count
    CodeWait Wait = CodeWait::None; // "{Wn}" / "{wn}": a wait instead of keys in each round
    bool PastePlainText = false;    // "{!v}": a plain-text paste instead of the keys
    bool IsPair() const { return FirstKeys.size() == 2; }
    bool operator==(const KeysCode&) const = default;
};

// A code that does nothing but pause ("{M?}", "{X?}", "{Zq}").
struct NoActionCode {
    bool operator==(const NoActionCode&) const = default;
};

using MacroCode = std::variant<DelayCode, PointerMoveCode, PointerButtonsCode, VirtualKeyCode,
                               SequentialPrintCode, SequentialWidthCode, KeysCode, NoActionCode>;

// The key and shift state that type a character (VkKeyScanA); negative when no key types it.
using KeyScanFunction = std::function<short(QChar)>;

namespace MacroCodes {
// The value of a count character: "0" to "9" count 0 to 9; any other character counts its
// Windows-1252 code after upper-casing, minus 55 ("A" to "Z" count 10 to 35). A character outside
// Windows-1252 counts 0.
int CountValue(QChar character);
// The named key of a letter (B Backspace, C Delete, H Home, E End, D Down, U Up, L Left, R Right,
// T Tab, P Page Up, Q Page Down, N Enter, S Esc, I Insert); nullopt for any other character.
std::optional<int> NamedKey(QChar letter);
// The two characters between the braces, as a code.
MacroCode Parse(QChar first, QChar second, const KeyScanFunction& keyScan);
// The pause after a code: a second 20 ms unless the code begins with "^".
bool PausesTwice(QChar first);
// Whether the text's extra pause follows the code (not after the wait codes "W" and "w").
bool TakesCodeDelay(QChar first);
} // namespace MacroCodes

/*
 * Turns the two characters between a macro code's braces into one alternative of MacroCode. Parse
 * tries the kinds in a fixed order: G/g delays, the six pointer-move letters, M buttons, two
 * hexadecimal digits whose first is a decimal digit, and Z sequential codes. Everything else
 * becomes a keys code. In a keys code, a modifier first character reads the second character as a
 * key to tap, and any other first character reads it as a repeat count.
 */
#include "typing/MacroCode.h"

#include "platform/TextCodec.h"
#include "platform/VirtualKeys.h"

#include <array>
#include <string_view>

namespace {

struct NamedKeyEntry {
    char16_t Letter;
    int Key;
};

// NamedKey compares exactly, so only these upper-case letters match; callers upper-case first
// where lower case should also work.
constexpr std::array<NamedKeyEntry, 14> NamedKeys{{
    {u'B', Vk::Back},
    {u'C', Vk::Delete},
    {u'H', Vk::Home},
    {u'E', Vk::End},
    {u'D', Vk::Down},
    {u'U', Vk::Up},
    {u'L', Vk::Left},
    {u'R', Vk::Right},
    {u'T', Vk::Tab},
    {u'P', Vk::Prior},
    {u'Q', Vk::Next},
    {u'N', Vk::Return},
    {u'S', Vk::Escape},
    {u'I', Vk::Insert},
}};

// The characters that begin a modifier code.
constexpr std::u16string_view ModifierCharacters = u"+!?\\@#%^* ";

constexpr int MillisecondsPerDelayStep = 20;
constexpr int ModifierKeyAdjust = 2;
constexpr int CountedKeyAdjust = 4;

bool IsAsciiDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

int DigitValue(QChar character) {
    return character.unicode() - u'0';
}

bool IsAsciiUpper(QChar character) {
    return character >= u'A' && character <= u'Z';
}

std::optional<int> HexDigitValue(QChar character) {
    if (IsAsciiDigit(character)) {
        return DigitValue(character);
    }
    if (character >= u'A' && character <= u'F') {
        return character.unicode() - u'A' + 10;
    }
    return std::nullopt;
}

DelayCode ParseDelay(QChar first, QChar second) {
    DelayCode code;
    if (IsAsciiDigit(second)) {
        // A digit counts 20 ms steps ("{g5}" is 100 ms), and another non-space character uses its
        // count value ("{gA}" is 200 ms). A space leaves the pause unchanged.
        code.Milliseconds = MillisecondsPerDelayStep * DigitValue(second);
    } else if (second != u' ') {
        code.Milliseconds = MillisecondsPerDelayStep * MacroCodes::CountValue(second);
    }
    code.Tenfold = first == u'G';
    return code;
}

MacroCode ParsePointerMove(QChar first, QChar second) {
    // A non-digit second character, as in "{X?}", gives a pause-only no-op.
    if (!IsAsciiDigit(second)) {
        return NoActionCode{};
    }
    const bool horizontal = first == u'X' || first == u'x' || first == u'a';
    PointerScale scale = PointerScale::Tenths;
    if (first == u'x' || first == u'y') {
        scale = PointerScale::Hundredths;
    } else if (first == u'a' || first == u'z') {
        scale = PointerScale::Thousandths;
    }
    return PointerMoveCode{horizontal ? PointerAxis::Horizontal : PointerAxis::Vertical, scale,
                           DigitValue(second)};
}

MacroCode ParsePointerButtons(QChar second) {
    using enum MouseAction;
    switch (second.unicode()) {
    case u'l':
        return PointerButtonsCode{{LeftDown, LeftUp}};
    case u'r':
        return PointerButtonsCode{{RightDown, RightUp}};
    case u'm':
        return PointerButtonsCode{{MiddleDown, MiddleUp}};
    case u'd':
        return PointerButtonsCode{{LeftDown}};
    case u'u':
        return PointerButtonsCode{{LeftUp}};
    case u' ':
        return PointerButtonsCode{{LeftDown, LeftUp, LeftDown, LeftUp}};
    default:
        return NoActionCode{};
    }
}

MacroCode ParseSequential(QChar second) {
    if (second == u'p') {
        return SequentialPrintCode{};
    }
    if (IsAsciiDigit(second)) {
        return SequentialWidthCode{DigitValue(second)};
    }
    return NoActionCode{};
}

std::vector<int> FirstKeysOf(QChar upperFirst) {
    switch (upperFirst.unicode()) {
    case u'^':
        return {Vk::Control};
    case u'%':
        return {Vk::Menu};
    case u'+':
        return {Vk::Shift};
    case u'@':
        return {Vk::LeftWindows};
    case u'#':
        return {Vk::Apps};
    case u'*':
        return {Vk::Capital};
    case u'!':
        return {Vk::Control, Vk::Shift};
    case u'?':
        return {Vk::Control, Vk::Menu};
    case u'\\':
        return {Vk::Shift, Vk::Menu};
    default:
        break;
    }
    // Any other first character, already upper-cased, is a named key if it has one ("b" and "B"
    // both give Backspace). Otherwise the code has no first keys.
    if (const auto key = MacroCodes::NamedKey(upperFirst)) {
        return {*key};
    }
    return {};
}

// The second character of a modifier code: a named key, hold, release, nothing, or the key that
// types the character.
void ApplyModifierSecond(KeysCode& code, QChar first, QChar second, const KeyScanFunction& keyScan) {
    code.Count = 1;
    code.KeyAdjust = ModifierKeyAdjust;
    // An upper-case second character is only ever a named key. "{^A}" therefore taps nothing, and
    // a letter to tap is written lower-case ("{^a}"), which goes to the key scan as "A".
    if (IsAsciiUpper(second)) {
        code.SecondKey = MacroCodes::NamedKey(second);
        return;
    }
    switch (second.unicode()) {
    case u'+':
        code.ReleaseFirst = false;
        return;
    case u'-':
        code.PressFirst = false;
        return;
    case u' ':
        return;
    default:
        break;
    }
    // A character no key types gives no key rather than the meaningless low byte of -1.
    const short scan = keyScan(second.toUpper());
    if (scan >= 0) {
        // The low byte of the key scan is the virtual key; the shift state in its high byte is
        // dropped.
        code.SecondKey = scan & 0xFF;
    }
    code.PastePlainText = first == u'!' && second == u'v';
}

void ApplyCountedSecond(KeysCode& code, QChar first, QChar second) {
    code.Count = MacroCodes::CountValue(second);
    // "{B3}" plays three rounds with adjust 4 − 3 = 1, and "{BA}" plays ten rounds with adjust −6.
    code.KeyAdjust = CountedKeyAdjust - code.Count;
    // Tested on the first character as written. "W" and "w" have no named key, so these codes
    // carry no keys: "{W4}" is four half-second rounds, two seconds in all.
    if (first == u'W') {
        code.Wait = CodeWait::HalfSecond;
    } else if (first == u'w') {
        code.Wait = CodeWait::YieldingHundredth;
    }
}

KeysCode ParseKeys(QChar first, QChar second, const KeyScanFunction& keyScan) {
    const QChar upperFirst = first.toUpper();
    KeysCode code;
    code.FirstKeys = FirstKeysOf(upperFirst);
    if (ModifierCharacters.find(upperFirst.unicode()) != std::u16string_view::npos) {
        ApplyModifierSecond(code, first, second, keyScan);
    } else {
        ApplyCountedSecond(code, first, second);
    }
    return code;
}

} // namespace

namespace MacroCodes {

int CountValue(QChar character) {
    if (IsAsciiDigit(character)) {
        return DigitValue(character);
    }
    const int code = TextCodec::Windows1252Code(character.toUpper());
    // Windows-1252 matches ASCII below 128, so "a" counts 65 − 55 = 10. "!" counts 33 − 55 = −22,
    // which a keys code plays as no rounds.
    return code < 0 ? 0 : code - 55;
}

std::optional<int> NamedKey(QChar letter) {
    for (const NamedKeyEntry& entry : NamedKeys) {
        if (letter == entry.Letter) {
            return entry.Key;
        }
    }
    return std::nullopt;
}

MacroCode Parse(QChar first, QChar second, const KeyScanFunction& keyScan) {
    if (first.toUpper() == u'G') {
        return ParseDelay(first, second);
    }
    if (QStringView(u"XxaYyz").contains(first)) {
        return ParsePointerMove(first, second);
    }
    if (first == u'M') {
        return ParsePointerButtons(second);
    }
    // The first character must be a decimal digit: "{2E}" is virtual key 2×16 + 14 = 46, but
    // "{AB}" falls through to a keys code.
    const auto high = IsAsciiDigit(first) ? HexDigitValue(first) : std::nullopt;
    const auto low = HexDigitValue(second);
    if (high && low) {
        return VirtualKeyCode{*high * 16 + *low};
    }
    if (first == u'Z') {
        return ParseSequential(second);
    }
    return ParseKeys(first, second, keyScan);
}

bool PausesTwice(QChar first) {
    return first != u'^';
}

bool TakesCodeDelay(QChar first) {
    return first != u'W' && first != u'w';
}

} // namespace MacroCodes

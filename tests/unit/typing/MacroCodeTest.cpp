/*
 * Tests MacroCodes::Parse, which turns the two characters after a code's opening brace into one
 * MacroCode alternative. The alternatives are keys with a count and adjustment, modifier holds,
 * waits, delays, pointer moves and clicks, hex key codes, sequential-print codes, or no action.
 * Characters are mapped to keys through the US layout's key scan. The file also tests CountValue,
 * which reads a code's count character, and the pause and delay rules for each code.
 */
#include "typing/MacroCode.h"
#include "platform/VirtualKeys.h"
#include "platform/sim/UsKeyboardLayout.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* Name;
    char16_t First;
    char16_t Second;
    MacroCode Expected;
};

// Lets gtest print a case by its name when a check fails.
void PrintTo(const ParseCase& parseCase, std::ostream* out) {
    *out << parseCase.Name;
}

// Builds the expected KeysCode. In the key and wait cases, KeyAdjust is 4 minus Count.
KeysCode Keys(std::vector<int> firstKeys, std::optional<int> secondKey, int count, int keyAdjust) {
    KeysCode code;
    code.FirstKeys = std::move(firstKeys);
    code.SecondKey = secondKey;
    code.Count = count;
    code.KeyAdjust = keyAdjust;
    return code;
}

// Modifier and chord codes always expect a count of 1 and an adjustment of 2.
KeysCode Modifier(std::vector<int> firstKeys, std::optional<int> secondKey) {
    return Keys(std::move(firstKeys), secondKey, 1, 2);
}

// A Ctrl hold code that only presses or only releases, depending on the flags.
KeysCode Held(bool press, bool release) {
    KeysCode code = Modifier({Vk::Control}, std::nullopt);
    code.PressFirst = press;
    code.ReleaseFirst = release;
    return code;
}

// A wait presses no keys and expects an adjustment of 4 minus its count.
KeysCode Wait(CodeWait wait, int count) {
    KeysCode code = Keys({}, std::nullopt, count, 4 - count);
    code.Wait = wait;
    return code;
}

// Ctrl+Shift+V, marked as a plain-text paste.
KeysCode PlainPaste() {
    KeysCode code = Modifier({Vk::Control, Vk::Shift}, 'V');
    code.PastePlainText = true;
    return code;
}

class MacroCodeParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(MacroCodeParse, GivesWhatTheTwoCharactersAskFor) {
    const ParseCase& parseCase = GetParam();
    EXPECT_EQ(MacroCodes::Parse(QChar(parseCase.First), QChar(parseCase.Second), UsKeyboardLayout::KeyScan),
              parseCase.Expected);
}

using enum MouseAction;

// The count comes from CountValue, so 'f' is 15, 'A' is 10 and '!' is -22; PageDown's adjustment
// is 4 - (-22) = 26. An unknown first character, lower-case 'm', or a lower-case hex pair keeps
// the count but names no key.
INSTANTIATE_TEST_SUITE_P(
    Codes, MacroCodeParse,
    ::testing::Values(
        ParseCase{"ThreeBackspaces", u'B', u'3', Keys({Vk::Back}, std::nullopt, 3, 1)},
        ParseCase{"TenBackspaces", u'B', u'A', Keys({Vk::Back}, std::nullopt, 10, -6)},
        ParseCase{"NoBackspace", u'B', u'0', Keys({Vk::Back}, std::nullopt, 0, 4)},
        ParseCase{"LowerCaseLettersCount", u'r', u'f', Keys({Vk::Right}, std::nullopt, 15, -11)},
        ParseCase{"PageDownNegativeCount", u'Q', u'!', Keys({Vk::Next}, std::nullopt, -22, 26)},
        ParseCase{"UnknownFirstCharacter", u'K', u'3', Keys({}, std::nullopt, 3, 1)},
        ParseCase{"LowerCaseMIsNoPointerCode", u'm', u'l', Keys({}, std::nullopt, 21, -17)},
        ParseCase{"LowerCaseHexIsNoKeyCode", u'2', u'c', Keys({}, std::nullopt, 12, -8)},
        ParseCase{"CtrlC", u'^', u'c', Modifier({Vk::Control}, 'C')},
        ParseCase{"CtrlOne", u'^', u'1', Modifier({Vk::Control}, Vk::Digit0 + 1)},
        ParseCase{"CtrlSemicolonShiftIgnored", u'^', u':', Modifier({Vk::Control}, Vk::Semicolon)},
        ParseCase{"CtrlAloneForUnnamedCapital", u'^', u'A', Modifier({Vk::Control}, std::nullopt)},
        ParseCase{"CtrlDelete", u'^', u'C', Modifier({Vk::Control}, Vk::Delete)},
        ParseCase{"CtrlRight", u'^', u'R', Modifier({Vk::Control}, Vk::Right)},
        ParseCase{"CtrlCharacterWithoutKey", u'^', u'\u00e9', Modifier({Vk::Control}, std::nullopt)},
        ParseCase{"ShiftEnd", u'+', u'E', Modifier({Vk::Shift}, Vk::End)},
        ParseCase{"AltTapAlone", u'%', u' ', Modifier({Vk::Menu}, std::nullopt)},
        ParseCase{"WindowsKey", u'@', u' ', Modifier({Vk::LeftWindows}, std::nullopt)},
        ParseCase{"ApplicationsKey", u'#', u' ', Modifier({Vk::Apps}, std::nullopt)},
        ParseCase{"CapsLockWithA", u'*', u'a', Modifier({Vk::Capital}, 'A')},
        ParseCase{"EnterAlone", u' ', u'N', Modifier({}, Vk::Return)},
        ParseCase{"CtrlShiftX", u'!', u'x', Modifier({Vk::Control, Vk::Shift}, 'X')},
        ParseCase{"CtrlAltD", u'?', u'd', Modifier({Vk::Control, Vk::Menu}, 'D')},
        ParseCase{"ShiftAltTab", u'\\', u'T', Modifier({Vk::Shift, Vk::Menu}, Vk::Tab)},
        ParseCase{"PlainPaste", u'!', u'v', PlainPaste()},
        ParseCase{"CapitalVIsNoPaste", u'!', u'V', Modifier({Vk::Control, Vk::Shift}, std::nullopt)},
        ParseCase{"HoldCtrl", u'^', u'+', Held(true, false)},
        ParseCase{"ReleaseCtrl", u'^', u'-', Held(false, true)},
        ParseCase{"HalfSecondWaits", u'W', u'2', Wait(CodeWait::HalfSecond, 2)},
        ParseCase{"YieldingWaits", u'w', u'3', Wait(CodeWait::YieldingHundredth, 3)},
        ParseCase{"SleptDelay", u'G', u'5', DelayCode{100, true}},
        ParseCase{"YieldingDelay", u'g', u'5', DelayCode{100, false}},
        ParseCase{"DelayFromLetter", u'g', u'A', DelayCode{200, false}},
        ParseCase{"DelayFromZ", u'G', u'z', DelayCode{700, true}},
        ParseCase{"DelayUnchanged", u'G', u' ', DelayCode{std::nullopt, true}},
        ParseCase{"PointerTenthsAcross", u'X', u'5',
                  PointerMoveCode{PointerAxis::Horizontal, PointerScale::Tenths, 5}},
        ParseCase{"PointerHundredthsRight", u'x', u'2',
                  PointerMoveCode{PointerAxis::Horizontal, PointerScale::Hundredths, 2}},
        ParseCase{"PointerThousandthsRight", u'a', u'9',
                  PointerMoveCode{PointerAxis::Horizontal, PointerScale::Thousandths, 9}},
        ParseCase{"PointerTenthsDown", u'Y', u'0',
                  PointerMoveCode{PointerAxis::Vertical, PointerScale::Tenths, 0}},
        ParseCase{"PointerHundredthsDown", u'y', u'1',
                  PointerMoveCode{PointerAxis::Vertical, PointerScale::Hundredths, 1}},
        ParseCase{"PointerThousandthsDown", u'z', u'7',
                  PointerMoveCode{PointerAxis::Vertical, PointerScale::Thousandths, 7}},
        ParseCase{"PointerWithoutDigit", u'X', u'q', NoActionCode{}},
        ParseCase{"LeftClick", u'M', u'l', PointerButtonsCode{{LeftDown, LeftUp}}},
        ParseCase{"RightClick", u'M', u'r', PointerButtonsCode{{RightDown, RightUp}}},
        ParseCase{"MiddleClick", u'M', u'm', PointerButtonsCode{{MiddleDown, MiddleUp}}},
        ParseCase{"LeftDown", u'M', u'd', PointerButtonsCode{{LeftDown}}},
        ParseCase{"LeftUp", u'M', u'u', PointerButtonsCode{{LeftUp}}},
        ParseCase{"DoubleClick", u'M', u' ', PointerButtonsCode{{LeftDown, LeftUp, LeftDown, LeftUp}}},
        ParseCase{"UnknownButton", u'M', u'L', NoActionCode{}},
        ParseCase{"CapsLockKeyCode", u'1', u'4', VirtualKeyCode{0x14}},
        ParseCase{"PrintScreenKeyCode", u'2', u'C', VirtualKeyCode{0x2C}},
        ParseCase{"SequentialPrint", u'Z', u'p', SequentialPrintCode{}},
        ParseCase{"SequentialWidth", u'Z', u'2', SequentialWidthCode{2}},
        ParseCase{"UnknownSequentialCode", u'Z', u'P', NoActionCode{}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.Name); });

TEST(MacroCodeCount, DigitsLettersAndOtherCharacters) {
    // Digits keep their value, and letters give 10 to 35 in either case. The other expected values
    // match the character code minus 55 for '!' and space (33 - 55 = -22, 32 - 55 = -23), and
    // minus 87 for 'é' (233 - 87 = 146). 'ő' gives 0.
    const std::pair<char16_t, int> cases[] = {{u'0', 0},  {u'9', 9},   {u'A', 10},    {u'a', 10},
                                              {u'Z', 35}, {u'z', 35},  {u'!', -22},   {u'\u00e9', 146},
                                              {u'7', 7},  {u' ', -23}, {u'\u0151', 0}};
    for (const auto& [character, count] : cases) {
        EXPECT_EQ(MacroCodes::CountValue(QChar(character)), count) << int(character);
    }
}

TEST(MacroCodePause, CtrlCodesPauseOnceAndWaitsTakeNoExtraDelay) {
    // These rules explain the play timings: a Ctrl code takes one 20 ms pause, an Alt code takes
    // two, and waits get no added code delay.
    EXPECT_FALSE(MacroCodes::PausesTwice(QChar(u'^')));
    EXPECT_TRUE(MacroCodes::PausesTwice(QChar(u'%')));
    EXPECT_FALSE(MacroCodes::TakesCodeDelay(QChar(u'W')));
    EXPECT_FALSE(MacroCodes::TakesCodeDelay(QChar(u'w')));
    EXPECT_TRUE(MacroCodes::TakesCodeDelay(QChar(u'B')));
}

} // namespace

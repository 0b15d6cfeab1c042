/*
 * Plays macro codes through the fixture's KeystrokeOutput on the simulated desktop and checks the
 * results on a virtual clock. It covers the pauses each code takes and how delay codes stretch
 * them, the sequential number printer, pointer moves and clicks on a 1280 by 1024 screen, the
 * keystroke adjustment count, the Caps Lock helper, the modifier release helpers, and PollKey's
 * read-and-forget behaviour.
 */
#include "TypingFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct TimingCase {
    QString Typed;
    double Seconds; // virtual time the text takes, yields aside
};

TEST_F(TypingFixture, CodePausesAndDelaysTakeTheirVirtualTime) {
    // Worked from the rows: {G5} adds 1000 ms after each later code, and {g5} adds 100 ms. {G }
    // then makes the delay ten times larger, which gives 10.04. {GZ} gives 7000 ms, {W2} is two
    // half seconds plus the 0.04 of pauses, and {w3} is 0.03 plus 0.04. '!' counts as -22, so it
    // adds no delay.
    const TimingCase cases[] = {
        {u"abc"_s, 0.0},           // no fixed pause between characters
        {u"{B1}"_s, 0.04},         // two pauses of 20 ms
        {u"{^a}"_s, 0.02},         // one pause for a Ctrl code
        {u"{G5}{B1}{B1}"_s, 2.08}, // 1000 ms more after each later code
        {u"{g5}{B1}"_s, 0.14},     // 100 ms more, waited with yields
        {u"{G5}{G }{B1}"_s, 10.04},
        {u"{GZ}{B1}"_s, 7.04},
        {u"{G5}{W2}"_s, 1.04}, // waits take no extra delay
        {u"{w3}"_s, 0.07},
        {u"{G5}{Zp}{B1}"_s, 0.08}, // the nested typing of "{Zp}" ends the delay
        {u"{G!}{B1}"_s, 0.04},     // a negative delay is none
    };
    for (const TimingCase& timing : cases) {
        const double start = Seconds();
        Output.TypeText(timing.Typed);
        EXPECT_NEAR(Seconds() - start, timing.Seconds, 0.005) << timing.Typed.toStdString();
    }
}

TEST_F(TypingFixture, DelayCodesSetTheYieldingSwitch) {
    Output.TypeText(u"{g1}"_s);
    EXPECT_TRUE(Output.CodeDelayYields);
    Output.TypeText(u"{G1}"_s);
    // A slept delay code clears the yielding switch again. {G1} leaves CodeDelay at 200, and the
    // next call without a delay code sets it back to 0.
    EXPECT_FALSE(Output.CodeDelayYields);
    EXPECT_EQ(Output.CodeDelay, 200);
    Output.TypeText(u"x"_s);
    EXPECT_EQ(Output.CodeDelay, 0);
}

TEST_F(TypingFixture, RepeatedTenfoldDelayStopsAtTheLargestValue) {
    // 7000 ms multiplied by ten seven times would exceed the largest 32-bit value, so the delay
    // stops at that value instead of overflowing.
    Output.TypeText(u"{GZ}{G }{G }{G }{G }{G }{G }{G }"_s);
    EXPECT_EQ(Output.CodeDelay, std::numeric_limits<std::int32_t>::max());
}

TEST_F(TypingFixture, SequentialPrintPadsAndCountsUp) {
    Output.SeqNumber = 7;
    // The number is padded to SeqWidth, which is 4 here, giving "0007", and is increased by one
    // after each print. {Z2} changes the width to 2 for the next print.
    Output.TypeText(u"{Zp}"_s);
    EXPECT_EQ(Target().Text(), u"0007"_s);
    EXPECT_EQ(Output.SeqNumber, 8);
    Output.TypeText(u" {Z2}{Zp}"_s);
    EXPECT_EQ(Target().Text(), u"0007 08"_s);
    EXPECT_EQ(Output.SeqWidth, 2);
    EXPECT_EQ(Output.SeqNumber, 9);
}

TEST_F(TypingFixture, SequentialPrintStartsAgainAtOneAfterTheLargestNumber) {
    Output.SeqNumber = 32767;
    // After 32767, the largest 16-bit signed value, numbering starts again at 1. The width is
    // still 4, so the second print is "0001".
    Output.TypeText(u"{Zp} {Zp}"_s);
    EXPECT_EQ(Target().Text(), u"32767 0001"_s);
    EXPECT_EQ(Output.SeqNumber, 2);
}

TEST_F(TypingFixture, PointerCodesClickTheMiddleOfTheScreen) {
    // Five tenths of 1280 by 1024 is (640, 512). Both events are marked as synthetic, and the left
    // button must end up released.
    Output.TypeText(u"{X5}{Y5}{Ml}"_s);
    const std::vector<SimMouseEvent> expected{{MouseAction::LeftDown, {640, 512}, true},
                                              {MouseAction::LeftUp, {640, 512}, true}};
    EXPECT_EQ(Desktop.MouseLog(), expected);
    EXPECT_EQ(Desktop.Platform().GetAsyncKeyState(Vk::LeftButton), 0);
}

TEST_F(TypingFixture, RelativePointerCodesRoundToWholePixels) {
    Desktop.MovePointer({10, 10});
    Output.TypeText(u"{x1}{z1}"_s); // 10 + 12.8 across, 10 + 1.024 down
    EXPECT_EQ(Desktop.Pointer(), QPoint(23, 11));
    Output.TypeText(u"{a9}{y2}"_s); // 23 + 11.52, 11 + 20.48
    EXPECT_EQ(Desktop.Pointer(), QPoint(35, 31));
    // 'q' is not a digit and '?' is not a button, so neither code moves the pointer or logs an
    // event.
    Output.TypeText(u"{Xq}{M?}"_s);
    EXPECT_EQ(Desktop.Pointer(), QPoint(35, 31));
    EXPECT_TRUE(Desktop.MouseLog().empty());
}

TEST_F(TypingFixture, ButtonCodes) {
    using enum MouseAction;
    const std::pair<QString, std::vector<MouseAction>> cases[] = {
        {u"{Mr}"_s, {RightDown, RightUp}},
        {u"{Mm}"_s, {MiddleDown, MiddleUp}},
        {u"{M }"_s, {LeftDown, LeftUp, LeftDown, LeftUp}},
        {u"{Md}{X1}{Mu}"_s, {LeftDown, LeftUp}},
    };
    for (const auto& [typed, actions] : cases) {
        // Only the events logged during this case are compared, so earlier cases cannot affect it.
        const std::size_t before = Desktop.MouseLog().size();
        Output.TypeText(typed);
        std::vector<MouseAction> seen;
        for (std::size_t index = before; index < Desktop.MouseLog().size(); ++index) {
            seen.push_back(Desktop.MouseLog()[index].Action);
        }
        EXPECT_EQ(seen, actions) << typed.toStdString();
    }
}

TEST_F(TypingFixture, CodesCorrectTheKeystrokesSavedCount) {
    Output.TypeText(u"{B3}{^c}{W2}{BA}"_s);
    // {B3} gives 4 - 3 = 1, {^c} gives 2, {W2} gives 4 - 2 = 2, and {BA} gives 4 - 10 = -6, so the
    // total is -1.
    EXPECT_EQ(Output.TakeCodeKeyAdjust(), (4 - 3) + 2 + (4 - 2) + (4 - 10));
}

TEST_F(TypingFixture, CapsLockOffTurnsItOffAndForgetsTheUsersLetters) {
    // The user turns Caps Lock on and taps Q. CapsLockOff must turn Caps Lock off, clear the
    // fixture's CapsLockOn flag, and clear Q's recorded press.
    Desktop.Tap(Vk::Capital);
    Desktop.Tap('Q');
    CapsLockOn = true;
    Output.CapsLockOff();
    EXPECT_FALSE(Desktop.CapsLockOn());
    EXPECT_FALSE(CapsLockOn);
    EXPECT_EQ(Desktop.Platform().GetAsyncKeyState('Q'), 0);
}

TEST_F(TypingFixture, CapsLockOffLeavesItOffAlone) {
    // The desktop's Caps Lock is already off, so no key is sent and the flag is left as it was.
    CapsLockOn = true;
    Output.CapsLockOff();
    EXPECT_FALSE(Desktop.CapsLockOn());
    EXPECT_TRUE(CapsLockOn);
    EXPECT_TRUE(KeysPressedByProgram().empty());
}

TEST_F(TypingFixture, ReleaseHelpersLiftEitherSide) {
    using Release = void (KeystrokeOutput::*)();
    const std::tuple<int, int, Release> cases[] = {
        {Vk::RightShift, Vk::Shift, &KeystrokeOutput::ReleaseShiftKeys},
        {Vk::LeftControl, Vk::Control, &KeystrokeOutput::ReleaseCtrlKeys},
        {Vk::RightMenu, Vk::Menu, &KeystrokeOutput::ReleaseAltKeys},
    };
    for (const auto& [side, generic, release] : cases) {
        // A left or right key is held, and the release helper must also clear the general modifier
        // key state.
        Desktop.Press(side);
        (Output.*release)();
        EXPECT_FALSE(Desktop.IsDown(generic)) << generic;
        EXPECT_EQ(Desktop.Platform().GetAsyncKeyState(side), 0) << side;
    }
}

TEST_F(TypingFixture, PollKeyReadsTheKeyAndForgetsThePress) {
    Desktop.Press('Q');
    // A held key reads as negative. A key pressed and released since the last poll reads as 1
    // once, then as 0.
    EXPECT_LT(Output.PollKey('Q'), 0);
    Desktop.Release('Q');
    EXPECT_EQ(Output.PollKey('Q'), 0);
    Desktop.Tap('Q');
    EXPECT_EQ(Output.PollKey('Q'), 1);
    EXPECT_EQ(Output.PollKey('Q'), 0);
}

} // namespace

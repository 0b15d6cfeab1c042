/*
 * Checks that the simulated keyboard answers key-state questions with the bit patterns the program
 * reads. GetAsyncKeyState sets the high bit while a key is down and the low bit when the key was
 * pressed since the last query for it, and that query clears the low bit. Keys sent by the program
 * count as down but never as pressed. GetKeyState reports Caps Lock's toggle in the low bit. Mouse
 * buttons are read like keys.
 */
#include "platform/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"

#include <gtest/gtest.h>

namespace {

// Down now and pressed since the last query; as a short this is negative.
constexpr short DownAndPressed = static_cast<short>(0x8001);
constexpr short DownOnly = static_cast<short>(0x8000);

class SimKeyboardTest : public ::testing::Test {
protected:
    SimDesktop Desktop;
    Platform& Program = Desktop.Platform();
};

// A press and release between two queries reads 1 once, then 0, because the first query uses up
// the press.
TEST_F(SimKeyboardTest, TapBetweenQuestionsIsReportedOnce) {
    Desktop.Tap(Vk::A);
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::A), 1);
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::A), 0);
}

TEST_F(SimKeyboardTest, HeldKeyReadsDownUntilReleased) {
    Desktop.Press(Vk::F9);
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::F9), DownAndPressed);
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::F9), DownOnly);
    Desktop.Release(Vk::F9);
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::F9), 0);
}

TEST_F(SimKeyboardTest, GenericModifiersReadEitherSide) {
    Desktop.Press(Vk::RightShift);
    EXPECT_LT(Program.GetAsyncKeyState(Vk::Shift), 0);
    EXPECT_LT(Program.GetAsyncKeyState(Vk::RightShift), 0);
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::LeftShift), 0);

    // A generic Control event from the program presses the left Control key, so the right one
    // stays up.
    Program.keybd_event(Vk::Control, false); // a generic event moves the left key
    EXPECT_LT(Program.GetAsyncKeyState(Vk::LeftControl), 0);
    EXPECT_LT(Program.GetAsyncKeyState(Vk::Control), 0);
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::RightControl), 0);
}

TEST_F(SimKeyboardTest, ProgramsOwnKeysAreDownWhileHeldButNeverPresses) {
    Program.keybd_event(Vk::Back, false);
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::Back), static_cast<short>(0x8000));
    Program.keybd_event(Vk::Back, true);
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::Back), 0);
    EXPECT_TRUE(Desktop.KeyLog().back().Synthetic);
}

// -127 is 0xFF81 as a short: down and toggled on; -128 is down with the toggle off again; 1 and 0
// show the toggle alone once the key is up.
TEST_F(SimKeyboardTest, CapsLockTogglesOnEachPress) {
    EXPECT_EQ(Program.GetKeyState(Vk::Capital), 0);
    Desktop.Press(Vk::Capital);
    EXPECT_EQ(Program.GetKeyState(Vk::Capital), -127);
    Desktop.Release(Vk::Capital);
    EXPECT_EQ(Program.GetKeyState(Vk::Capital), 1);
    Desktop.Press(Vk::Capital);
    EXPECT_EQ(Program.GetKeyState(Vk::Capital), -128);
    Desktop.Release(Vk::Capital);
    EXPECT_EQ(Program.GetKeyState(Vk::Capital), 0);
    // GetKeyState does not clear the pressed bit, so this first GetAsyncKeyState still sees the
    // earlier press, now with the key up.
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::Capital), 1); // GetKeyState left the press unasked
}

// Codes outside 0 to 255 are ignored when pressed and read 0 when queried.
TEST_F(SimKeyboardTest, UnknownKeysReadZero) {
    Desktop.Press(300);
    EXPECT_EQ(Program.GetAsyncKeyState(300), 0);
    EXPECT_EQ(Program.GetAsyncKeyState(-1), 0);
    EXPECT_EQ(Program.GetKeyState(256), 0);
}

TEST_F(SimKeyboardTest, MouseButtonsAreKeysToo) {
    Desktop.MouseButton(MouseAction::LeftDown);
    EXPECT_LT(Program.GetAsyncKeyState(Vk::LeftButton), 0);
    Program.mouse_event(MouseAction::LeftUp);
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::LeftButton), 0);
}

} // namespace

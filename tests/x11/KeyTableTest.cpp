#include "MadeUpLayouts.h"

#include "platform/VirtualKeys.h"
#include "platform/x11/KeyTable.h"

#include <gtest/gtest.h>

namespace {

using x11::KeyboardMap;
using x11::KeyTable;

constexpr short Up = 0;
constexpr short PressedOnly = 1;
constexpr short DownPressed = static_cast<short>(0x8001);
constexpr short DownOnly = static_cast<short>(0x8000);

constexpr int KeycodeA = 38;
constexpr int KeycodeReturn = 36;
constexpr int KeycodeKeypadEnter = 104;
constexpr int KeycodeShiftR = 62;
constexpr int KeycodeS = 39;
constexpr int KeycodeSpace = 65;
constexpr int KeycodeControlL = 37;

class KeyTableTest : public ::testing::Test {
protected:
    KeyboardMap us_ = KeyboardMap::Build(x11test::UsLayout());
    KeyTable table_;
};

TEST_F(KeyTableTest, ATapBetweenTwoQuestionsReadsPressedOnceAndIsThenForgotten) {
    table_.KeycodePressed(KeycodeA, us_);
    table_.KeycodeReleased(KeycodeA, us_);
    EXPECT_EQ(table_.Ask('A'), PressedOnly);
    EXPECT_EQ(table_.Ask('A'), Up);
}

TEST_F(KeyTableTest, AHeldKeyReadsDownUntilReleased) {
    table_.KeycodePressed(KeycodeA, us_);
    EXPECT_EQ(table_.Ask('A'), DownPressed);
    EXPECT_EQ(table_.Ask('A'), DownOnly);
    table_.KeycodePressed(KeycodeA, us_); // a repeat counts as a new press
    EXPECT_EQ(table_.Ask('A'), DownPressed);
    table_.KeycodeReleased(KeycodeA, us_);
    EXPECT_EQ(table_.Ask('A'), Up);
}

// Rollover: the space is still down when the next word's first letter goes down. The program follows
// the letter; were the space still read as down, a pass would take it for the current key again and
// leave the letter waiting behind it. Modifiers held across keys always read as down.
TEST_F(KeyTableTest, AKeyStillHeldWhenAnotherIsPressedReadsUpUntilPressedAgain) {
    table_.KeycodePressed(KeycodeControlL, us_);
    table_.KeycodePressed(KeycodeSpace, us_);
    EXPECT_EQ(table_.Ask(Vk::Space), DownPressed);
    table_.KeycodePressed(KeycodeS, us_);
    EXPECT_EQ(table_.Ask(Vk::Space), Up);
    EXPECT_TRUE(table_.IsDown(Vk::Space));
    EXPECT_EQ(table_.Ask('S'), DownPressed);
    EXPECT_EQ(table_.Ask(Vk::Control), DownPressed);
    table_.KeycodeReleased(KeycodeS, us_);
    EXPECT_EQ(table_.Ask(Vk::Space), Up);
    table_.KeycodePressed(KeycodeSpace, us_); // a repeat of the space makes it the current key again
    EXPECT_EQ(table_.Ask(Vk::Space), DownPressed);
    table_.KeycodeReleased(KeycodeSpace, us_);
    table_.KeycodePressed(KeycodeSpace, us_);
    EXPECT_EQ(table_.Ask(Vk::Space), DownPressed);
}

TEST_F(KeyTableTest, EachCodeRemembersItsOwnPressAndTheGenericKeyReadsBothSides) {
    table_.KeycodePressed(KeycodeShiftR, us_);
    EXPECT_EQ(table_.Ask(Vk::Shift), DownPressed);
    EXPECT_EQ(table_.Ask(Vk::RightShift), DownPressed);
    EXPECT_EQ(table_.Ask(Vk::LeftShift), Up);
    table_.KeycodeReleased(KeycodeShiftR, us_);
    EXPECT_EQ(table_.Ask(Vk::Shift), Up);
}

TEST_F(KeyTableTest, TwoKeysOfOneCodeKeepItDownUntilBothAreUp) {
    table_.KeycodePressed(KeycodeReturn, us_);
    table_.KeycodePressed(KeycodeKeypadEnter, us_);
    table_.KeycodeReleased(KeycodeReturn, us_);
    EXPECT_EQ(table_.Ask(Vk::Return), DownPressed);
    table_.KeycodeReleased(KeycodeKeypadEnter, us_);
    table_.KeycodeReleased(KeycodeKeypadEnter, us_); // a stray release changes nothing
    EXPECT_EQ(table_.Ask(Vk::Return), Up);
}

TEST_F(KeyTableTest, AKeyHeldAcrossALayoutChangeReadsByItsNewCode) {
    const KeyboardMap german = KeyboardMap::Build(x11test::GermanLayout());
    constexpr int KeycodeUsY = 29;
    table_.KeycodePressed(KeycodeUsY, us_);
    table_.Remap(german);
    EXPECT_EQ(table_.Ask('Z') & DownOnly, DownOnly);
    EXPECT_EQ(table_.Ask('Y') & DownOnly, 0);
    table_.KeycodeReleased(KeycodeUsY, german);
    EXPECT_EQ(table_.Ask('Z'), Up);
}

TEST_F(KeyTableTest, ButtonsAndUnknownKeys) {
    table_.VirtualKeyPressed(Vk::LeftButton);
    table_.Remap(us_); // a layout change does not lose a held button
    EXPECT_EQ(table_.Ask(Vk::LeftButton), DownPressed);
    table_.VirtualKeyReleased(Vk::LeftButton);
    EXPECT_EQ(table_.Ask(Vk::LeftButton), Up);
    for (const int key : {0, -1, Vk::Count, 1000})
        EXPECT_EQ(table_.Ask(key), Up) << key;
    table_.KeycodePressed(300, us_);
    table_.KeycodePressed(204, us_); // a key with no code
    EXPECT_EQ(table_.Ask(0), Up);
}

TEST_F(KeyTableTest, ResetForgetsEverything) {
    table_.KeycodePressed(KeycodeA, us_);
    table_.VirtualKeyPressed(Vk::RightButton);
    table_.Reset();
    EXPECT_EQ(table_.Ask('A'), Up);
    EXPECT_EQ(table_.Ask(Vk::RightButton), Up);
}

} // namespace

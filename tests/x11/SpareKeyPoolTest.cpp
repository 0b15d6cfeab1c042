#include "platform/x11/SpareKeycodes.h"

#include <gtest/gtest.h>

namespace {

using x11::SpareKeyPool;
using namespace std::chrono_literals;

constexpr SpareKeyPool::Keysyms Space{0x20, 0x20};
constexpr SpareKeyPool::Keysyms LetterH{'h', 'H'};
constexpr SpareKeyPool::Keysyms Period{'.', '>'};

class SpareKeyPoolTest : public ::testing::Test {
protected:
    SpareKeyPool::Clock::time_point At(std::chrono::milliseconds offset) const { return start_ + offset; }

    SpareKeyPool pool_;
    SpareKeyPool::Clock::time_point start_ = SpareKeyPool::Clock::now();
};

TEST_F(SpareKeyPoolTest, AKeyTypedAgainReusesItsSpareWithoutMappingIt) {
    pool_.Reset({200, 201}, {});
    const auto first = pool_.Lend(Space, At(0ms));
    const auto again = pool_.Lend(Space, At(10ms));
    EXPECT_EQ(first.Keycode, 200);
    EXPECT_TRUE(first.NewKeysyms);
    EXPECT_EQ(again.Keycode, 200);
    EXPECT_FALSE(again.NewKeysyms);
    EXPECT_EQ(pool_.Lend(LetterH, At(20ms)).Keycode, 201);
}

// An application may still be reading the keys of the last run: a spare that typed a moment ago keeps
// its keysyms, and the run types through the key itself when every spare is that busy.
TEST_F(SpareKeyPoolTest, ASpareGetsOtherKeysymsOnlyAfterItRested) {
    pool_.Reset({200}, {});
    pool_.Lend(Space, At(0ms));
    EXPECT_EQ(pool_.Lend(LetterH, At(1s)).Keycode, 0);
    const auto rested = pool_.Lend(LetterH, At(SpareKeyPool::Rest + 1ms));
    EXPECT_EQ(rested.Keycode, 200);
    EXPECT_TRUE(rested.NewKeysyms);
    EXPECT_EQ(pool_.AssignedKeysyms(200), LetterH);
}

TEST_F(SpareKeyPoolTest, TheSpareUnusedLongestIsGivenNewKeysyms) {
    pool_.Reset({200, 201}, {});
    pool_.Lend(Space, At(0ms));
    pool_.Lend(LetterH, At(100ms));
    pool_.Lend(Space, At(200ms)); // the space's spare typed last
    EXPECT_EQ(pool_.Lend(Period, At(10s)).Keycode, 201);
}

// After the keyboard was replaced, the keycodes that still hold the keysyms the pool gave them stay
// its own; the rest of the layout's empty keycodes are new spares, and a keycode the layout now uses
// is no spare.
TEST_F(SpareKeyPoolTest, AResetKeepsTheSparesThatKeptTheirKeysyms) {
    pool_.Reset({200, 201, 202}, {});
    pool_.Lend(Space, At(0ms));
    pool_.Lend(LetterH, At(0ms));
    pool_.Reset({203}, {200});
    EXPECT_TRUE(pool_.Owns(200));
    EXPECT_FALSE(pool_.Owns(201));
    EXPECT_TRUE(pool_.Owns(203));
    EXPECT_EQ(pool_.Assigned(), std::vector<int>{200});
    EXPECT_FALSE(pool_.Lend(Space, At(1ms)).NewKeysyms);
}

// Another client may type through a spare it found by its keysyms, and hold it: the program's key
// then goes through another spare, given the same keysyms.
TEST_F(SpareKeyPoolTest, ASpareSomeoneHoldsIsPassedOver) {
    pool_.Reset({200, 201}, {});
    pool_.Lend(Space, At(0ms));
    const auto other = pool_.Lend(Space, At(1ms), [](int keycode) { return keycode == 200; });
    EXPECT_EQ(other.Keycode, 201);
    EXPECT_TRUE(other.NewKeysyms);
    EXPECT_EQ(pool_.Lend(Space, At(2ms), [](int) { return true; }).Keycode, 0);
}

TEST_F(SpareKeyPoolTest, ALayoutWithoutEmptyKeycodesLendsNothing) {
    pool_.Reset({}, {});
    EXPECT_EQ(pool_.Lend(Space, At(0ms)).Keycode, 0);
}

} // namespace

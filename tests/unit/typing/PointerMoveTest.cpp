/*
 * Checks PointerMoves::Moved, which turns a pointer code of axis, scale and digit into a new
 * position from the old one and a screen extent in twips with its twips per pixel. It also checks
 * the half-to-even rounding that Moved uses. The cases show tenths placing the pointer absolutely,
 * so digit 0 goes to 0, while hundredths and thousandths add to the current position. For example,
 * hundredths digit 1 on a 1280-pixel width moves 12.8, from 10 to 22.8, which rounds to 23.
 */
#include "typing/PointerMove.h"

#include <gtest/gtest.h>

namespace {

constexpr ScreenExtent Screen1280x1024{1280 * 15, 1024 * 15, 15, 15};
constexpr ScreenExtent Screen1500Wide{1500 * 15, 1000 * 15, 15, 15};

struct MoveCase {
    PointerMoveCode Code;
    ScreenExtent Screen;
    QPoint From;
    QPoint To;
};

// The three 1500-wide cases land on the halves 1.5, 2.5 and 3.5 and round to 2, 2 and 4.
TEST(PointerMove, AbsoluteAndRelativeMovesRoundHalvesToEven) {
    constexpr auto H = PointerAxis::Horizontal;
    constexpr auto V = PointerAxis::Vertical;
    const MoveCase cases[] = {
        {{H, PointerScale::Tenths, 5}, Screen1280x1024, {100, 100}, {640, 100}},
        {{V, PointerScale::Tenths, 5}, Screen1280x1024, {100, 100}, {100, 512}},
        {{H, PointerScale::Tenths, 0}, Screen1280x1024, {100, 100}, {0, 100}},
        {{H, PointerScale::Hundredths, 1}, Screen1280x1024, {10, 10}, {23, 10}},  // 22.8
        {{V, PointerScale::Hundredths, 2}, Screen1280x1024, {10, 10}, {10, 30}},  // 30.48
        {{H, PointerScale::Thousandths, 1}, Screen1280x1024, {10, 10}, {11, 10}}, // 11.28
        {{H, PointerScale::Thousandths, 1}, Screen1500Wide, {0, 0}, {2, 0}},      // 1.5
        {{H, PointerScale::Thousandths, 1}, Screen1500Wide, {1, 0}, {2, 0}},      // 2.5
        {{H, PointerScale::Thousandths, 1}, Screen1500Wide, {2, 0}, {4, 0}},      // 3.5
        {{V, PointerScale::Thousandths, 5}, Screen1500Wide, {0, 0}, {0, 5}},
        // A screen whose size in pixels is not whole: 19199 / 15 = 1279.93, half of it 639.97.
        {{H, PointerScale::Tenths, 5}, {19199, 15360, 15, 15}, {0, 0}, {640, 0}},
    };
    for (const MoveCase& moveCase : cases) {
        EXPECT_EQ(PointerMoves::Moved(moveCase.Code, moveCase.From, moveCase.Screen), moveCase.To)
            << "digit " << moveCase.Code.Digit << " from " << moveCase.From.x() << "," << moveCase.From.y();
    }
}

TEST(PointerMove, RoundHalfEvenOnBothSidesOfZero) {
    // Negative halves also round to even: -5/2 is -2.5, giving -2, and -3/2 is -1.5, giving -2.
    const std::tuple<long long, long long, long long> cases[] = {
        {5, 2, 2}, {7, 2, 4}, {1, 3, 0}, {2, 3, 1}, {-5, 2, -2}, {-3, 2, -2}, {-2, 3, -1}, {6, 3, 2}};
    for (const auto& [numerator, denominator, rounded] : cases) {
        EXPECT_EQ(PointerMoves::RoundHalfEven(numerator, denominator), rounded)
            << numerator << "/" << denominator;
    }
}

TEST(PointerMove, NoTwipsPerPixelCountsAsOne) {
    // With zero twips per pixel the 1000-twip width is taken as 1000 pixels, so tenths digit 5
    // gives 500.
    const ScreenExtent broken{1000, 800, 0, 0};
    EXPECT_EQ(PointerMoves::Moved({PointerAxis::Horizontal, PointerScale::Tenths, 5}, {}, broken),
              QPoint(500, 0));
}

} // namespace

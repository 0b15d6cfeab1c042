/*
 * Computes where a pointer code moves the pointer on one axis, using only integer arithmetic and
 * rounding halves to even.
 */
#include "typing/PointerMove.h"

#include <algorithm>

namespace {

long long StepsPerScreen(PointerScale scale) {
    switch (scale) {
    case PointerScale::Tenths:
        return 10;
    case PointerScale::Hundredths:
        return 100;
    case PointerScale::Thousandths:
        return 1000;
    }
    return 10;
}

// The new coordinate on one axis: (start + digit / steps x size in twips / twips per pixel).
int MovedCoordinate(const PointerMoveCode& code, int current, int sizeTwips, int twipsPerPixel) {
    // Tenths measure from the edge and the other scales from the current position. For example,
    // tenths digit 5 on 19200 twips at 15 per pixel gives 96000 / 150 = 640.
    const long long denominator = StepsPerScreen(code.Scale) * std::max(twipsPerPixel, 1);
    const long long start = code.Scale == PointerScale::Tenths ? 0 : current;
    const long long numerator = start * denominator + static_cast<long long>(code.Digit) * sizeTwips;
    return static_cast<int>(PointerMoves::RoundHalfEven(numerator, denominator));
}

} // namespace

namespace PointerMoves {

long long RoundHalfEven(long long numerator, long long denominator) {
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    // C++ division truncates toward zero, so a negative remainder is moved into the range 0 to
    // denominator. For -7 / 2 this gives quotient -4, remainder 1, and the even half keeps -4.
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    const long long twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0)) {
        ++quotient;
    }
    return quotient;
}

QPoint Moved(const PointerMoveCode& code, const QPoint& current, const ScreenExtent& screen) {
    if (code.Axis == PointerAxis::Horizontal) {
        return {MovedCoordinate(code, current.x(), screen.WidthTwips, screen.TwipsPerPixelX), current.y()};
    }
    return {current.x(), MovedCoordinate(code, current.y(), screen.HeightTwips, screen.TwipsPerPixelY)};
}

} // namespace PointerMoves

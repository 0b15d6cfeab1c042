#pragma once

#include "typing/MacroCode.h"

#include <QPoint>

// The screen's size in pixels as the fraction twips / twips per pixel, which need not be whole.
struct ScreenExtent {
    int WidthTwips = 0;
    int HeightTwips = 0;
    int TwipsPerPixelX = 1;
    int TwipsPerPixelY = 1;
};

namespace PointerMoves {
// Where a pointer code moves the pointer from `current`: tenths of the screen's size from its edge,
// or hundredths or thousandths of it added to the current position. The coordinate is rounded to the
// nearest whole pixel, halves to the even neighbour; the other coordinate stays.
QPoint Moved(const PointerMoveCode& code, const QPoint& current, const ScreenExtent& screen);
// numerator / denominator rounded to the nearest whole number, halves to the even one
// (denominator above 0).
long long RoundHalfEven(long long numerator, long long denominator);
} // namespace PointerMoves

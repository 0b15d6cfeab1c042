/*
 * Converts colour numbers, which keep blue in the high byte and red in the low, to bytes,
 * hexadecimal or decimal text and QColor. NumberOf undoes BytesOf for bytes in range.
 */
#include "ui/Colours.h"

#include <algorithm>

namespace Colours {

Bytes BytesOf(int colourNumber) {
    // The aggregate order is Blue, Green, Red: 16748688 (0xFF9090) gives Blue 255, Green 144 and
    // Red 144, shown as "#9090FF".
    return {(colourNumber >> 16) & 0xFF, (colourNumber >> 8) & 0xFF, colourNumber & 0xFF};
}

int NumberOf(const Bytes& bytes) {
    const auto clamp = [](int value) { return std::clamp(value, 0, 255); };
    return (clamp(bytes.Blue) << 16) | (clamp(bytes.Green) << 8) | clamp(bytes.Red);
}

QString HexText(const Bytes& bytes) {
    const auto two = [](int value) {
        return QStringLiteral("%1").arg(std::clamp(value, 0, 255), 2, 16, QLatin1Char('0'));
    };
    return u'#' + (two(bytes.Red) + two(bytes.Green) + two(bytes.Blue)).toUpper();
}

QString DecText(int colourNumber) {
    const Bytes bytes = BytesOf(colourNumber);
    return QStringLiteral("RGB: %1, %2, %3").arg(bytes.Red).arg(bytes.Green).arg(bytes.Blue);
}

QColor ColourOf(int colourNumber) {
    const Bytes bytes = BytesOf(colourNumber);
    return QColor(bytes.Red, bytes.Green, bytes.Blue);
}

} // namespace Colours

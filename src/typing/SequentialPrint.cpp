/*
 * Formats and advances the 16-bit counter of the sequential print.
 */
#include "typing/SequentialPrint.h"

#include <limits>

namespace SequentialPrint {

QString Text(std::int16_t number, int width) {
    // The number is negated as an int, since negating -32768 in 16 bits would overflow. For
    // example, -5 at width 4 gives "-005".
    const QString digits = QString::number(number < 0 ? -static_cast<int>(number) : number);
    const QString sign = number < 0 ? QStringLiteral("-") : QString();
    const qsizetype digitWidth = width - sign.size();
    return sign + digits.rightJustified(digitWidth, u'0');
}

std::int16_t Next(std::int16_t number) {
    if (number == std::numeric_limits<std::int16_t>::max()) {
        return 1;
    }
    return static_cast<std::int16_t>(number + 1);
}

} // namespace SequentialPrint

/*
 * Derives the owner's access code from the stored number with an integer hash and compares a typed
 * code with it.
 */
#include "shortforms/AccessCode.h"

namespace {

constexpr std::uint32_t CodeRange = 10000;
constexpr int CodeDigits = 4;

std::uint32_t Mix(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

} // namespace

QString AccessCode::CodeOf(std::int32_t accessNumber) {
    if (accessNumber == 0) {
        return {};
    }
    // The int32 is reinterpreted as 32 bits, so a negative number has a code too; the remainder, 0
    // to 9999, is padded to four digits.
    const std::uint32_t mixed = Mix(static_cast<std::uint32_t>(accessNumber)) % CodeRange;
    return QStringLiteral("%1").arg(mixed, CodeDigits, 10, QLatin1Char('0'));
}

bool AccessCode::Matches(const QString& typed, const QString& code) {
    return !code.isEmpty() && typed == code;
}

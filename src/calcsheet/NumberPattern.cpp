/*
 * Formats a double by a number pattern in three stages. ReadPattern reduces the pattern to a
 * PatternShape. SignificantDigits turns the magnitude into a 15-digit Decimal. FixedForm or
 * ExponentForm round it with RoundAt, split it with SplitAtPoint and join integer, decimals and
 * exponent. Only FormatWithPattern handles the sign: it formats the absolute value and adds "-"
 * unless the rounded digits are all zero, so -0.004 with "0.00" becomes "0.00".
 */
#include "calcsheet/NumberPattern.h"

#include <cmath>
#include <cstdio>

namespace {

// What a pattern asks for.
struct PatternShape {
    int MinIntegerDigits = 0;
    bool Thousands = false;
    bool DecimalPoint = false;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Exponent = false;
    bool ExponentPlus = false; // "E+": the sign is shown for positive exponents too
};

PatternShape ReadPattern(QStringView pattern) {
    PatternShape shape;
    bool afterPoint = false;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        const QChar character = pattern[index];
        // Nothing after the E is read as a digit; only a "+" directly after it matters.
        if (character == u'E' || character == u'e') {
            shape.Exponent = true;
            shape.ExponentPlus = index + 1 < pattern.size() && pattern[index + 1] == u'+';
            break;
        }
        if (character == u'.') {
            afterPoint = true;
            shape.DecimalPoint = true;
        } else if (character == u',') {
            // A comma after the point turns grouping off again, even if a comma before the point
            // turned it on.
            shape.Thousands = !afterPoint;
        } else if (character == u'0' || character == u'#') {
            if (afterPoint) {
                ++shape.MaxDecimals;
                // MinDecimals follows the last "0" after the point, so "0.0#0" gives MinDecimals 3
                // and MaxDecimals 3.
                shape.MinDecimals = character == u'0' ? shape.MaxDecimals : shape.MinDecimals;
            } else if (character == u'0') {
                ++shape.MinIntegerDigits;
            }
        }
    }
    return shape;
}

// A non-negative decimal number: Digits[0] is the digit worth 10^PointExponent, each further digit
// worth a tenth of the one before.
struct Decimal {
    QString Digits;
    int PointExponent = 0;
};

// The magnitude with 15 significant digits, as the program reads a double.
Decimal SignificantDigits(double magnitude) {
    if (magnitude == 0) {
        return {QStringLiteral("0"), 0};
    }
    char buffer[64];
    // "%.14e" gives one digit, a point, 14 digits and the exponent: 0.1 + 0.2 becomes
    // "3.00000000000000e-01", so Digits is "300000000000000" and PointExponent is -1.
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    const QString text = QString::fromLatin1(buffer);
    const qsizetype ePosition = text.indexOf(u'e');
    Decimal decimal;
    decimal.Digits = text.left(ePosition).remove(u'.');
    decimal.PointExponent = text.mid(ePosition + 1).toInt();
    return decimal;
}

// Keeps the digits down to the one worth 10^lowestExponent, rounding the rest half away from zero.
// The result may gain a digit in front (9.99 to 10.0).
Decimal RoundAt(Decimal decimal, int lowestExponent) {
    // keep counts the digits from Digits[0] down to the one worth 10^lowestExponent: Digits
    // "12345" with PointExponent 0, rounded at -2, gives keep 3 and "123", because the next digit,
    // 4, does not round up.
    const int keep = decimal.PointExponent - lowestExponent + 1;
    if (keep >= decimal.Digits.size()) {
        decimal.Digits += QString(keep - decimal.Digits.size(), u'0');
        return decimal;
    }
    // The first digit lies at least two places below the kept place, so the value rounds to zero.
    if (keep < 0) {
        return {QStringLiteral("0"), lowestExponent};
    }
    // Only the first dropped digit decides, and the magnitude is non-negative, so halves go away
    // from zero.
    const bool roundUp = decimal.Digits[keep] >= u'5';
    decimal.Digits.truncate(keep);
    if (roundUp) {
        qsizetype index = decimal.Digits.size() - 1;
        while (index >= 0 && decimal.Digits[index] == u'9') {
            decimal.Digits[index] = u'0';
            --index;
        }
        if (index >= 0) {
            decimal.Digits[index] = QChar(decimal.Digits[index].unicode() + 1);
        } else {
            // Every kept digit was 9: "999" becomes "1000", and the point moves one place up.
            decimal.Digits.prepend(u'1');
            ++decimal.PointExponent;
        }
    }
    // keep 0 without rounding up leaves no digits, and that reads as zero.
    if (decimal.Digits.isEmpty()) {
        return {QStringLiteral("0"), lowestExponent};
    }
    return decimal;
}

bool IsZero(const Decimal& decimal) {
    for (const QChar digit : decimal.Digits) {
        if (digit != u'0') {
            return false;
        }
    }
    return true;
}

QString GroupThousands(const QString& integer) {
    QString grouped;
    for (qsizetype index = 0; index < integer.size(); ++index) {
        // A comma goes before each digit that has a multiple of three digits after it: "1234567"
        // becomes "1,234,567".
        if (index > 0 && (integer.size() - index) % 3 == 0) {
            grouped += u',';
        }
        grouped += integer[index];
    }
    return grouped;
}

// The decimals of a rounded number, trailing zeros beyond the "0"s of the pattern taken off.
QString DecimalsText(QString decimals, const PatternShape& shape) {
    while (decimals.size() > shape.MinDecimals && decimals.endsWith(u'0')) {
        decimals.chop(1);
    }
    // The point stays even when no decimal is left: "0." on 3 gives "3.".
    return shape.DecimalPoint ? u'.' + decimals : QString();
}

// The digits of `decimal` split at its point: integer part (no leading zeros) and `count` decimals.
void SplitAtPoint(const Decimal& decimal, int count, QString& integer, QString& decimals) {
    // integerDigits is zero or less below 1, and the fraction then gets that many leading zeros:
    // Digits "5" with PointExponent -2 gives fraction "05".
    const qsizetype integerDigits = decimal.PointExponent + 1;
    integer = integerDigits > 0 ? decimal.Digits.left(integerDigits) : QString();
    while (integer.startsWith(u'0')) {
        integer.remove(0, 1);
    }
    QString fraction = integerDigits >= 0 ? decimal.Digits.mid(integerDigits)
                                          : QString(-integerDigits, u'0') + decimal.Digits;
    decimals = fraction.left(count).leftJustified(count, u'0');
}

QString FixedForm(double magnitude, const PatternShape& shape, bool& zero) {
    const Decimal rounded = RoundAt(SignificantDigits(magnitude), -shape.MaxDecimals);
    zero = IsZero(rounded);
    QString integer;
    QString decimals;
    SplitAtPoint(rounded, shape.MaxDecimals, integer, decimals);
    // With no "0" before the point, a value below 1 has no integer digits: "#.##" on 0.5 gives
    // ".5".
    if (integer.size() < shape.MinIntegerDigits) {
        integer = QString(shape.MinIntegerDigits - integer.size(), u'0') + integer;
    }
    if (shape.Thousands) {
        integer = GroupThousands(integer);
    }
    return integer + DecimalsText(decimals, shape);
}

QString ExponentForm(double magnitude, const PatternShape& shape, bool& zero) {
    Decimal decimal = SignificantDigits(magnitude);
    const int exponent = decimal.PointExponent;
    // With the point right after the first digit, RoundAt rounds the mantissa to MaxDecimals
    // places; any carry lands in PointExponent.
    decimal.PointExponent = 0; // one digit before the point
    decimal = RoundAt(decimal, -shape.MaxDecimals);
    // The carry moves into the exponent: 9999 with "0.00E+" rounds to "1000", and the exponent
    // goes from 3 to 4, giving "1.00E+4".
    const int shownExponent = exponent + decimal.PointExponent;
    decimal.PointExponent = 0;
    zero = IsZero(decimal);
    QString integer;
    QString decimals;
    SplitAtPoint(decimal, shape.MaxDecimals, integer, decimals);
    const int integerWidth = std::max(shape.MinIntegerDigits, 1);
    // The mantissa's first digit is non-zero unless the value is zero, so only zero comes out with
    // an empty integer part.
    integer = integer.isEmpty() ? QString(integerWidth, u'0') : integer;
    QString sign =
        shownExponent < 0 ? QStringLiteral("-") : (shape.ExponentPlus ? QStringLiteral("+") : QString());
    return integer + DecimalsText(decimals, shape) + u'E' + sign + QString::number(std::abs(shownExponent));
}

} // namespace

QString FormatWithPattern(double value, QStringView pattern) {
    const PatternShape shape = ReadPattern(pattern);
    bool zero = false;
    // Any "E" or "e" in the pattern selects exponent form.
    const QString magnitude = shape.Exponent ? ExponentForm(std::fabs(value), shape, zero)
                                             : FixedForm(std::fabs(value), shape, zero);
    return value < 0 && !zero ? u'-' + magnitude : magnitude;
}

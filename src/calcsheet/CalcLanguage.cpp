/*
 * Decides whether a selection is a calc sheet and reads its numbers and names. ReadNumberText
 * accepts only an optional "-" followed by digits and at most one point. ReadArgumentNumber first
 * drops a "+" sign, thousands commas and any exponent, then passes the mantissa to ReadNumberText.
 * MemoryIndexOf and ConstantValue turn names into memory slots or fixed values. Every conversion
 * uses the C locale, so "." is the decimal point whatever the user's locale.
 */
#include "calcsheet/CalcLanguage.h"

#include <QLocale>

#include <cmath>
#include <utility>

bool IsCalcSheetText(const QString& text) {
    return text.startsWith(u": ") || text.contains(u'|') || text.contains(u'{');
}

bool IsDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

bool IsNumberCharacter(QChar character) {
    return IsDigit(character) || character == u'.' || character == u',' || character == u'-' ||
           character == u'E' || character == u'+';
}

bool IsTightOperator(QChar character) {
    return character == u'*' || character == u'/' || character == u'^' || character == u'\\' ||
           character == u'&';
}

std::optional<double> ReadNumberText(const QString& text) {
    // Only "-" is skipped as a sign, so "+5" and "1e5" fail on their first non-digit.
    qsizetype index = text.startsWith(u'-') ? 1 : 0;
    int digits = 0;
    int points = 0;
    for (; index < text.size(); ++index) {
        if (IsDigit(text[index])) {
            ++digits;
        } else if (text[index] == u'.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    // A lone "-" or "." has no digit and fails; "1.2.3" fails on its second point.
    if (digits == 0 || points > 1) {
        return std::nullopt;
    }
    return QLocale::c().toDouble(text);
}

std::optional<double> ReadArgumentNumber(const QString& text) {
    QString number = text.trimmed();
    qsizetype index = number.startsWith(u'-') || number.startsWith(u'+') ? 1 : 0;
    bool seenDigit = false;
    QString plain = number.left(index);
    for (; index < number.size(); ++index) {
        const QChar character = number[index];
        // A comma before any digit stays in `plain`, so ReadNumberText rejects ",5"; "1,234.5"
        // becomes "1234.5".
        if (character == u',' && seenDigit) {
            continue;
        }
        // `index` stays on the "e", so reaching the end below means there was no exponent.
        if (character == u'e' || character == u'E') {
            break;
        }
        seenDigit = seenDigit || IsDigit(character);
        plain += character;
    }
    // ReadNumberText accepts no "+", so it is dropped here; a sign already passed through the
    // loop, such as "+-3", still fails.
    const std::optional<double> mantissa = ReadNumberText(plain.startsWith(u'+') ? plain.mid(1) : plain);
    if (!mantissa) {
        return std::nullopt;
    }
    if (index == number.size()) {
        return mantissa;
    }
    QString exponent = number.mid(index + 1);
    if (exponent.startsWith(u'+')) {
        exponent.remove(0, 1);
    }
    // "5e" and "5e2.0" fail here. For " 1,500e-2 ", plain "1500" and exponent "-2" give 15.
    if (exponent.isEmpty() || exponent.contains(u'.') || !ReadNumberText(exponent)) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(plain + u'e' + exponent, &ok);
    // An exponent such as "1e999" overflows and fails here instead of producing an infinite value.
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> MemoryIndexOf(const QString& name) {
    if (name.size() != 1 || name[0] < u'a' || name[0] > u'z') {
        return std::nullopt;
    }
    // "c" gives 2.
    return name[0].unicode() - u'a';
}

std::optional<double> ConstantValue(const QString& name) {
    // The table is built once, on the first call, with pi as 4·atan(1) and "ex" as exp(1).
    static const std::pair<const char16_t*, double> Constants[] = {
        {u"pi", 4 * std::atan(1.0)},
        {u"ex", std::exp(1.0)},
        {u"gtl", 3.785411784},
        {u"igtl", 4.54609},
        {u"igtg", 1.200949925505},
        {u"cftg", 7.480519480519},
        {u"btg", 9.309177489177},
        {u"obtg", 42},
        {u"ktp", 2.204622621849},
        {u"smtsf", 10.76391041671},
        {u"atsf", 43560},
        {u"hta", 2.471053814672},
        {u"itc", 2.54},
        {u"mtf", 5280},
        {u"mtkm", 1.609344},
        {u"nmtm", 1.150779448024},
        {u"autm", 92957000},
        {u"lytmm", 5879181},
        {u"pstly", 3.258},
    };
    // The search is linear and case-sensitive, so callers pass lower-case names.
    for (const auto& [constantName, value] : Constants) {
        if (name == QStringView(constantName)) {
            return value;
        }
    }
    return std::nullopt;
}

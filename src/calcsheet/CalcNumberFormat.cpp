/*
 * Turns doubles into Calc Sheet text. DecimalsPatternOf maps a decimal-places setting to the
 * decimals part of a pattern. FormatCalcNumber joins that part to either a grouped fixed pattern
 * or an exponent pattern and renders the result with FormatWithPattern. FormatDuration picks the
 * largest unit that fits, from years down to seconds.
 */
#include "calcsheet/CalcNumberFormat.h"

#include "calcsheet/NumberPattern.h"

#include <QLocale>

#include <cmath>

namespace {

// More decimals than this never show a digit: a value has 15 significant digits, and fixed form is
// used only from 0.001 up, so its last significant digit lies above the 18th decimal.
constexpr int MostDecimals = 30;

// The bounds are strict, so exactly 0.001 and 1,000,000,000 still print in fixed form.
constexpr double ExponentBelow = 0.001;
constexpr double ExponentAbove = 1'000'000'000.0;

} // namespace

std::optional<QString> DecimalsPatternOf(const QString& setting) {
    if (setting == u"f") {
        return QStringLiteral(".###############");
    }
    if (setting == u"$") {
        return QStringLiteral(".00");
    }
    bool ok = false;
    const double number = QLocale::c().toDouble(setting, &ok);
    if (!ok || !std::isfinite(number)) {
        return std::nullopt;
    }
    // Fractions are cut off: "2.7" gives ".##" and "0" gives "."; "-1" fails; "100" is capped at
    // 30 places.
    const double count = std::trunc(number);
    if (count < 0) {
        return std::nullopt;
    }
    return u'.' + QString(static_cast<qsizetype>(std::min<double>(count, MostDecimals)), u'#');
}

std::optional<QString> FormatCalcNumber(double value, const QString& setting) {
    const std::optional<QString> decimals = DecimalsPatternOf(setting);
    if (!decimals || !std::isfinite(value)) {
        return std::nullopt;
    }
    const double magnitude = std::fabs(value);
    // Zero would fall below 0.001, and "$" amounts must keep two decimals, so both always stay in
    // fixed form.
    if ((magnitude < ExponentBelow || magnitude > ExponentAbove) && magnitude != 0 && setting != u"$") {
        return FormatWithPattern(value, QStringLiteral("0") + *decimals + QStringLiteral("E+####"));
    }
    QString text = FormatWithPattern(value, QStringLiteral("#,###,###,###,##0") + *decimals);
    // When the pattern writes no decimal digit, a bare point is dropped, so 5 prints as "5".
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text;
}

QString FormatDuration(double days) {
    constexpr double DaysInYear = 365.25;
    constexpr double DaysInMonth = 30.4375;
    if (days >= DaysInYear) {
        // Years count whole rounded days divided by 365, and the rest is shown in average months:
        // 400 days gives 1 year and 35/30.4375 ≈ 1.15 months.
        const double whole = std::nearbyint(days);
        const double years = std::trunc(whole / 365);
        const double rest = whole - years * 365;
        return FormatWithPattern(years, u"##,###,###,##0") +
               (days < 730.5 ? QStringLiteral(" year, ") : QStringLiteral(" years, ")) +
               FormatWithPattern(rest / DaysInMonth, u"#0.0#") + QStringLiteral(" months");
    }
    if (days >= DaysInMonth) {
        return FormatWithPattern(days / DaysInMonth, u"#0.0#") + QStringLiteral(" months");
    }
    if (days >= 1) {
        return FormatWithPattern(days, u"#0.0######") + QStringLiteral(" days");
    }
    // One hour is 1/24 of a day and one minute 1/1440, so 0.5 days prints as 12.0 hours.
    if (days >= 1.0 / 24) {
        return FormatWithPattern(days * 24, u"0.0#####") + QStringLiteral(" hours");
    }
    if (days >= 1.0 / 1440) {
        return FormatWithPattern(days * 1440, u"0.0####") + QStringLiteral(" minutes");
    }
    return FormatWithPattern(days * 86400, u"0.0###") + QStringLiteral(" seconds");
}

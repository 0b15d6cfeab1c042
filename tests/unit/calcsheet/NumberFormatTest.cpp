/*
 * Checks three number writers used by calc sheets. One writes a value under a decimal-places
 * setting, one writes a span of days in its largest fitting unit, and one writes a value by a
 * pattern of digit characters. Each is driven by a table of value, setting and expected text
 * through a parameterised test. A separate test shows that FormatCalcNumber returns an empty
 * optional for a setting or value it cannot read.
 */
#include "calcsheet/CalcNumberFormat.h"
#include "calcsheet/NumberPattern.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FormatCase {
    double Value;
    const char* Setting;
    const char* Text;
};

class CalcNumber : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CalcNumber, IsWrittenAsTheSettingSays) {
    EXPECT_EQ(FormatCalcNumber(GetParam().Value, QString::fromUtf8(GetParam().Setting)),
              QString::fromUtf8(GetParam().Text));
}

// The cases show these rules. '$' gives two decimals with thousands separators, a digit count
// gives at most that many decimals, and 'f' gives up to 15 significant digits. A value whose text
// would not fit switches to mantissa, 'E' and signed power: 1e9 at '0' stays plain, but 1e9 + 1
// becomes '1.E+9'. Settings such as '2.9' and '1000' are still accepted.
INSTANTIATE_TEST_SUITE_P(
    Settings, CalcNumber,
    ::testing::Values(FormatCase{2.0 / 3, "$", "0.67"}, FormatCase{2.0 / 3, "3", "0.667"},
                      FormatCase{2.0 / 3, "f", "0.666666666666667"}, FormatCase{2.0 / 3, "0", "1"},
                      FormatCase{1234567.5, "0", "1,234,568"}, FormatCase{-1234.5, "$", "-1,234.50"},
                      FormatCase{0, "$", "0.00"}, FormatCase{0, "2", "0"}, FormatCase{0, "f", "0"},
                      FormatCase{0.0001, "$", "0.00"}, FormatCase{0.0001, "2", "1.E-4"},
                      FormatCase{0.00005, "3", "5.E-5"}, FormatCase{25e9, "2", "2.5E+10"},
                      FormatCase{1e12, "$", "1,000,000,000,000.00"}, FormatCase{0.001, "3", "0.001"},
                      FormatCase{1e9, "0", "1,000,000,000"}, FormatCase{1e9 + 1, "0", "1.E+9"},
                      FormatCase{-0.0004, "3", "-4.E-4"},
                      // Halves go away from zero; 0.1 + 0.2 is read with 15 significant digits.
                      FormatCase{2.5, "0", "3"}, FormatCase{-2.5, "0", "-3"}, FormatCase{0.125, "$", "0.13"},
                      FormatCase{0.1 + 0.2, "f", "0.3"}, FormatCase{1.005, "$", "1.01"},
                      // Rounding carries into a new digit and into the exponent.
                      FormatCase{999.999, "$", "1,000.00"}, FormatCase{9.9999e10, "2", "1.E+11"},
                      // A value that rounds to zero has no sign.
                      FormatCase{-0.001, "$", "0.00"}, FormatCase{-0.0, "$", "0.00"},
                      FormatCase{1.5, "2.9", "1.5"}, FormatCase{1.25, "1000", "1.25"},
                      FormatCase{123, "$", "123.00"}, FormatCase{1234, "f", "1,234"},
                      FormatCase{-5, "f", "-5"}, FormatCase{1e300, "2", "1.E+300"}));

// An empty, non-numeric, negative, doubled or upper-case setting, and an infinite or NaN value,
// each give no text.
TEST(CalcNumber, UnreadableSettingOrValueIsAFailure) {
    for (const char* setting : {"", "x", "-1", "$$", "F", "nan", "inf"}) {
        EXPECT_FALSE(FormatCalcNumber(1, QString::fromUtf8(setting)).has_value()) << setting;
    }
    EXPECT_FALSE(FormatCalcNumber(std::numeric_limits<double>::infinity(), QStringLiteral("$")).has_value());
    EXPECT_FALSE(FormatCalcNumber(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("2")).has_value());
}

struct DurationCase {
    double Days;
    const char* Text;
};

class Duration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(Duration, ReadsInTheLargestFittingUnit) {
    EXPECT_EQ(FormatDuration(GetParam().Days), QString::fromUtf8(GetParam().Text));
}

// The cases count a month as 30.4375 days and a year as 365.25 days, so 45 days reads 1.48 months
// (45 / 30.4375 is about 1.478). From a year up, the remainder is given in months, so 730.5 days
// reads '2 years, 0.0 months'.
INSTANTIATE_TEST_SUITE_P(
    Units, Duration,
    ::testing::Values(DurationCase{0.5, "12.0 hours"}, DurationCase{2, "2.0 days"},
                      DurationCase{45, "1.48 months"}, DurationCase{800, "2 years, 2.3 months"},
                      DurationCase{400, "1 year, 1.15 months"}, DurationCase{0.0001, "8.64 seconds"},
                      DurationCase{1, "1.0 days"}, DurationCase{30.4375, "1.0 months"},
                      DurationCase{365.25, "1 year, 0.0 months"}, DurationCase{730.5, "2 years, 0.0 months"},
                      DurationCase{1.0 / 24, "1.0 hours"}, DurationCase{1.0 / 1440, "1.0 minutes"},
                      DurationCase{0, "0.0 seconds"}, DurationCase{8.8170364, "8.8170364 days"},
                      DurationCase{3650000, "10,000 years, 0.0 months"}));

struct PatternCase {
    double Value;
    const char* Pattern;
    const char* Text;
};

class Pattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(Pattern, ShowsDigitsAsItsCharactersSay) {
    EXPECT_EQ(FormatWithPattern(GetParam().Value, QString::fromUtf8(GetParam().Pattern)),
              QString::fromUtf8(GetParam().Text));
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Pattern,
    ::testing::Values(PatternCase{138108.4, "###,###,###", "138,108"}, PatternCase{0.4, "###,###,###", ""},
                      PatternCase{0.020594247, "#0.0########", "0.020594247"}, PatternCase{5, "#0.0#", "5.0"},
                      PatternCase{5.125, "#0.0#", "5.13"}, PatternCase{7, "000", "007"},
                      PatternCase{1234567, "0.00E+##", "1.23E+6"}, PatternCase{0.5, "0.0E+0", "5.0E-1"}));

} // namespace

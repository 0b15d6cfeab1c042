/*
 * Checks the tidying applied to a calc sheet's text before it is calculated, and the removal of a
 * previous grand total from a sheet's end. Each tidy case pairs an input with its tidied text and
 * the number of warnings the recording host collects.
 */
#include "CalcTestSupport.h"

#include "calcsheet/TidyCalcText.h"

#include <gtest/gtest.h>

namespace {

struct TidyCase {
    const char* Text;
    const char* Tidied;
    int Warnings;
};

class Tidy : public ::testing::TestWithParam<TidyCase> {};

TEST_P(Tidy, PreparesTheTextForThePass) {
    RecordingCalcHost host;
    EXPECT_EQ(TidyCalcText(QString::fromUtf8(GetParam().Text), host), QString::fromUtf8(GetParam().Tidied));
    EXPECT_EQ(host.Warnings.size(), GetParam().Warnings);
}

// From the cases: spaces around '*', '/', '^', '\' and '&' are removed, but those around '+' stay.
// A space is added before '<', '{' or '|' that follows text, and '||' becomes '| |'. A non-ASCII
// character is dropped. A bracket straight after an operator costs one warning each, so '2-(3)'
// and '4^(5)' give two, while '6 (7)' gives none.
INSTANTIATE_TEST_SUITE_P(
    Rules, Tidy,
    ::testing::Values(TidyCase{"<x=5>", "<x = 5>", 0}, TidyCase{"<x =5>", "<x = 5>", 0},
                      TidyCase{"<x = >", "<x =>", 0}, TidyCase{"< pi>", "<pi>", 0},
                      TidyCase{"2 * 3", "2*3", 0}, TidyCase{"2 / 3 ^ 2 \\ 1 & 5", "2/3^2\\1&5", 0},
                      TidyCase{"2 + 3", "2 + 3", 0}, TidyCase{"<pi> * <ex>", "<pi>*<ex>", 0},
                      TidyCase{"a * 3", "a *3", 0}, TidyCase{"5<pi>", "5 <pi>", 0},
                      TidyCase{"a{}", "a {}", 0}, TidyCase{"{}", " {}", 0}, TidyCase{"a||", "a | |", 0},
                      TidyCase{"5||", "5| |", 0}, TidyCase{"5 ||", "5 | |", 0},
                      TidyCase{"caf\xC3\xA9 5", "caf 5", 0}, TidyCase{"2*(3 4)", "2*(3 4)", 1},
                      TidyCase{"2-(3) 4^(5) 6 (7)", "2-(3) 4^(5) 6 (7)", 2}, TidyCase{"(", "(", 0},
                      TidyCase{"", "", 0}));

// The number at the end is cut off, together with its separators, exponent, sign and any trailing
// line ends. A space after the number keeps it in place, as 'end 5 ' shows.
TEST(StripTrailingNumber, TakesOffThePreviousGrandTotal) {
    const struct {
        const char* Text;
        const char* Stripped;
    } cases[] = {{"Total = 16.00\r\n", "Total = "},
                 {"abc", "abc"},
                 {"x 1,234E+5-\r\n\r\n", "x "},
                 {"16.00", ""},
                 {"", ""},
                 {"end 5 ", "end 5 "}};
    for (const auto& stripCase : cases) {
        EXPECT_EQ(StripTrailingNumber(QString::fromUtf8(stripCase.Text)),
                  QString::fromUtf8(stripCase.Stripped));
    }
}

} // namespace

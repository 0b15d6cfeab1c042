/*
 * Tests FormatDateTimePattern against pattern strings in the Visual Basic style, using one fixed
 * moment. It covers day, month, year, quarter, weekday and time tokens, how 'm' is read as month
 * or minute depending on its neighbours, the AM/PM forms, upper-case tokens, quoted and escaped
 * literals, and the twelve-hour clock at midnight and noon.
 */
#include "typing/DateTimePattern.h"

#include <gtest/gtest.h>

namespace {

struct PatternCase {
    const char* Pattern;
    const char* Expected;
};

class DateTimePatternTest : public ::testing::TestWithParam<PatternCase> {};

// Tuesday 5 March 2024, 14:07:09.
TEST_P(DateTimePatternTest, FormatsLikeVisualBasic) {
    // For "y", the day of the year is 31 + 29 + 5 = 65, because 2024 is a leap year. For "w",
    // Sunday counts as 1, so Tuesday gives 3. March lies in quarter 1.
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(FormatDateTimePattern(moment, GetParam().Pattern), QString(GetParam().Expected));
}

// A 24-hour "h" gives 14 with no padding needed. In "at h" the 'a' is not followed by an AM/PM
// form, so it stays literal. An empty pattern gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateTimePatternTest,
    ::testing::Values(
        PatternCase{"d", "5"}, PatternCase{"dd", "05"}, PatternCase{"ddd", "Tue"},
        PatternCase{"dddd", "Tuesday"}, PatternCase{"m", "3"}, PatternCase{"mm", "03"},
        PatternCase{"mmm", "Mar"}, PatternCase{"mmmm", "March"}, PatternCase{"yy", "24"},
        PatternCase{"yyyy", "2024"}, PatternCase{"y", "65"}, PatternCase{"q", "1"}, PatternCase{"w", "3"},
        PatternCase{"h", "14"}, PatternCase{"hh", "14"}, PatternCase{"n", "7"}, PatternCase{"nn", "07"},
        PatternCase{"s", "9"}, PatternCase{"ss", "09"}, PatternCase{"mmmm d, yyyy", "March 5, 2024"},
        PatternCase{"mm/dd/yy", "03/05/24"}, PatternCase{"dddd, d mmm yyyy", "Tuesday, 5 Mar 2024"},
        PatternCase{"h:mm", "14:07"},                                     // m after an hour is minutes
        PatternCase{"hh:mm:ss", "14:07:09"}, PatternCase{"m:ss", "7:09"}, // and before a second
        PatternCase{"mm h", "03 14"},                                     // but not before an hour
        PatternCase{"h:mm ampm", "2:07 PM"}, PatternCase{"h:mm AM/PM", "2:07 PM"},
        PatternCase{"hh:nn am/pm", "02:07 pm"}, PatternCase{"h A/P", "2 P"}, PatternCase{"h a/p", "2 p"},
        PatternCase{"DD/MM/YYYY", "05/03/2024"}, PatternCase{"\"day\" d", "day 5"},
        PatternCase{"\\d d", "d 5"}, PatternCase{"at h", "at 14"}, PatternCase{"", ""}));

// On the twelve-hour clock, hour 0 shows as 12 AM and hour 12 as 12 PM. "hh" pads 9 to "09", and
// "ampm" is written in capitals.
TEST(DateTimePattern, TwelveHourClockAtMidnightAndNoon) {
    EXPECT_EQ(FormatDateTimePattern(QDateTime(QDate(2024, 1, 1), QTime(0, 5)), "h:nn AM/PM"), "12:05 AM");
    EXPECT_EQ(FormatDateTimePattern(QDateTime(QDate(2024, 1, 1), QTime(12, 5)), "h:nn AM/PM"), "12:05 PM");
    EXPECT_EQ(FormatDateTimePattern(QDateTime(QDate(2024, 1, 1), QTime(9, 5)), "hh:nn ampm"), "09:05 AM");
}

} // namespace

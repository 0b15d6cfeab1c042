/*
 * Checks the usage report built from a calc sheet log, a run of bracketed commands each followed
 * by a space. It covers which memory letters the log uses, which it sets without reading
 * afterwards, which letters stay free, and the heading an empty log gets.
 */
#include "calcsheet/CalcUsageReport.h"

#include <gtest/gtest.h>

namespace {

TEST(UsageReport, FindsTheMemoriesALogUses) {
    // The cases show that both a set such as '<x = 5>' and a read such as '<x>' count as a use of
    // x. A set with no later read is reported even when a read came before it. '<pi>', '<new>' and
    // '<a +>' add no letter.
    const struct {
        const char* Log;
        const char* Used;
        const char* SetNotUsed;
    } cases[] = {
        {"<x = 5> <y => ", "xy", "Locations set but then not used: \r\n<x => <y => \r\n"},
        {"<x = 5> <x> ", "xx", ""},
        {"<x> <x = 5> ", "xx", "Locations set but then not used: \r\n<x => \r\n"},
        {"<pi> <a +> <b> ", "b", ""},
        {"<pi> <new> ", "", ""},
        {"", "", ""},
    };
    // Each case checks both readers on the same log, and the log text is printed with any failure
    // so the failing case can be found.
    for (const auto& logCase : cases) {
        const QString log = QString::fromUtf8(logCase.Log);
        EXPECT_EQ(UsedMemoryLetters(log), QString::fromUtf8(logCase.Used)) << logCase.Log;
        EXPECT_EQ(SetNotUsedReport(log), QString::fromUtf8(logCase.SetNotUsed)) << logCase.Log;
    }
    // The free list is every letter from a to z, each followed by a space, minus those the log
    // uses; here x and y are gone.
    EXPECT_EQ(FreeMemoryLetters(QStringLiteral("<x = 5> <y => ")),
              QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v w z "));
}

TEST(UsageReport, EmptyLogReadsNone) {
    EXPECT_TRUE(
        CalcUsageReport({}).startsWith(QStringLiteral("Calc Sheet memory/command usage:\r\nNone\r\n\r\n"
                                                      "Memory locations still available:\r\n")));
}

} // namespace

// The statistics texts from the run's counts.
#include "expander/TypingStatistics.h"
#include "expander/TypingCounters.h"

#include <gtest/gtest.h>

namespace {

// Sets the four counters these texts read and leaves the rest at their defaults.
TypingCounters Counts(int typed, float seconds, int saved, int expansions) {
    TypingCounters counters;
    counters.TypedCount = typed;
    counters.TypingSeconds = seconds;
    counters.SavedCount = saved;
    counters.ExpansionCount = expansions;
    return counters;
}

TEST(TypingStatistics, SpeedsAndEffortSaved) {
    // 600 characters in 120 seconds, at five characters a word, is 120 words in 2 minutes: 60 wpm.
    // Adding 150 saved gives 750 produced, or 75 wpm. The effort saved is 150 of 750, or 20%.
    EXPECT_EQ(TypingStatistics::StatsText(Counts(600, 120, 150, 40), true),
              QStringLiteral(" this session:\r\n\r\nYour typing speed is: 60 wpm\r\n"
                             "Typing speed with Zadeduza: 75 wpm\r\nCharacters produced: 750\r\n"
                             "Characters typed in: 600\r\nKeystrokes saved: 150\r\nEffort saved: 20%\r\n"
                             "Expansions: 40"));
}

TEST(TypingStatistics, UnknownBeforeTheSecondKeystroke) {
    // A single keystroke in 0.2 seconds leaves both speeds Unknown, but the effort saved is 0 of
    // 1, so 0%.
    EXPECT_EQ(
        TypingStatistics::StatsText(Counts(1, 0.2f, 0, 0), true),
        QStringLiteral(" this session:\r\n\r\nYour typing speed is: Unknown\r\n"
                       "Typing speed with Zadeduza: Unknown\r\nCharacters produced: 1\r\n"
                       "Characters typed in: 1\r\nKeystrokes saved: 0\r\nEffort saved: 0%\r\nExpansions: 0"));
    // With nothing produced, the effort percentage has no base and reads Unknown.
    EXPECT_TRUE(TypingStatistics::StatsText(Counts(0, 0, 0, 0), true).contains(u"Effort saved: Unknown"));
}

TEST(TypingStatistics, ExpanderOffShowsTheSpeedOnly) {
    // With the expander off, only the speed line is shown, followed by the session's activated
    // list.
    EXPECT_EQ(TypingStatistics::StatsText(Counts(600, 120, 150, 40), false, QStringLiteral("ab\tabout\r\n")),
              QStringLiteral(" this session:\r\n\r\nYour typing speed is: 60 wpm\r\n"
                             "\r\n\r\nShort forms activated:\r\nab\tabout\r\n"));
}

TEST(TypingStatistics, BoxCountsTheDatabase) {
    std::array<QString, 26> groups;
    groups[0] = QStringLiteral("\r\nab\tabout\u00B7\r\nac\tacross\r\nal\talso\u00B0");
    groups[1] = QStringLiteral("\r\nb\tbe\u00B7");
    EXPECT_TRUE(TypingStatistics::StatisticsBoxText(Counts(0, 0, 0, 0), true, groups)
                    .endsWith(QStringLiteral(
                        "Expansions: 0\r\n\r\nTotal number of short forms in Zadeduza: 4\r\n"
                        "Number of Activated short forms: 2\r\nNumber of Added short forms: 1\r\n"
                        "Size of personal vocabulary: 3")));
}

TEST(TypingClock, APauseCountsAsTheIntervalBeforeIt) {
    TypingCounters counters;
    // The first keystroke counts 0.2 seconds. The next intervals are 0.3 each. The 60-second pause
    // is counted as the 0.3 interval before it, so the total is 1.4.
    for (const double at : {100.0, 100.3, 100.6, 160.6, 160.9}) {
        counters.CountKeystroke(at);
    }
    // 0.2 for the first, 0.3 each after, and the minute's pause as 0.3.
    EXPECT_NEAR(counters.TypingSeconds, 0.2 + 4 * 0.3, 1e-4);
}

} // namespace

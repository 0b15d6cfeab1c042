// The look-ahead list: what the display box shows after the idle passes that follow a letter.
#include "expander/LookAhead.h"

#include <gtest/gtest.h>

namespace {

// Group a, in the order of its short forms.
const QString GroupA = QStringLiteral("\r\na\ta¡an"
                                      "\r\nab\tabout"
                                      "\r\nabc\tabc¡¡¡alphabet\u00B7"
                                      "\r\nabd\tabd¡¡¡abdomen"
                                      "\r\nabdo\tabdo¡¡¡¡abdominal"
                                      "\r\nabdom\tabdom¡¡¡¡¡abdomen`line\u00B0"
                                      "\r\nabt\tabt¡¡¡about"
                                      "\r\nac\tacross"
                                      "\r\nal\talso");

// The display box's text once the list has ended.
QString ListFor(const QString& typed, int level, int* passes = nullptr) {
    LookAhead lookAhead;
    lookAhead.Restart();
    QString shown;
    int count = 0;
    while (lookAhead.Running() && count < 1000) {
        if (auto text = lookAhead.Advance({GroupA, typed, level, false})) {
            shown = *text;
        }
        ++count;
    }
    if (passes) {
        *passes = count;
    }
    return shown;
}

struct ListCase {
    const char* Typed;
    int Level;
    const char* Shows;
};

class LookAheadList : public ::testing::TestWithParam<ListCase> {};

TEST_P(LookAheadList, ListsTheLongerShortFormsTheLevelAllows) {
    const ListCase& c = GetParam();
    EXPECT_EQ(ListFor(QString::fromUtf8(c.Typed), c.Level).toStdString(), c.Shows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookAheadList,
    ::testing::Values(
        // One letter longer in the order of the letter, then two or more longer in the group's order;
        // the one-letter-longer ones are not listed twice.
        ListCase{"ab", 9,
                 "abc\talphabet\u00B7\r\nabd\tabdomen\r\nabt\tabout\r\n"
                 "\r\nabdo\tabdominal\r\nabdom\tabdomen\r\n\tline\u00B0"},
        // A one-letter word gets the first phase only.
        ListCase{"a", 9, "ab\tabout\r\nac\tacross\r\nal\talso"},
        // Below the level only marked entries, and at levels 0 and 1 without the activated marker.
        ListCase{"ab", 2, "abc\talphabet\u00B7\r\n\r\nabdom\tabdomen\r\n\tline\u00B0"},
        ListCase{"ab", 1, "abc\talphabet\r\n\r\nabdom\tabdomen\r\n\tline\u00B0"},
        // Short words are listed in full up to the level.
        ListCase{"ab", 4,
                 "abc\talphabet\u00B7\r\nabd\tabdomen\r\nabt\tabout\r\n"
                 "\r\nabdo\tabdominal\r\nabdom\tabdomen\r\n\tline\u00B0"},
        // Nothing usable and unmarked: nothing listed.
        ListCase{"a", 0, ""},
        // The list ends with the group: no "..." is left.
        ListCase{"abdo", 9, "abdom\tabdomen\r\n\tline\u00B0\r\n"}));

TEST(LookAhead, StartsOneIdlePassAfterTheLetterAndShowsMoreToCome) {
    LookAhead lookAhead;
    lookAhead.Restart();
    const QString typed = QStringLiteral("ab");
    EXPECT_FALSE(lookAhead.Advance({GroupA, typed, 9, false}).has_value());
    // Letters a to g: abc and abd, and more may follow.
    EXPECT_EQ(lookAhead.Advance({GroupA, typed, 9, false}).value_or("none"),
              QStringLiteral("abc\talphabet\u00B7\r\nabd\tabdomen\r\n..."));
}

TEST(LookAhead, AWordEndStopsIt) {
    LookAhead lookAhead;
    lookAhead.Restart();
    lookAhead.Stop();
    EXPECT_FALSE(lookAhead.Running());
    EXPECT_FALSE(lookAhead.Advance({GroupA, QStringLiteral("ab"), 9, false}).has_value());
}

TEST(LookAhead, LowerCaseWhileCapsLockIsOn) {
    EXPECT_EQ(LookAhead::DisplayForm(QStringLiteral("nz\tnz¡¡New Zealand"), 9, true),
              QStringLiteral("nz\tnew zealand"));
}

} // namespace

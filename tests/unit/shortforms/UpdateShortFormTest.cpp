/*
 * Drives UpdateShortForm, the single store path for short forms, over a small loaded database and
 * checks the letter group it leaves behind. StoreTest covers single edits made by hand:
 * normalising input, inserting in order, replacing, deleting, and the refusals with their
 * messages. CountTest covers entries coming from lists, where problems add to the database's three
 * counters instead of giving a message. The cases show that each group also holds a one-letter
 * entry such as "q" for "qqq", and that this entry alone cannot be deleted.
 */
#include "DatabaseTestText.h"

#include "shortforms/ShortFormStore.h"

#include <gtest/gtest.h>

namespace {

// Group a as loaded: "a", "ab", "abd" (added), "ac" (activated).
const QStringList Base =
    EveryLetter({"ab\tabout", "abd\tabd\u00A1\u00A1\u00A1abdomen\u00B0", "ac\taccount\u00B7"});
// Text of group a after loading Base, used as the expected group whenever a case must leave it as
// it was.
const QString GroupA =
    QString("\r\na\taaa\r\nab\tabout\r\nabd\tabd\u00A1\u00A1\u00A1abdomen\u00B0\r\nac\taccount\u00B7");

// One single-entry edit and what must follow from it: the edited letter's whole group and the
// message given.
struct StoreCase {
    const char* Name;
    StoreMode Mode;
    QString ShortForm;
    QString Expansion;
    QChar Letter;
    QString Group; // the letter's group afterwards
    QString Message;
};

class StoreTest : public ::testing::TestWithParam<StoreCase> {};

// Each case starts from a fresh database, so cases never see each other's edits, and the empty
// expected expansion marks a single edit rather than a list entry.
TEST_P(StoreTest, StoresAsDescribed) {
    const StoreCase& c = GetParam();
    ShortFormDatabase database = LoadedDatabase(Base);
    const QString before = database.Group(c.Letter);
    const StoreOutcome outcome = UpdateShortForm(database, c.Mode, QString(), c.ShortForm, c.Expansion);
    EXPECT_EQ(database.Group(c.Letter), c.Group);
    EXPECT_EQ(outcome.Message, c.Message);
    // Changed must be true exactly when the group's text differs, and the database's own changed
    // flag must agree with it.
    EXPECT_EQ(outcome.Changed, c.Group != before);
    EXPECT_EQ(database.DatabaseChanged, outcome.Changed);
}

// Two ¡ marks, one for each letter of a two-letter short form whose expansion does not begin with
// it, as in "th" stored as "th¡¡The".
const QString Mark2 = QString(2, QChar(0x00A1));

// Worked through: "  BC " and " because  " are trimmed and lower-cased to "bc", which is stored as
// "bc¡¡because"; CR LF and LF become ` and a tab becomes ///; an empty expansion, a lone marker or
// a leading control character deletes the entry; "q", the group's only entry, is kept with
// LastEntry even in mode U; a blank short form changes nothing and gives no message.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, StoreTest,
    ::testing::Values(
        StoreCase{"case differs", StoreMode::N, "th", "The", u't', "\r\nt\tttt\r\nth\tth" + Mark2 + "The",
                  ""},
        StoreCase{"begins with it", StoreMode::N, "th", "the", u't', "\r\nt\tttt\r\nth\tthe", ""},
        StoreCase{"one mark a letter", StoreMode::N, "d", "and", u'd', "\r\nd\td\u00A1and", ""},
        StoreCase{"trimmed and lower-cased", StoreMode::N, "  BC ", " because  ", u'b',
                  "\r\nb\tbbb\r\nbc\tbc" + Mark2 + "because", ""},
        StoreCase{"inserted in order", StoreMode::U, "abc", "abc thing", u'a',
                  "\r\na\taaa\r\nab\tabout\r\nabc\tabc "
                  "thing\r\nabd\tabd\u00A1\u00A1\u00A1abdomen\u00B0\r\nac\taccount\u00B7",
                  ""},
        StoreCase{"inserted at the end", StoreMode::B, "azz", "azzz", u'a', GroupA + "\r\nazz\tazzz", ""},
        StoreCase{"replaced in place", StoreMode::N, "ab", "above\u00B0", u'a',
                  QString(GroupA).replace("about", "above\u00B0"), ""},
        StoreCase{"line breaks and tabs become marks", StoreMode::N, "yo", "Hi\r\nyou\tthere\nnow", u'y',
                  "\r\ny\tyyy\r\nyo\tyo" + Mark2 + "Hi`you///there`now", ""},
        StoreCase{"deleted", StoreMode::N, "abd", "", u'a', "\r\na\taaa\r\nab\tabout\r\nac\taccount\u00B7",
                  ""},
        StoreCase{"a lone marker deletes cleanly", StoreMode::U, "ab", "\u00B7", u'a',
                  "\r\na\taaa\r\nabd\tabd\u00A1\u00A1\u00A1abdomen\u00B0\r\nac\taccount\u00B7", ""},
        StoreCase{"a control character first deletes", StoreMode::N, "ac", "\x01x", u'a',
                  "\r\na\taaa\r\nab\tabout\r\nabd\tabd\u00A1\u00A1\u00A1abdomen\u00B0", ""},
        StoreCase{"digits", StoreMode::N, "ab2", "about", u'a', GroupA, StoreMessages::InvalidShortForm},
        StoreCase{"same as the expansion", StoreMode::N, "ab", "ab\u00B0", u'a', GroupA,
                  StoreMessages::SameAsExpansion},
        StoreCase{"new without expansion", StoreMode::N, "abx", "  ", u'a', GroupA,
                  StoreMessages::NoExpansion},
        StoreCase{"last entry of a group", StoreMode::N, "q", "", u'q', "\r\nq\tqqq",
                  StoreMessages::LastEntry},
        StoreCase{"last entry, silent mode", StoreMode::U, "q", "", u'q', "\r\nq\tqqq",
                  StoreMessages::LastEntry},
        StoreCase{"empty short form", StoreMode::N, "   ", "about", u'a', GroupA, ""}));

// Pins the exact wording, line break included, since users see this text.
TEST(StoreMessages, AreTheProgramsTexts) {
    EXPECT_EQ(StoreMessages::LastEntry, "You can't delete the last short form in a letter group. \r\n"
                                        "To delete this item you will have to add another item first.");
}

// One list entry and how it must move each counter; Expected holds the expansion the list gives
// when an entry is being removed.
struct CountCase {
    const char* Name;
    StoreMode Mode;
    QString Expected; // the list's expansion, for removals
    QString ShortForm;
    QString Expansion;
    QString GroupA; // afterwards
    int ListResult;
    int NotThere;
    int PreviouslyAdded;
};

class CountTest : public ::testing::TestWithParam<CountCase> {};

// Counters start at 10, 20 and 30 so that each check reads a difference, and no case may produce a
// message.
TEST_P(CountTest, CountsInsteadOfReporting) {
    const CountCase& c = GetParam();
    ShortFormDatabase database = LoadedDatabase(Base);
    database.Counters = {10, 20, 30};
    const StoreOutcome outcome = UpdateShortForm(database, c.Mode, c.Expected, c.ShortForm, c.Expansion);
    EXPECT_EQ(outcome.Message, "");
    EXPECT_EQ(database.Group(u'a'), c.GroupA);
    EXPECT_EQ(database.Counters.ListResultCount - 10, c.ListResult);
    EXPECT_EQ(database.Counters.NotThereCount - 20, c.NotThere);
    EXPECT_EQ(database.Counters.PreviouslyAddedCount - 30, c.PreviouslyAdded);
}

// The added entry "abd" exactly as it appears in GroupA, for cases that replace or remove it.
const QString AbdEntry = QString("\r\nabd\tabd\u00A1\u00A1\u00A1abdomen\u00B0");

// In these cases ListResult grows by 1 when an entry is activated or kept and by 2 when the list's
// entry is refused. "abo" with "about°" finds "about" already stored, so it is inserted before
// "ac" with the activated · marker. A removal deletes an entry only when its stored expansion
// equals the list's, so "accounts" keeps "ac". Mode U ignores markers and deletes whatever "abd"
// holds.
INSTANTIATE_TEST_SUITE_P(
    Lists, CountTest,
    ::testing::Values(
        // Adding a marked list (mode "A").
        CountCase{"new", StoreMode::A, "", "ax", "axe\u00B0", GroupA + "\r\nax\taxe\u00B0", 0, 0, 0},
        CountCase{"new, expansion already there: activated", StoreMode::A, "", "abo", "about\u00B0",
                  QString(GroupA).replace("\r\nac", "\r\nabo\tabout\u00B7\r\nac"), 1, 0, 0},
        CountCase{"new, expansion there after a mark", StoreMode::A, "", "ado", "abdomen\u00B0",
                  GroupA + "\r\nado\tado\u00A1\u00A1\u00A1abdomen\u00B7", 1, 0, 0},
        CountCase{"present, other expansion: not added", StoreMode::A, "", "ab", "abacus\u00B7", GroupA, 2, 0,
                  0},
        CountCase{"present with its expansion: activated", StoreMode::A, "", "ab", "about\u00B0",
                  QString(GroupA).replace("about", "about\u00B7"), 1, 0, 0},
        CountCase{"added entry with the expansion", StoreMode::A, "", "abd", "abdomen\u00B7", GroupA, 2, 0,
                  1},
        CountCase{"invalid short form", StoreMode::A, "", "a-b", "x\u00B7", GroupA, 2, 0, 0},
        CountCase{"same as the expansion", StoreMode::A, "", "ab", "ab\u00B7", GroupA, 2, 0, 0},
        // Removing a marked list (mode "A").
        CountCase{"removed", StoreMode::A, "account", "ac", "",
                  QString(GroupA).remove("\r\nac\taccount\u00B7"), 0, 0, 0},
        CountCase{"unmarked entry removed", StoreMode::A, "about", "ab", "",
                  QString(GroupA).remove("\r\nab\tabout"), 0, 0, 0},
        CountCase{"edited entry kept", StoreMode::A, "accounts", "ac", "", GroupA, 1, 0, 0},
        CountCase{"added entry kept", StoreMode::A, "abdomen", "abd", "", GroupA, 1, 0, 0},
        CountCase{"not there", StoreMode::A, "axe", "ax", "", GroupA, 0, 1, 0},
        CountCase{"invalid, removing", StoreMode::A, "axe", "a1", "", GroupA, 1, 0, 0},
        // Unmarked lists (mode "U").
        CountCase{"new plain", StoreMode::U, "", "ax", "axe", GroupA + "\r\nax\taxe", 0, 0, 0},
        CountCase{"replaced plain", StoreMode::U, "", "abd", "abdominal",
                  QString(GroupA).replace(AbdEntry, "\r\nabd\tabdominal"), 0, 0, 0},
        CountCase{"deleted whatever it holds", StoreMode::U, "x", "abd", "", QString(GroupA).remove(AbdEntry),
                  0, 0, 0},
        CountCase{"not there, plain", StoreMode::U, "x", "ax", "", GroupA, 0, 1, 0}));

} // namespace

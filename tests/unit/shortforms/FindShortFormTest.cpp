/*
 * Tests of lookups in a ShortFormDatabase loaded from Entries. FindShortForm searches one letter
 * group for a whole short form. It gives the part of the stored expansion after the typed short
 * form, any end marker kept apart from that text, and the start and end of the entry in the group.
 * MarkActivated takes such an end position and inserts the · marker there, which a later lookup
 * reports as the marker.
 */
#include "DatabaseTestText.h"

#include "shortforms/ShortFormDatabase.h"

#include <gtest/gtest.h>

namespace {

// EveryLetter adds the one-letter entries and sorts them, so group a runs a, ab, abt, ac, ad.
const QStringList Entries = EveryLetter({
    "ab\tabout",
    "abt\tabt\u00A1\u00A1\u00A1about",
    "ac\taccount\u00B7",
    "ad\tad\u00A1\u00A1added\u00B0",
    "bc\tbc\u00A1\u00A1because",
    "d\td\u00A1and",
    "th\tth\u00A1\u00A1The",
    "zz\tzz\u00A1\u00A1last entry",
});

TEST(FindShortForm, GivesTheRemainderAndMarkerOfTheEntry) {
    const ShortFormDatabase database = LoadedDatabase(Entries);
    const struct {
        QString Word;
        QString Remainder;
        QChar Marker;
    } cases[] = {
        {"a", "aa", {}},                        // first entry, right after the settings line
        {"ab", "out", {}},                      // the expansion continues the short form
        {"abt", "\u00A1\u00A1\u00A1about", {}}, // marks erase the typed letters
        {"ac", "count", u'\u00B7'},             // a marker is not part of the remainder
        {"ad", "\u00A1\u00A1added", u'\u00B0'},
        {"d", "\u00A1and", {}},
        {"th", "\u00A1\u00A1The", {}},
        {"zz", "\u00A1\u00A1last entry", {}}, // the last entry runs to the group's end
    };
    for (const auto& c : cases) {
        // The second argument picks the group to search; here it is the word's first letter.
        const ShortFormMatch match = database.FindShortForm(c.Word, c.Word[0]);
        ASSERT_TRUE(match.Found()) << c.Word.toStdString();
        EXPECT_EQ(match.Remainder, c.Remainder) << c.Word.toStdString();
        EXPECT_EQ(match.Marker, c.Marker) << c.Word.toStdString();
    }
}

TEST(FindShortForm, GivesTheEntryBounds) {
    const ShortFormDatabase database = LoadedDatabase(Entries);
    const QString& group = database.Group(u'a');
    const ShortFormMatch match = database.FindShortForm(u"ac", u'a');
    ASSERT_TRUE(match.Found());
    // EntryStart points at the CR LF in front of the short form, and EntryEnd at the next CR LF
    // or, for the last entry, at the group's end.
    EXPECT_EQ(group.mid(*match.EntryStart, match.EntryEnd - *match.EntryStart),
              QString("\r\nac\taccount\u00B7"));
    const ShortFormMatch last = database.FindShortForm(u"zz", u'z');
    EXPECT_EQ(last.EntryEnd, database.Group(u'z').size());
}

TEST(FindShortForm, MatchesOnlyWholeShortFormsExactly) {
    const ShortFormDatabase database = LoadedDatabase(Entries);
    // The search is exact and case-sensitive: "Ab" fails, prefixes of a short form ("abo", "abou")
    // fail, the start of an expansion ("bec") fails, and the empty word fails.
    for (const char16_t* word : {u"abo", u"Ab", u"abou", u"thx", u"bec", u""}) {
        EXPECT_FALSE(database.FindShortForm(word, QStringView(word).isEmpty() ? u'a' : word[0]).Found());
    }
    EXPECT_FALSE(database.FindShortForm(u"ab", u'b').Found()); // another letter's group
    // '1' names no letter group, so nothing is found.
    EXPECT_FALSE(database.FindShortForm(u"ab", u'1').Found());
}

TEST(FindShortForm, AnEntryShorterThanItsShortFormHasNothingToType) {
    const ShortFormDatabase database = LoadedDatabase(EveryLetter({"abcd\tab", "abce\tabce more"}));
    const ShortFormMatch match = database.FindShortForm(u"abcd", u'a');
    ASSERT_TRUE(match.Found());
    // "abcd" stores only "ab", two characters shorter than the short form, and EntryEnd still
    // stops at the next entry's CR LF instead of running into "abce".
    EXPECT_EQ(match.Remainder, "");
    EXPECT_EQ(database.Group(u'a').mid(match.EntryEnd, 6), "\r\nabce");
}

TEST(MarkActivated, InsertsTheMarkerAtTheEntryEnd) {
    ShortFormDatabase database = LoadedDatabase(Entries);
    const ShortFormMatch ab = database.FindShortForm(u"ab", u'a');
    // Marking does not change the remainder or the line ends: "ab" now ends in · and still gives
    // "out", and "abt" right after it is still found.
    ASSERT_TRUE(database.MarkActivated(u'a', ab.EntryEnd));
    EXPECT_TRUE(database.DatabaseChanged);
    const ShortFormMatch marked = database.FindShortForm(u"ab", u'a');
    EXPECT_EQ(marked.Marker, u'\u00B7');
    EXPECT_EQ(marked.Remainder, "out");
    EXPECT_TRUE(database.FindShortForm(u"abt", u'a').Found());

    const ShortFormMatch last = database.FindShortForm(u"zz", u'z');
    ASSERT_TRUE(database.MarkActivated(u'z', last.EntryEnd));
    EXPECT_TRUE(database.Group(u'z').endsWith(QString("last entry\u00B7")));
}

TEST(MarkActivated, RefusesPositionsOutsideTheGroup) {
    ShortFormDatabase database = LoadedDatabase(Entries);
    const QString before = database.Group(u'a');
    // Both a position past the group's end and a negative one are refused, and so is '#', which is
    // not a letter group.
    EXPECT_FALSE(database.MarkActivated(u'a', before.size() + 1));
    EXPECT_FALSE(database.MarkActivated(u'a', -1));
    EXPECT_FALSE(database.MarkActivated(u'#', 0));
    EXPECT_EQ(database.Group(u'a'), before);
    EXPECT_FALSE(database.DatabaseChanged);
}

} // namespace

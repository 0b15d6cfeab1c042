/*
 * Tests of ConvertOldEntries, which stores again, in the current backspace-mark form, entries
 * written in an older form and returns how many it converted.
 */
#include "DatabaseTestText.h"

#include "shortforms/OldEntryConversion.h"

#include <gtest/gtest.h>

namespace {

TEST(ConvertOldEntries, ReStoresOldEntriesInTheCurrentEncoding) {
    ShortFormDatabase database = LoadedDatabase(EveryLetter({
        "abt\tabt\u00A1out",           // old: one mark erases only the "t"
        "acct\tacct\u00A1ount\u00B7",  // old, activated
        "ax\tax\u00A1\u00A1\u00A1",    // old, but would resolve to nothing
        "d\td\u00A1and",               // current
        "th\tth\u00A1\u00A1The\u00B0", // current, added
        "wd\twould",                   // no marks
    }));
    // Two entries are converted. "abt¡out" becomes "abt¡¡¡about" and "acct¡ount·" becomes
    // "acct¡¡¡¡account·", keeping its marker at the end. "ax" stays, since it would resolve to
    // nothing.
    EXPECT_EQ(ConvertOldEntries(database), 2);
    EXPECT_EQ(
        database.Group(u'a'),
        QString(
            "\r\na\taaa\r\nabt\tabt\u00A1\u00A1\u00A1about\r\nacct\tacct\u00A1\u00A1\u00A1\u00A1account\u00B7"
            "\r\nax\tax\u00A1\u00A1\u00A1"));
    EXPECT_EQ(database.Group(u'd'), QString("\r\nd\td\u00A1and"));
    EXPECT_EQ(database.Group(u't'), QString("\r\nt\tttt\r\nth\tth\u00A1\u00A1The\u00B0"));
    EXPECT_EQ(database.Group(u'w'), QString("\r\nw\twww\r\nwd\twould"));
    EXPECT_TRUE(database.DatabaseChanged);
}

TEST(ConvertOldEntries, LeavesACurrentDatabaseUntouched) {
    ShortFormDatabase database = LoadedDatabase(EveryLetter({"d\td\u00A1and", "ab\tabout"}));
    const auto before = database.LetterGroups;
    EXPECT_EQ(ConvertOldEntries(database), 0);
    EXPECT_EQ(database.LetterGroups, before);
    // With nothing converted, the database is not marked changed.
    EXPECT_FALSE(database.DatabaseChanged);
}

} // namespace

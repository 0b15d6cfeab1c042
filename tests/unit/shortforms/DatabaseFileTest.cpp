/*
 * Tests of reading and writing the short-form database. LoadDatabaseText splits text into a
 * settings line and 26 letter groups, and it refuses malformed text with a reason while leaving
 * the target database as it was. ComposeDatabaseText builds the text again, and a pass through
 * TextCodec gives back the same bytes. The fixture gives each folder test a temporary directory
 * wrapped in a ProgramFolder, where SaveDatabase writes "DOrArure.dta" and LoadDatabase reads it.
 * Only a successful save clears DatabaseChanged, and a database that failed to load cannot be
 * saved over the file it came from.
 */
#include "DatabaseTestText.h"

#include "platform/ProgramFolder.h"
#include "platform/TextCodec.h"
#include "shortforms/DatabaseFile.h"
#include "shortforms/ShortFormStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Drops every entry whose first character is in `letters`, which leaves those letter groups empty;
// "q" removes "q\tqqq".
QStringList WithoutLetters(const QString& letters) {
    QStringList entries = EveryLetter();
    entries.removeIf([&](const QString& entry) { return letters.contains(entry[0]); });
    return entries;
}

TEST(LoadDatabaseText, RefusesMalformedFilesWithAMessageSayingWhy) {
    QStringList swapped = EveryLetter();
    // EveryLetter is sorted, so swapping items 1 and 2 puts "c\tccc" before "b\tbbb".
    swapped.swapItemsAt(1, 2);
    const struct {
        const char* Name;
        QString Text;
        QString Error;
    } cases[] = {
        {"empty", "", "The database is empty."},
        {"no CR", "0 0 0 16748688", "The database has no CR LF line end after its settings line."},
        {"CR without LF", "0 0 0\ra\taaa\r\n", "The settings line of the database ends in a CR without LF."},
        {"one letter missing", DatabaseText(WithoutLetters("q")),
         "The database has no short forms for the letter q: no line begins with \"q\"."},
        {"letters missing", DatabaseText(WithoutLetters("qxz")),
         "The database has no short forms for the letters q, x, z: no line begins with them."},
        {"settings line only", DatabaseText({}),
         "The database has no short forms for the letters a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, "
         "r, "
         "s, t, u, v, w, x, y, z: no line begins with them."},
        {"text before group a", DatabaseText(QStringList{"1\tone"} + EveryLetter()),
         "The database has text between its settings line and its first short form of the letter a."},
        {"groups out of order", DatabaseText(swapped),
         "The letter groups of the database are out of order: the first short form of the letter c stands "
         "before the first of the letter b."},
    };
    for (const auto& c : cases) {
        ShortFormDatabase database;
        // A marker value in group a lets each case check that a failed load leaves the database as
        // it was.
        database.LetterGroups[0] = "\r\nab\tabout";
        const DatabaseFileOutcome outcome = LoadDatabaseText(c.Text, database);
        EXPECT_FALSE(outcome.Ok) << c.Name;
        EXPECT_EQ(outcome.Error, c.Error) << c.Name;
        EXPECT_EQ(database.LetterGroups[0], "\r\nab\tabout") << c.Name << ": a failed load changes nothing";
    }
}

TEST(LoadDatabaseText, SplitsTheSettingsLineAndTheGroups) {
    ShortFormDatabase database;
    // The load clears this flag, because a freshly read database has nothing unsaved.
    database.DatabaseChanged = true;
    const QString text =
        DatabaseText(EveryLetter({"ab\tabout", "zzaab\tzzaab\u00A1\u00A1\u00A1\u00A1\u00A12|Hi\u00B0"}),
                     "1 2  3 Me -- 00 ZadeduzaLinuxEnd1");
    ASSERT_TRUE(LoadDatabaseText(text, database).Ok);
    EXPECT_EQ(database.SettingsLine, "1 2  3 Me -- 00 ZadeduzaLinuxEnd1");
    // Each group holds its entries, each behind its own CR LF, with no CR LF at the end; the
    // settings line is kept without its line end.
    EXPECT_EQ(database.LetterGroups[0], "\r\na\taaa\r\nab\tabout");
    EXPECT_EQ(database.LetterGroups[1], "\r\nb\tbbb");
    EXPECT_EQ(database.LetterGroups[25],
              QString("\r\nz\tzzz\r\nzzaab\tzzaab\u00A1\u00A1\u00A1\u00A1\u00A12|Hi\u00B0"));
    EXPECT_FALSE(database.DatabaseChanged);
}

// A file saved by an editor that writes LF (all of it, or the lines it touched) is read as the
// CR LF file it was, and marked changed so that the next save writes CR LF again.
TEST(LoadDatabaseText, ReadsLineFeedLineEndsAsCrLf) {
    const QString crLf = DatabaseText(EveryLetter({"ab\tabout"}), "1 2 ZadeduzaLinuxEnd1");
    QString mixed = crLf;
    // Only the CR LF in front of "ab" becomes a plain LF, as when an editor touches a single line.
    mixed.replace(mixed.indexOf(QStringLiteral("\r\nab")), 2, QStringLiteral("\n"));
    QString lineFeeds = crLf;
    lineFeeds.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ShortFormDatabase expected;
    ASSERT_TRUE(LoadDatabaseText(crLf, expected).Ok);
    EXPECT_FALSE(expected.DatabaseChanged);
    for (const QString& text : {lineFeeds, mixed}) {
        ShortFormDatabase database;
        ASSERT_TRUE(LoadDatabaseText(text, database).Ok);
        EXPECT_EQ(database.SettingsLine, expected.SettingsLine);
        EXPECT_EQ(database.LetterGroups, expected.LetterGroups);
        EXPECT_TRUE(database.DatabaseChanged);
        // Both the all-LF text and the mixed text compose back into the original CR LF text.
        EXPECT_EQ(ComposeDatabaseText(database.SettingsLine, database), crLf);
    }
}

// Empty lines after the last entry (an editor's, or a hand's) end no entry: the database loads as
// without them, and what is saved from it loads the same again.
TEST(LoadDatabaseText, EmptyLinesAtTheEndAreNoEntries) {
    const QString crLf = DatabaseText(EveryLetter({"ab\tabout"}), "1 2 ZadeduzaLinuxEnd1");
    ShortFormDatabase expected;
    ASSERT_TRUE(LoadDatabaseText(crLf, expected).Ok);
    for (const QString& ending :
         {QStringLiteral("\r\n"), QStringLiteral("\r\n\r\n\r\n"), QStringLiteral("\n\n")}) {
        ShortFormDatabase database;
        ASSERT_TRUE(LoadDatabaseText(crLf + ending, database).Ok);
        EXPECT_EQ(database.LetterGroups, expected.LetterGroups);
        ShortFormDatabase again;
        // Composing and loading once more gives the same groups, so the trailing empty lines leave
        // no trace in what is saved.
        ASSERT_TRUE(LoadDatabaseText(ComposeDatabaseText(database.SettingsLine, database), again).Ok);
        EXPECT_EQ(again.LetterGroups, database.LetterGroups);
    }
}

// Files as bytes: loading and composing again without a change gives the same bytes.
TEST(LoadDatabaseText, LoadAndComposeGiveTheSameBytes) {
    const QString settings = "0 0 0 16748688 440 -1 6930 4065 11073791 1 0 0 0 0 0 0 0 0 0 0 3986939  1 0 "
                             "My Name -- 00 ZadeduzaLinuxEnd1";
    const QByteArray fixtures[] = {
        TextCodec::Encode(DatabaseText(EveryLetter(), settings)),
        // markers, backspace marks, line-break, Tab and date marks, and a character from 0x80-0x9F
        TextCodec::Encode(
            DatabaseText(EveryLetter({"ab\tabout\u00B7", "abt\tabt\u00A1\u00A1\u00A1about\u00B0",
                                      "adr\tadr\u00A1\u00A1\u00A1My "
                                      "Street`Town///x`~dt:mmmm d, yyyy~",
                                      "eur\teur\u00A1\u00A1\u00A1\u20AC \u2122"}),
                         settings)),
        // a character outside Windows-1252: the file is UTF-8 behind the mark
        TextCodec::Encode(
            DatabaseText(EveryLetter({"da\tda\u00A1\u00A1\u0434\u0430 \u2192 yes\u00B7"}), settings)),
        // an empty settings line
        TextCodec::Encode(DatabaseText(EveryLetter(), "")),
    };
    // The third fixture holds a character outside Windows-1252, so its bytes start with the UTF-8
    // byte order mark.
    EXPECT_TRUE(fixtures[2].startsWith("\xEF\xBB\xBF"));
    for (const QByteArray& bytes : fixtures) {
        ShortFormDatabase database;
        ASSERT_TRUE(LoadDatabaseText(TextCodec::Decode(bytes), database).Ok);
        // The bytes are compared, not the text, so a change of encoding or line end would show up
        // here.
        EXPECT_EQ(TextCodec::Encode(ComposeDatabaseText(database.SettingsLine, database)), bytes);
    }
}

class DatabaseFolderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Members are built in the order they are declared, so `dir` already has its path when
    // `folder` is built from it.
    ProgramFolder folder{dir.path()};
};

TEST_F(DatabaseFolderTest, SavingWritesAPrivateFileAndClearsTheChangedFlag) {
    ShortFormDatabase database = LoadedDatabase(EveryLetter());
    // Storing a new entry marks the database changed, which gives the save something to clear.
    ASSERT_TRUE(UpdateShortForm(database, StoreMode::N, {}, "ab", "about").Changed);
    ASSERT_TRUE(database.DatabaseChanged);

    const DatabaseFileOutcome saved = SaveDatabase(database, "new settings", folder);
    ASSERT_TRUE(saved.Ok) << saved.Error.toStdString();
    EXPECT_FALSE(database.DatabaseChanged);
    EXPECT_EQ(database.SettingsLine, "new settings");
    EXPECT_EQ(*folder.ReadBytes("DOrArure.dta"),
              TextCodec::Encode(DatabaseText(EveryLetter({"ab\tabout"}), "new settings")));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.FilePath("DOrArure.dta")).constData(), &status), 0);
    // Only the owner may read and write the saved file.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    ShortFormDatabase reloaded;
    ASSERT_TRUE(LoadDatabase(folder, reloaded).Ok);
    EXPECT_EQ(reloaded.LetterGroups, database.LetterGroups);
}

TEST_F(DatabaseFolderTest, AFailedSaveSaysSoAndKeepsTheChangedFlag) {
    ShortFormDatabase database = LoadedDatabase(EveryLetter());
    database.DatabaseChanged = true;
    // This folder's directory was never created, so the write fails.
    ProgramFolder missing(dir.path() + "/missing");
    const DatabaseFileOutcome outcome = SaveDatabase(database, "s", missing);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_TRUE(outcome.Error.startsWith("The short forms were not saved. Could not write"));
    EXPECT_TRUE(database.DatabaseChanged);
}

TEST_F(DatabaseFolderTest, ADatabaseThatFailedToLoadIsNeverWrittenOverTheFile) {
    const QByteArray damaged = TextCodec::Encode(DatabaseText(WithoutLetters("k")));
    ASSERT_TRUE(folder.WriteBytes("DOrArure.dta", damaged));
    ShortFormDatabase database;
    const DatabaseFileOutcome loaded = LoadDatabase(folder, database);
    EXPECT_FALSE(loaded.Ok);
    EXPECT_EQ(loaded.Error, "The short-form database \"" + folder.FilePath("DOrArure.dta") +
                                "\" is damaged: The database has no short forms for the letter k: no line "
                                "begins with \"k\".");
    // The failed load left every group empty, so the save is refused on group a, and the damaged
    // bytes on disk stay as they were.
    const DatabaseFileOutcome saved = SaveDatabase(database, "s", folder);
    EXPECT_FALSE(saved.Ok);
    EXPECT_EQ(saved.Error, "The short forms were not saved. The letter group a has no short forms.");
    EXPECT_EQ(*folder.ReadBytes("DOrArure.dta"), damaged);
}

TEST_F(DatabaseFolderTest, AMissingFileIsReported) {
    ShortFormDatabase database;
    const DatabaseFileOutcome loaded = LoadDatabase(folder, database);
    EXPECT_FALSE(loaded.Ok);
    EXPECT_EQ(loaded.Error,
              "The short-form database \"" + folder.FilePath("DOrArure.dta") + "\" cannot be read.");
}

} // namespace

/*
 * Checks the data files shipped with the program rather than test text. The fixture loads the
 * database from the data folder before each test and stops that test if loading fails. The tests
 * then check that composing the loaded settings line and letter groups and encoding them gives
 * back the file byte for byte, that every entry keeps the current one-line form in strict order,
 * that ConvertOldEntries reports 0 for it, and that a few everyday short forms can be found.
 */
#include "platform/ProgramFolder.h"
#include "platform/TextCodec.h"
#include "shortforms/DatabaseFile.h"
#include "shortforms/OldEntryConversion.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class ShippedDatabaseTest : public ::testing::Test {
protected:
    // ZADEDUZA_DATA_DIR is set by the build to the folder that holds the shipped data, so these
    // tests read the real files.
    ProgramFolder folder{ZADEDUZA_DATA_DIR};
    ShortFormDatabase database;

    void SetUp() override {
        const DatabaseFileOutcome loaded = LoadDatabase(folder, database);
        ASSERT_TRUE(loaded.Ok) << loaded.Error.toStdString();
    }
};

TEST_F(ShippedDatabaseTest, LoadsAndComposesToTheSameBytes) {
    EXPECT_EQ(database.SettingsLine,
              "0 0 0 16748688 440  6930 4065 11073791 1 1 0 0 0 0 40 0 0 1 2 3986939  1 0 "
              "Zadeduza -- 00 ZadeduzaLinuxEnd1");
    const QByteArray bytes = *folder.ReadBytes(DatabaseFileName);
    // The file must not begin with this three-byte prefix, so the byte-for-byte check below
    // compares content only.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(TextCodec::Encode(ComposeDatabaseText(database.SettingsLine, database)), bytes);
}

TEST_F(ShippedDatabaseTest, EveryEntryIsInTheCurrentFormAndOrder) {
    // An entry is lower-case letters, a tab, the stored text, then at most one trailing · or °
    // marker, which the lazy capture leaves out of group 2.
    const QRegularExpression entryForm(QString("^([a-z]+)\t([^\t\r\n]+?)[\u00B7\u00B0]?$"));
    for (int index = 0; index < LetterCount; ++index) {
        // Each group's first piece, before its first line break, is no entry, so only the pieces
        // after it are checked.
        const QStringList lines = database.LetterGroups[index].split("\r\n").mid(1);
        EXPECT_GE(lines.size(), 5) << "letter " << char('a' + index);
        QString previous;
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = entryForm.match(line);
            ASSERT_TRUE(match.hasMatch()) << line.toStdString();
            const QString shortForm = match.captured(1);
            const QString stored = match.captured(2);
            EXPECT_EQ(shortForm[0], QChar(u'a' + index)) << line.toStdString();
            // Strictly increasing short forms keep each group sorted and free of duplicates, which
            // lookups within a letter group can depend on.
            EXPECT_LT(previous, shortForm);
            EXPECT_TRUE(stored.startsWith(shortForm)) << line.toStdString();
            // When the stored text holds ¡ marks, exactly one per letter must follow the short
            // form, for example "acrs" stored as "acrs¡¡¡¡across".
            const QString marks = stored.mid(shortForm.size(), shortForm.size());
            EXPECT_TRUE(!stored.contains(u'\u00A1') || marks == QString(shortForm.size(), u'\u00A1'))
                << line.toStdString();
            previous = shortForm;
        }
    }
    EXPECT_EQ(ConvertOldEntries(database), 0);
}

TEST_F(ShippedDatabaseTest, CommonShortFormsAreThere) {
    const struct {
        const char16_t* Word;
        QString Remainder;
    } cases[] = {{u"acrs", "\u00A1\u00A1\u00A1\u00A1across"},  {u"abt", "\u00A1\u00A1\u00A1about"},
                 {u"wld", "\u00A1\u00A1\u00A1would"},          {u"tht", "\u00A1\u00A1\u00A1that"},
                 {u"rgds", "\u00A1\u00A1\u00A1\u00A1Regards"}, {u"zro", "\u00A1\u00A1\u00A1zero"}};
    for (const auto& c : cases) {
        // The remainder is the stored text after the short form, so "abt" gives "¡¡¡about", with
        // its three marks and no short form.
        const ShortFormMatch match = database.FindShortForm(c.Word, c.Word[0]);
        ASSERT_TRUE(match.Found());
        EXPECT_EQ(match.Remainder, c.Remainder);
    }
}

} // namespace

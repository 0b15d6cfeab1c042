/*
 * Tests of pick-list entries, stored in letter group z, and of symbol entries in group x. NextKey
 * picks a free z key, and StoredExpansion turns a list number and a text into the expansion stored
 * under it. ListLines gives one list's entries with key, display text and typed text, and
 * SymbolLines does the same for symbols. StoredAndReadBack sends the entries through
 * ComposeDatabaseText, TextCodec and LoadDatabaseText, so each text is checked as it comes back
 * from the file.
 */
#include "DatabaseTestText.h"

#include "platform/TextCodec.h"
#include "shortforms/DatabaseFile.h"
#include "shortforms/EntryText.h"
#include "shortforms/PickListEntries.h"
#include "shortforms/ShortFormStore.h"

#include <gtest/gtest.h>

namespace {

using PickListEntries::Line;

// A fixed moment, so that date codes in entries give a known year.
const QDateTime Noon(QDate(2026, 12, 11), QTime(12, 0));

// Every character of Windows-1252, from code 0 to 255.
QString AllWindows1252Characters() {
    QByteArray bytes;
    for (int code = 0; code < 256; ++code) {
        bytes += static_cast<char>(code);
    }
    return TextCodec::Decode(bytes);
}

// Adds each text to list 2 as the pick lists do, writes the database file's bytes and reads them back.
ShortFormDatabase StoredAndReadBack(const QStringList& texts) {
    ShortFormDatabase database = LoadedDatabase(EveryLetter());
    for (const QString& text : texts) {
        // Each key comes from group z as it is after the previous store, so the texts get zzaaa,
        // zzaab and so on, in order.
        const QString key = PickListEntries::NextKey(database.Group(u'z'));
        const StoreOutcome outcome =
            UpdateShortForm(database, StoreMode::N, {}, key, PickListEntries::StoredExpansion(u'2', text));
        EXPECT_TRUE(outcome.Changed) << outcome.Message.toStdString();
    }
    const QByteArray file = TextCodec::Encode(ComposeDatabaseText(database.SettingsLine, database));
    ShortFormDatabase readBack;
    EXPECT_TRUE(LoadDatabaseText(TextCodec::Decode(file), readBack).Ok);
    return readBack;
}

TEST(PickListEntryText, EveryTextComesBackExactlyThroughTheDatabaseFile) {
    const QString every = AllWindows1252Characters();
    QStringList texts{every};
    // Each character is tried alone and between "a" and "b", so that characters used as marks or
    // line ends are tested at a text's edges and in its middle.
    for (const QChar character : every) {
        texts << QString(character) << QStringLiteral("a") + character + QStringLiteral("b");
    }
    texts << QStringLiteral("Hello\r\nWorld") << QStringLiteral("a\tb") << QStringLiteral("//\t/")
          << QStringLiteral("/\t") << QStringLiteral("a////b") << QStringLiteral("`~dt:yyyy~")
          << QStringLiteral("\r\n~dt:yyyy~") << QStringLiteral("¡¡¡") << QStringLiteral("¤A1¤")
          << QStringLiteral("ends with a marker°") << QStringLiteral("·") << QStringLiteral(" leading space")
          << QStringLiteral("{'Test}{g1}ab{N1}{W4}{X4}{x2}{a7}{Y1}{y0}{z3}{Ml}{W1}{^c}{B3}{%+}{T1}{%-}")
          << QStringLiteral("http://example.org/a//b") << QStringLiteral("\r\n\r\n");
    const ShortFormDatabase database = StoredAndReadBack(texts);
    const std::vector<Line> lines = PickListEntries::ListLines(database, u'2', Noon);
    // One line comes back for each text, in the order the texts were stored.
    ASSERT_EQ(lines.size(), static_cast<size_t>(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // A CR or an LF alone is a line break as well, kept as CR LF, the one every line break types.
        QString expected = texts[i];
        // Both steps together make every line break CR LF: "a\rb" and "a\nb" both become "a\r\nb",
        // while "\r\n\r\n" stays as it is.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        expected.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        EXPECT_EQ(lines[i].Run, expected) << "text " << i << ": " << texts[i].toStdString();
    }
}

TEST(PickListEntryText, TwoLinesAreStoredWithTheLineBreakMarkBehindTheKeyAndFiveBackspaceMarks) {
    const ShortFormDatabase database = StoredAndReadBack({QStringLiteral("Hello\r\nWorld")});
    // Five backspace marks erase the key "zzaaa", "2|" names list 2, the back-quote stands for the
    // line break, and ° ends the entry.
    EXPECT_TRUE(database.Group(u'z').endsWith(QStringLiteral("\r\nzzaaa\tzzaaa¡¡¡¡¡2|Hello`World°")));
    const std::vector<Line> lines = PickListEntries::ListLines(database, u'2', Noon);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Key, QStringLiteral("zzaaa"));
    EXPECT_EQ(lines[0].Display, QStringLiteral("Hello`World"));
    EXPECT_EQ(lines[0].Run, QStringLiteral("Hello\r\nWorld"));
    // An entry of list 2 does not show up in list 1.
    EXPECT_TRUE(PickListEntries::ListLines(database, u'1', Noon).empty());
}

TEST(PickListEntryText, OlderEntriesKeepTheirMarksAndCodes) {
    const struct {
        QString Stored;
        QString Run;
        QString Display;
    } cases[] = {
        {QStringLiteral("a///b"), QStringLiteral("a\tb"), QStringLiteral("a///b")},
        {QStringLiteral("a`b"), QStringLiteral("a\r\nb"), QStringLiteral("a`b")},
        {QStringLiteral("`~dt:yyyy~!"), QStringLiteral("2026!"), QStringLiteral("2026!")},
        {QStringLiteral("`~abc~"), QStringLiteral("abc"), QStringLiteral("#")},
        {QStringLiteral("http://x"), QStringLiteral("http://x"), QStringLiteral("http://x")},
        {QStringLiteral("price ¤5"), QStringLiteral("price ¤5"), QStringLiteral("price ¤5")},
    };
    // Decoded with no Reading, the marks are typed as Tab and CR LF; with this display Reading,
    // "///" and "`" stay as they are.
    const EntryText::Reading display{MarkMode::Display, QStringLiteral("`"), QStringLiteral("///")};
    for (const auto& c : cases) {
        EXPECT_EQ(EntryText::Decode(c.Stored, {}, Noon), c.Run) << c.Stored.toStdString();
        EXPECT_EQ(EntryText::Decode(c.Stored, display, Noon), c.Display) << c.Stored.toStdString();
    }
}

TEST(PickListEntries, ListOneAlsoShowsTheUsersOwnLongShortForms) {
    const ShortFormDatabase database = LoadedDatabase(EveryLetter({
        QStringLiteral("twelve\ttwelve¡¡¡¡¡¡Twelve chars°"), // 12 characters: shown
        QStringLiteral("eleven\televen¡¡¡¡¡¡Eleven char°"),  // 11 characters: not shown
        QStringLiteral("notadded\tnotadded¡¡¡¡¡¡¡¡Not added by the user"),
        QStringLiteral("zzaaa\tzzaaa¡¡¡¡¡1|First entry°"),
        QStringLiteral("zzaab\tzzaab¡¡¡¡¡3|Another list°"),
    }));
    std::vector<QString> keys;
    for (const Line& line : PickListEntries::ListLines(database, u'1', Noon)) {
        keys.push_back(line.Key);
    }
    // Besides the list-1 pick entry, only "twelve" is shown: "notadded" has no ° at the end, and
    // the list-3 entry appears in list 3 alone.
    EXPECT_EQ(keys, (std::vector<QString>{QStringLiteral("twelve"), QStringLiteral("zzaaa")}));
    ASSERT_EQ(PickListEntries::ListLines(database, u'3', Noon).size(), 1u);
    EXPECT_TRUE(PickListEntries::ListLines(database, u'2', Noon).empty());
}

TEST(PickListEntries, SymbolsAreTheFirstFortyXxShortFormsShownTwiceWhenShort) {
    QStringList entries{QStringLiteral("xa\txa¡¡not a symbol"),
                        QStringLiteral("xxlong\txxlong¡¡¡¡¡¡12345678·")};
    for (int i = 0; i < 45; ++i) {
        // Zero-padded keys xxs00 to xxs44 sort in number order. With "xxlong" that gives 46
        // entries starting with "xx", more than the list holds, while "xa" is not a symbol at all.
        entries << QStringLiteral("xxs%1\txxs%1¡¡¡¡¡§").arg(i, 2, 10, QLatin1Char('0'));
    }
    const std::vector<Line> lines = PickListEntries::SymbolLines(LoadedDatabase(EveryLetter(entries)), Noon);
    ASSERT_EQ(lines.size(), static_cast<size_t>(PickListEntries::SymbolCapacity));
    // "xxlong" sorts before "xxs00", so it comes first, and its 8-character text is shown once.
    EXPECT_EQ(lines[0].Key, QStringLiteral("xxlong"));
    EXPECT_EQ(lines[0].Display, QStringLiteral("12345678"));
    EXPECT_EQ(lines[0].Run, QStringLiteral("12345678"));
    // The short symbol is shown as "§", Tab, Tab, "§" but types a single "§".
    EXPECT_EQ(lines[1].Display, QStringLiteral("§\t\t§"));
    EXPECT_EQ(lines[1].Run, QStringLiteral("§"));
}

TEST(PickListEntries, TheSymbolAtTheEndOfGroupXHasItsWholeText) {
    const std::vector<Line> lines = PickListEntries::SymbolLines(
        LoadedDatabase(EveryLetter({QStringLiteral("xxz\txxz¡¡¡The last one")})), Noon);
    ASSERT_EQ(lines.size(), 1u);
    // The last entry of group x has no CR LF after it, yet its whole text is typed.
    EXPECT_EQ(lines[0].Run, QStringLiteral("The last one"));
}

TEST(PickListKeys, NewKeysFollowTheLastAndSkipKeysTaken) {
    const struct {
        QString GroupZ;
        QString Key;
    } cases[] = {
        {QStringLiteral("\r\nz\tzzz"), QStringLiteral("zzaaa")},
        {QStringLiteral("\r\nz\tzzz\r\nzzaaz\tzzaaz¡¡¡¡¡1|x°"), QStringLiteral("zzaba")},
        {QStringLiteral("\r\nz\tzzz\r\nzzazz\tzzazz¡¡¡¡¡1|x°"), QStringLiteral("zzbaa")},
        {QStringLiteral("\r\nz\tzzz\r\nzzzzz\tzzzzz¡¡¡¡¡1|x°"), QStringLiteral("zzaaa")},
        {QStringLiteral("\r\nz\tzzz\r\nzzaaa\tzzaaa¡¡¡¡¡1|x°\r\nzebra\tzebra"), QStringLiteral("zzaab")},
        // The last entry is zzaab: zzaac would come next, but it is taken.
        {QStringLiteral("\r\nz\tzzz\r\nzzaac\tzzaac¡¡¡¡¡1|x°\r\nzzaab\tzzaab¡¡¡¡¡1|x°"),
         QStringLiteral("zzaad")},
    };
    for (const auto& c : cases) {
        // The last zz key is counted up from its last letter with carry: zzaaz gives zzaba, zzazz
        // gives zzbaa, and zzzzz wraps round to zzaaa. "zebra" is not taken as a key, and a taken
        // key such as zzaac is skipped.
        EXPECT_EQ(PickListEntries::NextKey(c.GroupZ), c.Key) << c.GroupZ.toStdString();
    }
}

} // namespace

// A long custom list tells its progress every 100 lines.
#include "DatabaseTestText.h"

#include "shortforms/CustomList.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CustomListRun, ALongListTellsItsProgressEvery100Lines) {
    ShortFormDatabase database = LoadedDatabase(EveryLetter());
    // The first line heads the list; the 250 entry lines follow it, and only those count in
    // result.Lines.
    QString list = QStringLiteral("AddedWX\r\n");
    for (int index = 0; index < 250; ++index) {
        // Short forms of letters only: each digit of the index as a letter.
        QString letters = QString::number(index);
        for (QChar& digit : letters) {
            digit = QChar(u'a' + (digit.unicode() - u'0'));
        }
        list += QStringLiteral("m%1\tmeaning %2\r\n").arg(letters).arg(index);
    }
    std::vector<int> progress;
    const CustomListResult result =
        RunCustomList(database, list,
                      {.Adding = true,
                       .Store =
                           [&](StoreMode mode, const QString& expected, const QString& shortForm,
                               const QString& expansion) {
                               return UpdateShortForm(database, mode, expected, shortForm, expansion);
                           },
                       .Progress = [&](int lines) { progress.push_back(lines); }});
    // Progress comes at each full hundred only: 250 lines give 100 and 200, with no call for the
    // last 50.
    EXPECT_EQ(progress, (std::vector<int>{100, 200}));
    EXPECT_EQ(result.Lines, 250);
    EXPECT_EQ(result.Report, u"Short  forms added: 250\r\n");
}

// What a list replaced comes back when it is removed, also when the records went through their file
// in between (a restart), and of two lists over one short form the later is undone first.
TEST(CustomListRun, RemovalPutsBackWhatTheAdditionReplaced) {
    ShortFormDatabase database = LoadedDatabase(EveryLetter({"mtg\tmtg\u00a1\u00a1\u00a1meeting"}));
    const QString before = database.Group(u'm');
    ListReplacements replacements;
    const auto run = [&](bool adding, const QString& list) {
        ListReplacements reread = ListReplacements::FromText(replacements.ToText());
        const CustomListResult result =
            RunCustomList(database, list,
                          {.Adding = adding,
                           .Store =
                               [&](StoreMode mode, const QString& expected, const QString& shortForm,
                                   const QString& expansion) {
                                   return UpdateShortForm(database, mode, expected, shortForm, expansion);
                               },
                           .Progress = {},
                           .Replacements = &reread});
        replacements = reread;
        return result.Report;
    };
    const QString first = QStringLiteral("UnactivatedWX\r\nmtg\tmortgage\r\n");
    const QString second = QStringLiteral("UnactivatedWX\r\nmtg\tmontage\r\n");
    // Both lists replace "mtg": the first replaces the original entry, the second replaces the
    // first's, so two records are kept.
    run(true, first);
    run(true, second);
    EXPECT_EQ(replacements.Records().size(), 2u);
    // While the second list's entry still stands, the first list's entry is no longer stored, so
    // nothing is removed and it is reported as not removed.
    EXPECT_EQ(run(false, first),
              u"Short   forms  removed: 0\r\nSh. forms not removed: 1:\r\nmtg\tmortgage\r\n");
    // Removing the second list restores what it replaced, the first list's "mortgage".
    EXPECT_EQ(
        run(false, second),
        u"Short forms removed: 0\r\nSh. forms put back as before the list: 1:\r\nmtg\tmortgage\r\n\r\n");
    // Now the first list's entry is stored again, so removing it restores the original entry and
    // uses up the last record.
    run(false, first);
    EXPECT_EQ(database.Group(u'm'), before);
    EXPECT_TRUE(replacements.Records().empty());
}

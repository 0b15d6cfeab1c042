// A long custom list tells its progress every 100 lines.
#include "DatabaseTestText.h"

#include "expander/CustomList.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CustomListRun, ALongListTellsItsProgressEvery100Lines) {
    ShortFormDatabase database = LoadedDatabase(EveryLetter());
    QString list = QStringLiteral("AddedWX\r\n");
    for (int index = 0; index < 250; ++index) {
        // Short forms of letters only: each digit of the index as a letter.
        QString letters = QString::number(index);
        for (QChar& digit : letters) {
            // Maps each digit to a letter, '0' to 'a' and '9' to 'j'. For example, index 12
            // becomes short form "mbc".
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
    EXPECT_EQ(progress, (std::vector<int>{100, 200}));
    EXPECT_EQ(result.Lines, 250);
    EXPECT_EQ(result.Report, u"Short  forms added: 250\r\n");
}

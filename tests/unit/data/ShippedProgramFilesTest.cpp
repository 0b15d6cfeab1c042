// The shipped dictionary configuration and tips file, read the way the program reads them.
#include "platform/ProgramFolder.h"
#include "settings/DictionaryConfig.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const ProgramFolder Folder{ZADEDUZA_DATA_DIR};

TEST(ShippedDictionaryConfig, NamesArthaAndIsUnavailableWhenItIsNotInstalled) {
    const QString text = Folder.ReadProgramFile(QStringLiteral("DAZora.txt"));
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "installed" : "not installed");
        const DictionaryConfig config = DictionaryConfig::Parse(text, [installed](const QString& path) {
            return installed && path == QLatin1String("/usr/bin/artha");
        });
        EXPECT_EQ(config.DictionaryCommand, QLatin1String("/usr/bin/artha"));
        EXPECT_EQ(config.DictionaryTitle, QLatin1String("Artha"));
        EXPECT_EQ(config.DictionaryKeys, QLatin1String("{^a}{^v}{N1}"));
        EXPECT_EQ(config.DictionaryAvailable, installed);
    }
}

// A tip as the tip window finds it: after its number and a line break, up to the next blank line.
QString TipText(const QString& tipsText, int number) {
    const qsizetype at = tipsText.indexOf(QString::number(number) + u'\r');
    if (at < 0)
        return {};
    const qsizetype start = at + QString::number(number).size() + 2;
    return tipsText.mid(start, tipsText.indexOf(QStringLiteral("\r\n\r\n"), start) - start);
}

TEST(ShippedTips, NineteenTipsInTheirOrderStartingWithTheFirst) {
    const QString text = Folder.ReadProgramFile(QStringLiteral("RAZedu.txt"));
    const qsizetype firstLineEnd = text.indexOf(u'\r');
    EXPECT_EQ(text.left(firstLineEnd), QLatin1String("1"));
    const QString tipsText = text.mid(firstLineEnd);
    QStringList tips;
    for (int number = 1; number <= 19; ++number) {
        const QString tip = TipText(tipsText, number);
        EXPECT_GT(tip.size(), 40) << "tip " << number;
        EXPECT_FALSE(tip.contains(u'\n')) << "tip " << number;
        EXPECT_FALSE(tips.contains(tip)) << "tip " << number;
        tips.append(tip);
    }
    EXPECT_TRUE(TipText(tipsText, 20).isEmpty());
    // A number that is not found shows tip 1, taken from the eighth character on.
    EXPECT_EQ(tipsText.mid(7, tips[0].size()), tips[0]);
}

} // namespace

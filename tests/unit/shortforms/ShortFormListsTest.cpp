// The lists' limits: the tail of a long letter list, and the marker lists that stop listing.
#include "DatabaseTestText.h"

#include "shortforms/ShortFormLists.h"

#include <gtest/gtest.h>

namespace {

// A letter group of `count` entries "bNNNNN" with a long expansion, marked with `marker` when given.
QStringList ManyEntries(int count, const QString& marker = {}) {
    QStringList entries;
    for (int index = 0; index < count; ++index) {
        const QString shortForm = QStringLiteral("b%1").arg(index, 5, 10, QChar(u'0'));
        entries << shortForm + u'\t' + shortForm + QStringLiteral(" is a rather long expansion") + marker;
    }
    return entries;
}

TEST(LetterList, ACtrlClickOnALongListShowsItsTail) {
    const ShortFormDatabase database = LoadedDatabase(EveryLetter(ManyEntries(2000)));
    const LetterListOptions whole{.ShowOnlyActive = false};
    const QString list = LetterListText(database, 1, whole);
    ASSERT_GT(list.size(), LongListLength);
    EXPECT_TRUE(list.startsWith(u"2001 'b's:\r\nb\tbbb\r\nb00000\t"));

    LetterListOptions ctrl = whole;
    ctrl.CtrlDown = true;
    const QString tail = LetterListText(database, 1, ctrl);
    // From character 27920 of the list, after the end of the line it falls in.
    const QString fromThere = list.mid(TailStart);
    EXPECT_EQ(tail, QStringLiteral("...\r\n") + fromThere.mid(fromThere.indexOf(u"\r\n") + 2));
    EXPECT_TRUE(tail.endsWith(u"b01999\tb01999 is a rather long expansion"));

    // A short list shows whole with Ctrl as without.
    EXPECT_EQ(LetterListText(database, 0, ctrl), LetterListText(database, 0, whole));
}

TEST(LetterList, ActiveEntriesFollowTheLevelAndTheMarkers) {
    QString group = QStringLiteral("\r\na\tall\r\nab\tabout\u00b7\r\nabc\tabcess\u00b0\r\nabcd\tabcdef");
    const struct {
        int level;
        int count;
        const char* list;
    } cases[] = {
        {0, 2, "ab\tabout\r\nabc\tabcess\u00b0\r\n"},
        {1, 3, "a\tall\r\nab\tabout\r\nabc\tabcess\u00b0\r\n"},
        {4, 4, "a\tall\r\nab\tabout\r\nabc\tabcess\u00b0\r\nabcd\tabcdef\r\n"},
        {9, 4, "a\tall\r\nab\tabout\r\nabc\tabcess\u00b0\r\nabcd\tabcdef\r\n"},
    };
    for (const auto& c : cases) {
        int count = 0;
        EXPECT_EQ(GetActiveList(group, count, c.level), QString::fromUtf8(c.list)) << c.level;
        EXPECT_EQ(count, c.count) << c.level;
    }
}

TEST(MarkerList, CountsEveryEntryButListsTheFirst1500) {
    const ShortFormDatabase database =
        LoadedDatabase(EveryLetter(ManyEntries(1600, QStringLiteral("\u00b0"))));
    const QString list = ListShortForms(database, ListKind::Added, 0, 0, false);
    EXPECT_TRUE(list.startsWith(
        u"You have added 1600 short forms:\r\n\r\nb00000\tb00000 is a rather long expansion\r\n"));
    EXPECT_TRUE(list.endsWith(u"b01499\tb01499 is a rather long expansion\r\n..."));
    EXPECT_EQ(list.count(u"\r\n"), 2 + 1500);
}

} // namespace

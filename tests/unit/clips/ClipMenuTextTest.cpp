/*
 * Checks, against exact strings, how ClipMenuText turns a stored clip into one menu line and
 * builds the whole clip menu and the help text. Each test calls a static function and compares its
 * output; nothing is kept between tests.
 */
#include "clips/ClipMenuText.h"

#include <gtest/gtest.h>

// Each row pairs a clip with the line it must give. A trailing line break is dropped with no mark.
// A cut after the first line adds "..." at the end, and skipped leading empty lines add "..." in
// front. A tab turns into five spaces. Text past 1000 characters is cut to 1000 plus "...".
TEST(ClipMenuText, AClipLineIsItsFirstLineWithCutsMarked) {
    const struct {
        QString Clip;
        QString Line;
    } cases[] = {
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QStringLiteral("ends a line\r\n"), QStringLiteral("ends a line")},
        {QStringLiteral("one\r\ntwo\r\nthree"), QStringLiteral("one...")},
        {QStringLiteral("\r\n\r\nafter two empty lines"), QStringLiteral("...after two empty lines")},
        {QStringLiteral("a\tb"), QStringLiteral("a     b")},
        {QString(1001, u'x'), QString(1000, u'x') + QStringLiteral("...")},
    };
    for (const auto& c : cases) {
        // The clip is printed on failure, so the failing row can be found.
        EXPECT_EQ(ClipMenuText::ClipLine(c.Clip), c.Line) << c.Clip.toStdString();
    }
}

TEST(ClipMenuText, TheMenuListsTheClipsBetweenTheHelpAndTheCommands) {
    // The menu is help lines, an empty line, one line per clip, another empty line, and then the
    // commands, all joined by CRLF with no break after the last command.
    const QString menu = ClipMenuText::Menu({QStringLiteral("Alpha"), QStringLiteral("b\r\nc")}, false);
    EXPECT_EQ(menu, QStringLiteral("Click on the clip to paste, with 'Shift' to\r\n"
                                   "change case, 'Ctrl' to paste to Pick List,\r\n"
                                   "Rt Click to delete, or click a command:\r\n"
                                   "\r\n"
                                   "Alpha\r\n"
                                   "b...\r\n"
                                   "\r\n"
                                   "»Paste All\r\n"
                                   "»Paste all as a list\r\n"
                                   "»Clear list"));
    // With the second argument true, the clip's line shows in lower case, so "Alpha" appears as
    // "alpha".
    EXPECT_TRUE(
        ClipMenuText::Menu({QStringLiteral("Alpha")}, true).contains(QStringLiteral("\r\nalpha\r\n")));
}

TEST(ClipMenuText, TheHelpTextSaysHowToFillTheStore) {
    const QString help = ClipMenuText::HelpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("              Zadeduza Clipboard\r\n\r\nThe Zadeduza")));
    EXPECT_TRUE(help.endsWith(QStringLiteral("to cut, and 'Ctrl + V' to paste.")));
    // Fifteen CRLF breaks mean the help text has sixteen lines, counting empty ones.
    EXPECT_EQ(help.count(QStringLiteral("\r\n")), 15);
}

/*
 * Checks that HotkeyTable::Parse reads "name=key" lines into one key per action and reports each
 * rejected line in a problems list. Keys are compared through KeyName, so these tests also fix the
 * spelling that the table writes. A table written by FileText must read back unchanged. When one
 * key is claimed twice, one action keeps it and the other is switched off.
 */
#include "settings/HotkeyTable.h"

#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* Line;
    HotkeyAction Action;
    const char* KeyAfter; // the action's key once the line is read
    bool Problem;
};

TEST(HotkeyTable, EachLineSetsItsActionOrIsToldAndLeavesTheUsualKey) {
    // Names and keys are trimmed and case-insensitive, and "Control" is written as "Ctrl". "none"
    // switches an action off. A rejected line leaves the action's default key: F12 for editor,
    // Alt+P for clip-menu, Ctrl+Shift+V for paste-plain. It also adds exactly one problem. Lines
    // starting with ";" or "#" are ignored without a problem.
    const LineCase cases[] = {
        {"editor=F10", HotkeyAction::Editor, "F10", false},
        {"  EDITOR =  f24 ", HotkeyAction::Editor, "F24", false},
        {"editor=none", HotkeyAction::Editor, "none", false},
        {"expander=NONE", HotkeyAction::ExpanderOnOff, "none", false},
        {"clip-menu=alt + p", HotkeyAction::ClipMenu, "Alt+P", false},
        {"define-mode=Ctrl+\\", HotkeyAction::DefineMode, "Ctrl+\\", false},
        {"define-mode=none", HotkeyAction::DefineMode, "none", false},
        {"paste-plain=Control+Shift+V", HotkeyAction::PastePlain, "Ctrl+Shift+V", false},
        {"editor=F2", HotkeyAction::Editor, "F12", true},       // the accent keys' F2
        {"editor=F25", HotkeyAction::Editor, "F12", true},      // no such key
        {"editor=Ctrl+F10", HotkeyAction::Editor, "F12", true}, // function keys alone
        {"editor=A", HotkeyAction::Editor, "F12", true},        // a typing key
        {"clip-menu=Alt+K", HotkeyAction::ClipMenu, "Alt+P", true},
        {"clip-menu", HotkeyAction::ClipMenu, "Alt+P", true},
        {"paste=Ctrl+V", HotkeyAction::PastePlain, "Ctrl+Shift+V", true},
        {"; editor=none", HotkeyAction::Editor, "F12", false},
        {"# editor=none", HotkeyAction::Editor, "F12", false},
    };
    for (const LineCase& c : cases) {
        QStringList problems;
        const HotkeyTable table = HotkeyTable::Parse(QString::fromUtf8(c.Line), problems);
        EXPECT_EQ(HotkeyTable::KeyName(table.Of(c.Action)), QString::fromUtf8(c.KeyAfter)) << c.Line;
        // The joined problems are printed only on failure, to show which lines were reported.
        EXPECT_EQ(problems.size(), c.Problem ? 1 : 0) << c.Line << ": " << problems.join(u'|').toStdString();
    }
}

TEST(HotkeyTable, TheWrittenFileReadsBackAsTheSameTableWithoutProblems) {
    HotkeyTable chosen;
    // F1 + 9 is the key the first test writes as "F10". An empty key switches the action off.
    chosen.Set(HotkeyAction::Editor, {Vk::F1 + 9});
    chosen.Set(HotkeyAction::AngleBrackets, {});
    chosen.Set(HotkeyAction::Dictionary, {});
    const QString text = chosen.FileText();
    // The file ends with a CR LF break.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList problems;
    const HotkeyTable read = HotkeyTable::Parse(text, problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'|').toStdString();
    // Every action is compared by index through ActionAt, so any key lost or changed on writing
    // fails here.
    for (int i = 0; i < HotkeyActionCount; ++i) {
        EXPECT_EQ(read.Of(HotkeyTable::ActionAt(i)), chosen.Of(HotkeyTable::ActionAt(i))) << i;
    }
}

TEST(HotkeyTable, AKeyGivenToTwoActionsStaysWithOneAndTheOtherIsSwitchedOff) {
    QStringList problems;
    // The second parse expects expander to hold F9 by default, so these two lines swap default
    // keys. Reading all lines before judging clashes is what keeps a swap clean.
    const HotkeyTable swapped = HotkeyTable::Parse(QStringLiteral("expander=F6\nwindow-copy=F9\n"), problems);
    EXPECT_TRUE(problems.isEmpty()) << "a swap is no clash";
    EXPECT_EQ(swapped.Of(HotkeyAction::ExpanderOnOff).Key, Vk::F6);
    EXPECT_EQ(swapped.Of(HotkeyAction::WindowCopy).Key, Vk::F9);

    // The problems list from the first parse is reused. It was empty, so the single problem below
    // comes from this parse.
    const HotkeyTable taken = HotkeyTable::Parse(QStringLiteral("repeat-pick=F9\n"), problems);
    EXPECT_EQ(taken.Of(HotkeyAction::RepeatPick).Key, Vk::F9);
    EXPECT_TRUE(taken.Of(HotkeyAction::ExpanderOnOff).IsNone());
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0], QStringLiteral("expander and repeat-pick both have F9: expander is switched off"));
}

} // namespace

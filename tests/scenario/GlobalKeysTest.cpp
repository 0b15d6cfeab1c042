// The global keys as Hotkeys.txt in the program folder chooses them, on the simulated desktop.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "platform/VirtualKeys.h"
#include "shortforms/frmEdit.h"

#include <gtest/gtest.h>

namespace {

const std::vector<FixtureEntry> Entries = {{"abt", "about", ""}};

// Field 16 = 90: every short form expands; field 19 = 2: no display in place.
QByteArray Line() {
    return FixtureSettingsLine({{16, "90"}, {19, "2"}, {23, "1"}});
}

constexpr int F7 = Vk::F1 + 6;

// The user presses F12: true when the editor opened (it is closed again; while it is open the program
// waits for it, so the look comes on the clock).
bool F12OpensTheEditor(ProgramHarness& harness) {
    bool opened = false;
    harness.Desktop.Clock().After(100, [&] {
        opened = harness.App->Editor().EditorOpen();
        if (opened) {
            harness.App->Editor().close();
        }
    });
    harness.Tap(Vk::F12);
    harness.RunPasses(5);
    EXPECT_EQ(harness.Desktop.Clock().PendingActions(), 0u);
    return opened;
}

TEST(GlobalKeys, AMissingFileIsWrittenWithTheUsualKeysAndTheyAct) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(), Entries));
    ASSERT_TRUE(harness.Start());

    const QByteArray written = harness.ReadFile("Hotkeys.txt");
    for (const char* line :
         {"\r\nexpander=F9\r\n", "\r\nrepeat-pick=F8\r\n", "\r\nangle-brackets=F11\r\n",
          "\r\nwindow-copy=F6\r\n", "\r\neditor=F12\r\n", "\r\nclip-menu=Alt+P\r\n",
          "\r\ndefine-mode=Ctrl+\\\r\n", "\r\ndictionary=Alt+D\r\n", "\r\npaste-plain=Ctrl+Shift+V\r\n"}) {
        EXPECT_TRUE(written.contains(line)) << line;
    }
    EXPECT_TRUE(harness.Desktop.Questions().Log().empty());
    harness.Type(QStringLiteral("abt"));
    EXPECT_TRUE(F12OpensTheEditor(harness));
}

TEST(GlobalKeys, KeysSwitchedOffDoNothingAndAChosenKeyActsInstead) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(), Entries));
    harness.WriteFile("Hotkeys.txt", "; mine\r\nexpander = F7\r\neditor=none\r\nDefine-Mode=None\r\n");
    ASSERT_TRUE(harness.Start());
    SimDesktop& desktop = harness.Desktop;
    EXPECT_TRUE(desktop.Questions().Log().empty());

    harness.Type(QStringLiteral("abt"));
    EXPECT_FALSE(F12OpensTheEditor(harness)) << "the editor's key is switched off";
    harness.Chord({Vk::Control, Vk::Backslash});
    EXPECT_FALSE(harness.App->DefineMode) << "Define Mode's key is switched off";
    harness.Tap(Vk::F9);
    EXPECT_TRUE(harness.App->ExpanderRunning) << "F9 is no longer the expander's key";
    harness.Type(QStringLiteral(" "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about "));

    // F7 pauses the expander and resumes it.
    bool runningWhilePaused = true;
    desktop.Clock().After(100, [&] { runningWhilePaused = harness.App->ExpanderRunning; });
    for (const QChar character : QStringLiteral("abt ")) {
        desktop.Clock().After(200, [&desktop, character] { desktop.TypeChar(character); });
    }
    desktop.Clock().After(400, [&desktop] { desktop.Tap(F7); });
    harness.Tap(F7);
    EXPECT_FALSE(runningWhilePaused);
    EXPECT_TRUE(harness.App->ExpanderRunning);
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about abt "));
    // The user's own file is left as written.
    EXPECT_EQ(harness.ReadFile("Hotkeys.txt"),
              QByteArray("; mine\r\nexpander = F7\r\neditor=none\r\nDefine-Mode=None\r\n"));
}

TEST(GlobalKeys, LinesThatCannotBeUsedAreToldOnceAndTheirKeysStayAsUsual) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(), Entries));
    harness.WriteFile("Hotkeys.txt", "editor=F99\r\nclip-menu=F3\r\nwindow-copy=F12\r\nexpander=Ctrl+F9\r\n");
    ASSERT_TRUE(harness.Start());

    ASSERT_EQ(harness.Desktop.Questions().Log().size(), 1u);
    const QString told = harness.Desktop.Questions().Log()[0].Prompt;
    EXPECT_TRUE(told.contains(QStringLiteral("Line 1 (editor=F99): \"F99\" names no key")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Line 2 (clip-menu=F3): clip-menu can be Alt+P or none")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Line 4 (expander=Ctrl+F9): expander takes a function key")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("window-copy and editor both have F12: editor is switched off")))
        << told.toStdString();
    // window-copy took F12 as the file says; the editor, left on its usual key, gave it up.
    harness.Type(QStringLiteral("abt"));
    EXPECT_FALSE(F12OpensTheEditor(harness));
}

} // namespace

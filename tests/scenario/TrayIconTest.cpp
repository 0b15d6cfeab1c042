// The tray icon's menu: pausing and resuming the expander (one state with F9 and the Hold menu's
// switch), showing and hiding the main window, quitting, and the "Start with the Desktop" switch.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "ui/MainWindowEvent.h"
#include "ui/TrayIcon.h"
#include "ui/frmZarozuv.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const std::vector<FixtureEntry> Entries = {{"ab", "about", ""}, {"th", "the", ""}};

// Field 19 = 2: no expansion shown in place, so the editor shows only what is typed for good.
void StartProgram(ProgramHarness& harness) {
    harness.WriteFile("DOrArure.dta", FixtureDatabase(FixtureSettingsLine({{16, "90"}, {19, "2"}}), Entries));
    ASSERT_TRUE(harness.Start());
}

TEST(TrayIcon, ThePauseItemPausesAndResumesTheExpanderAsF9Does) {
    ProgramHarness harness;
    ASSERT_NO_FATAL_FAILURE(StartProgram(harness));
    TrayIcon& tray = harness.App->Tray();
    tray.UpdateMenu();
    EXPECT_EQ(tray.PauseAction().text(), TrayIcon::PauseItem);
    EXPECT_EQ(tray.ToolTip(), QStringLiteral("Zadeduza"));
    harness.Type(QStringLiteral("ab "));

    // Paused, the program waits in its suspended mode: what the user does then comes on the clock.
    SimDesktop& desktop = harness.Desktop;
    bool runningWhilePaused = true;
    QString itemWhilePaused, tipWhilePaused, captionWhilePaused;
    desktop.Clock().After(100, [&] {
        runningWhilePaused = harness.App->ExpanderRunning;
        itemWhilePaused = tray.PauseAction().text();
        tipWhilePaused = tray.ToolTip();
        captionWhilePaused = harness.App->MainWindow().windowTitle();
    });
    for (const QChar character : QStringLiteral("ab ")) {
        desktop.Clock().After(200, [&desktop, character] { desktop.TypeChar(character); });
    }
    desktop.Clock().After(400, [&tray] { tray.PauseAction().trigger(); });
    tray.PauseAction().trigger();
    harness.RunPasses();

    EXPECT_FALSE(runningWhilePaused);
    EXPECT_EQ(itemWhilePaused, TrayIcon::ResumeItem);
    EXPECT_EQ(tipWhilePaused, QStringLiteral("Zadeduza: expander paused (F9)"));
    EXPECT_EQ(captionWhilePaused, QStringLiteral("Zadeduza: -X->"));
    EXPECT_TRUE(harness.App->ExpanderRunning);
    EXPECT_EQ(tray.PauseAction().text(), TrayIcon::PauseItem);
    harness.Type(QStringLiteral("ab "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about ab about "));
}

// The Hold menu's switch turns the expander off: the tray shows it paused, and the tray's resume
// switches it on again as the Hold menu would.
TEST(TrayIcon, TheHoldMenuSwitchAndTheTrayAreOneState) {
    ProgramHarness harness;
    ASSERT_NO_FATAL_FAILURE(StartProgram(harness));
    TrayIcon& tray = harness.App->Tray();
    harness.App->MainWindow().mnuExpandOffOn->trigger();
    EXPECT_FALSE(harness.App->Setting.ExpanderEnabled);

    QString itemWhileOff;
    harness.Desktop.Clock().After(100, [&] {
        itemWhileOff = tray.PauseAction().text();
        tray.PauseAction().trigger();
    });
    harness.RunPasses();

    EXPECT_EQ(itemWhileOff, TrayIcon::ResumeItem);
    EXPECT_TRUE(harness.App->Setting.ExpanderEnabled);
    EXPECT_TRUE(harness.App->ExpanderRunning);
    EXPECT_EQ(tray.PauseAction().text(), TrayIcon::PauseItem);
    harness.Type(QStringLiteral("th "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("the "));
}

TEST(TrayIcon, ShowsHidesAndQuits) {
    ProgramHarness harness;
    ASSERT_NO_FATAL_FAILURE(StartProgram(harness));
    TrayIcon& tray = harness.App->Tray();
    frmZarozuv& window = harness.App->MainWindow();
    tray.UpdateMenu();
    EXPECT_EQ(tray.ShowHideAction().text(), TrayIcon::HideItem);

    tray.ShowHideAction().trigger();
    harness.RunPasses();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(harness.App->AnyWindowOpen()); // hidden, the program runs on
    tray.UpdateMenu();
    EXPECT_EQ(tray.ShowHideAction().text(), TrayIcon::ShowItem);
    harness.Type(QStringLiteral("ab "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about "));

    tray.ShowHideAction().trigger();
    EXPECT_TRUE(window.isVisible());

    tray.QuitAction().trigger();
    harness.RunPasses();
    EXPECT_FALSE(harness.App->AnyWindowOpen());
}

TEST(TrayIcon, StartWithTheDesktopWritesAndRemovesTheAutostartEntry) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    ProgramHarness harness;
    ASSERT_NO_FATAL_FAILURE(StartProgram(harness));
    qputenv("XDG_CONFIG_HOME", oldConfigHome);
    TrayIcon& tray = harness.App->Tray();
    const QString entry = config.path() + QStringLiteral("/autostart/zadeduza.desktop");
    tray.UpdateMenu();
    EXPECT_FALSE(tray.AutostartAction().isChecked());

    tray.AutostartAction().trigger();
    EXPECT_TRUE(tray.AutostartAction().isChecked());
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The session starts the program on the folder it runs on now.
    EXPECT_TRUE(file.readAll().contains(" --folder " + QFile::encodeName(harness.FolderPath()) + "\n"));

    tray.AutostartAction().trigger();
    EXPECT_FALSE(tray.AutostartAction().isChecked());
    EXPECT_FALSE(QFile::exists(entry));

    // The Hold menu's item is the same switch, for a desktop without a tray.
    frmZarozuv& window = harness.App->MainWindow();
    QAction* item = window.MenuItem(QStringLiteral("StartWithDesktopItem"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    harness.RunPasses();
    EXPECT_TRUE(QFile::exists(entry));
    window.Events().Raise(MainWindowEvent::mnuOptions_Click);
    EXPECT_TRUE(item->isChecked());
    tray.UpdateMenu();
    EXPECT_TRUE(tray.AutostartAction().isChecked());
    item->trigger();
    harness.RunPasses();
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(harness.Desktop.Questions().Log().empty());
}

} // namespace

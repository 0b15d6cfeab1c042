// The program's life on the simulated desktop: it starts from its folder, keeps out of the user's
// way, and on closing writes back exactly what changed, never damaging what it could not read.
#include "ProgramHarness.h"

#include "../support/FileSizeLimit.h"
#include "core/SingleInstance.h"
#include "ui/frmZarozuv.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The settings line is the database's first line, with space-separated fields. When the user
// answers No at exit, the saved file must begin with exactly these bytes.
const QByteArray SettingsLine = "0 0 0 16748688 440 100 6930 4065 11073791 1 0 0 0 0 0 0 0 0 0 0 3986939  1 "
                                "0 Owner -- 00 ZadeduzaLinuxEnd1";

// A database with one entry in each letter group: "az" for "azure", "bz" for "bzbz"...
QByteArray Database(const QByteArray& settingsLine = SettingsLine, const QByteArray& extraEntryForA = {}) {
    // Worked example: Database() gives the settings line, then "\r\naz\tazure\r\nbz\tbzure" and so
    // on through "\r\nzz\tzzure", then a final "\r\n". An extra entry for 'a' goes in just before
    // "az", and it has to bring its own leading CRLF.
    QByteArray text = settingsLine;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (letter == 'a') {
            text += extraEntryForA;
        }
        text += QByteArray("\r\n") + letter + "z\t" + letter + "zure";
    }
    return text + "\r\n";
}

bool Contains(const QByteArray& haystack, const char* needle) {
    return haystack.contains(needle);
}

} // namespace

// The program is started from the folder shipped with it. Its window must be visible and always on
// top, while the keyboard focus stays with the editor. The stored remainder of "abt" is compared
// as text, and no question is asked at start.
TEST(StartAndClose, StartsFromTheShippedFolderWithoutTakingTheFocus) {
    ProgramHarness harness;
    harness.UseShippedFolder();
    ASSERT_TRUE(harness.Start());

    EXPECT_TRUE(harness.App->MainWindow().isVisible());
    EXPECT_EQ(harness.Desktop.Foreground(), harness.Editor);
    const WindowHandle mainWindow = harness.Desktop.FindWindow(QStringLiteral("Zadeduza"));
    ASSERT_NE(mainWindow, 0u);
    EXPECT_TRUE(harness.Desktop.IsTopmost(mainWindow));
    EXPECT_TRUE(harness.Desktop.IsOwnWindow(mainWindow));
    EXPECT_EQ(harness.App->Database.FindShortForm(u"abt", u'a').Remainder, QStringLiteral("¡¡¡about"));
    EXPECT_TRUE(harness.Desktop.Questions().Log().empty());
}

TEST(StartAndClose, AnswerAtExitDecidesWhetherTheSettingsLineIsRebuilt) {
    for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
        ProgramHarness harness;
        harness.WriteFile("DOrArure.dta", Database());
        ASSERT_TRUE(harness.Start());

        // The short form is given as " QZ ". The saved file shows it stored as "qz", in the q
        // group, with the r group right after it.
        EXPECT_TRUE(
            harness.App->StoreShortForm(StoreMode::N, {}, QStringLiteral(" QZ "), QStringLiteral("quiz"))
                .Changed);
        // LookAhead is changed and SettingsChanged is raised by hand, so that closing asks its one
        // question about the settings.
        harness.App->Setting.LookAhead = true;
        harness.App->SettingsChanged = true;
        harness.Desktop.Questions().AnswerMessageBox(answer);
        harness.CloseMainWindow();

        EXPECT_FALSE(harness.App->AnyWindowOpen());
        const auto& log = harness.Desktop.Questions().Log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].Prompt, QStringLiteral("Save changes to settings made during this session?"));
        EXPECT_EQ(log[0].Title, QStringLiteral("Zadeduza: Save Changes?"));
        EXPECT_EQ(log[0].Buttons, MsgButtons::YesNo);
        EXPECT_EQ(log[0].Icon, MsgIcon::Question);

        const QByteArray saved = harness.ReadFile("DOrArure.dta");
        EXPECT_TRUE(Contains(saved, "\r\nqz\tqz\xA1\xA1quiz\r\nrz\t")) << saved.toStdString();
        const QByteArray firstLine = saved.left(saved.indexOf('\r'));
        // With Yes, the rebuilt first line begins "0 1 0 ", so the second field now differs from
        // the original. With No, the first line stays as it was, byte for byte, but the new entry
        // is saved all the same.
        EXPECT_EQ(firstLine.startsWith("0 1 0 "), answer == MsgAnswer::Yes) << firstLine.toStdString();
        if (answer == MsgAnswer::No) {
            EXPECT_EQ(firstLine, SettingsLine);
        }
    }
}

TEST(StartAndClose, NothingChangedMeansNothingAskedAndNothingWritten) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", Database());
    // The file's modified time is set three days back. If the time is unchanged after closing,
    // nothing was written, not even the same bytes again.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    QFile file(harness.FolderPath() + "/DOrArure.dta");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();

    ASSERT_TRUE(harness.Start());
    harness.CloseMainWindow();

    EXPECT_TRUE(harness.Desktop.Questions().Log().empty());
    EXPECT_EQ(QFileInfo(file.fileName()).lastModified(), old);
    EXPECT_EQ(harness.ReadFile("DOrArure.dta"), Database());
}

TEST(StartAndClose, ProtectedModeWritesNothingAtClose) {
    QByteArray protectedLine = SettingsLine;
    // Index 4 is the character of the third field. "2" sets that field's bit 1, which turns on
    // protected mode.
    protectedLine[4] = '2'; // field 3, bit 1
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", Database(protectedLine));
    ASSERT_TRUE(harness.Start());
    ASSERT_TRUE(harness.App->Setting.ProtectedMode);

    // A new entry and changed settings would normally cause a write and a question. In protected
    // mode neither happens.
    harness.App->StoreShortForm(StoreMode::N, {}, QStringLiteral("qz"), QStringLiteral("quiz"));
    harness.App->SettingsChanged = true;
    harness.CloseMainWindow();

    EXPECT_TRUE(harness.Desktop.Questions().Log().empty());
    EXPECT_EQ(harness.ReadFile("DOrArure.dta"), Database(protectedLine));
}

TEST(StartAndClose, UnusableDatabaseIsReportedAndLeftAlone) {
    const struct {
        const char* name;
        // When the bytes are empty, the case writes no file at all.
        QByteArray bytes; // empty: no file at all
        const char* saying;
    } cases[] = {
        {"missing file", {}, "DOrArure.dta"},
        {"no line end after the settings", SettingsLine, "settings"},
        {"letter group q missing", Database().replace("\r\nqz\tqzure", ""), "q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramHarness harness;
        // Each case expects exactly one critical message, naming what is wrong. The file must read
        // back as written, so a failed start never rewrites it.
        if (!c.bytes.isEmpty()) {
            harness.WriteFile("DOrArure.dta", c.bytes);
        }
        EXPECT_FALSE(harness.Start());

        const auto& log = harness.Desktop.Questions().Log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].Icon, MsgIcon::Critical);
        EXPECT_TRUE(log[0].Prompt.contains(QLatin1String(c.saying))) << log[0].Prompt.toStdString();
        EXPECT_EQ(harness.ReadFile("DOrArure.dta"), c.bytes);
        EXPECT_FALSE(harness.App->AnyWindowOpen());
    }
}

TEST(StartAndClose, OldEntriesAreConvertedAndSavedOnceAtStart) {
    // This settings line ends after "Owner" and lacks the tail that SettingsLine carries. The
    // saved first line must contain that tail after the start.
    const QByteArray oldLine =
        "0 0 0 16748688 440 100 6930 4065 11073791 1 0 0 0 0 0 0 0 0 0 0 3986939  1 0 Owner";
    ProgramHarness harness;
    // The literal is split because a \x escape takes every hex digit that follows it. Written as
    // one piece, "\xA1about" would swallow the letters a and b.
    harness.WriteFile("DOrArure.dta", Database(oldLine, "\r\nabt\t\xA1\xA1\xA1"
                                                        "about"));
    ASSERT_TRUE(harness.Start());

    const QByteArray saved = harness.ReadFile("DOrArure.dta");
    // The saved entry has the short form repeated in front of its remainder. It is written during
    // Start itself, before any close.
    EXPECT_TRUE(Contains(saved, "\r\nabt\tabt\xA1\xA1\xA1"
                                "about\r\n"))
        << saved.toStdString();
    EXPECT_TRUE(Contains(saved.left(saved.indexOf('\r')), "ZadeduzaLinuxEnd1"));
    EXPECT_EQ(harness.App->Database.FindShortForm(u"abt", u'a').Remainder, QStringLiteral("¡¡¡about"));
}

TEST(StartAndClose, FullDiskAtCloseIsReportedAndKeepsTheOldFile) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", Database());
    ASSERT_TRUE(harness.Start());
    harness.App->StoreShortForm(StoreMode::N, {}, QStringLiteral("qz"), QStringLiteral("quiz"));

    // The answers are queued in order. After the first failed save, Yes tries again. After the
    // second, No gives up, which is why exactly two messages are logged.
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Yes); // try again
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::No);  // give up
    {
        // The size limit applies only inside this block, so the save at close fails, and reading
        // the file afterwards is not limited.
        const FileSizeLimit fullDisk(64);
        harness.CloseMainWindow();
    }

    const auto& log = harness.Desktop.Questions().Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].Prompt.contains(QLatin1String("could not be saved")));
    EXPECT_EQ(log[0].Icon, MsgIcon::Critical);
    // Both failed attempts left the old file intact, byte for byte.
    EXPECT_EQ(harness.ReadFile("DOrArure.dta"), Database());
}

TEST(StartAndClose, CommandLineRectanglePlacesTheWindow) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", Database());
    // Wider than the least width the captions need.
    ASSERT_TRUE(harness.Start(QStringLiteral("600 900 5000 8000")));

    EXPECT_TRUE(harness.App->Setting.PositionFromCommandLine);
    const TwipsRect rect = harness.App->MainWindow().RectangleTwips();
    // Within one pixel (15 twips): the window lies on whole pixels.
    EXPECT_NEAR(rect.Top, 600, 15);
    EXPECT_NEAR(rect.Left, 900, 15);
    EXPECT_NEAR(rect.Height, 5000, 15);
    EXPECT_NEAR(rect.Width, 8000, 15);
}

// One copy per desktop session: a second start on the same folder brings the first copy's window
// back, one on another folder is told where the running copy keeps its files; once the first copy
// is gone (however it ended: the system drops its lock), the next start runs.
TEST(StartAndClose, OneCopyRunsPerDesktopSession) {
    QTemporaryDir runtime;
    const QString base = runtime.filePath(QStringLiteral("zadeduza-session"));
    QTemporaryDir folder;
    QTemporaryDir otherFolder;
    // This copy holds the session and runs. The restore handler counts each request that a later
    // start sends it.
    auto first = std::make_unique<SingleInstance>(base, folder.path());
    ASSERT_EQ(first->ClaimSession(), SingleInstance::Claim::Running);
    int restores = 0;
    first->SetRestoreHandler([&restores] { ++restores; });

    // The folder path has a trailing slash but still names the same folder, so this start asks the
    // running copy to restore its window instead of running.
    SingleInstance sameFolder(base, folder.path() + QStringLiteral("/"));
    EXPECT_EQ(sameFolder.ClaimSession(), SingleInstance::Claim::RestoreAsked);
    QElapsedTimer waited;
    waited.start();
    // The restore request arrives through the event loop. Events are processed in waits of up to
    // 50 ms until the handler has run, or until 5 seconds have passed.
    while (restores == 0 && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(restores, 1);

    SingleInstance elsewhere(base, otherFolder.path());
    EXPECT_EQ(elsewhere.ClaimSession(), SingleInstance::Claim::RunningOnOtherFolder);
    // The running copy's folder is reported in canonical form.
    EXPECT_EQ(elsewhere.OtherFolder(), QDir(folder.path()).canonicalPath());

    // Destroying the first copy gives up the session, so the next claim, even on the other folder,
    // runs.
    first.reset();
    SingleInstance next(base, otherFolder.path());
    EXPECT_EQ(next.ClaimSession(), SingleInstance::Claim::Running);
}

// Two starts at the same instant, in two processes: exactly one runs.
TEST(StartAndClose, TwoStartsAtTheSameInstantRunOneCopy) {
    QTemporaryDir runtime;
    QTemporaryDir folder;
    const QString base = runtime.filePath(QStringLiteral("zadeduza-session"));
    for (int round = 0; round < 20; ++round) {
        // The pipe is a start gate. The child blocks in read until the parent writes one byte,
        // then both claim as close to the same moment as they can.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            char go = 0;
            // The child exits through _exit with status 0 only if its claim ran. _exit skips the
            // atexit handlers and buffered output inherited from the test process.
            [[maybe_unused]] const ssize_t got = ::read(ready[0], &go, 1);
            SingleInstance instance(base, folder.path());
            const bool runs = instance.ClaimSession() == SingleInstance::Claim::Running;
            ::usleep(100000); // hold the lock while the parent claims
            ::_exit(runs ? 0 : 1);
        }
        ::close(ready[0]);
        ASSERT_EQ(::write(ready[1], "g", 1), 1);
        ::close(ready[1]);
        int runs = 0;
        {
            // The parent's instance is kept alive until the child has exited, so the two claims
            // overlap. It is destroyed at the end of the block, which frees the session for the
            // next round.
            SingleInstance instance(base, folder.path());
            runs += instance.ClaimSession() == SingleInstance::Claim::Running ? 1 : 0;
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            runs += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
        }
        // Twenty rounds are run, so the exactly-one rule has to hold for many timings, not just
        // one.
        EXPECT_EQ(runs, 1) << "round " << round;
    }
}

TEST(StartAndClose, RestoreBringsTheMinimisedWindowBack) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", Database());
    ASSERT_TRUE(harness.Start());
    harness.App->MainWindow().showMinimized();

    harness.App->RestoreMainWindow();

    EXPECT_FALSE(harness.App->MainWindow().isMinimized());
    EXPECT_TRUE(harness.App->MainWindow().isVisible());
}

TEST(StartAndClose, HoldMenuShowsRealCaptionsWhenItOpens) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", Database());
    ASSERT_TRUE(harness.Start());
    frmZarozuv& window = harness.App->MainWindow();
    // Before the menu opens, the item's caption is still "TipSw". Emitting aboutToShow is what
    // puts the real captions in.
    ASSERT_EQ(window.mnuTipOfDay->text(), QStringLiteral("TipSw"));

    emit window.mnuOptions->aboutToShow();

    const struct {
        QAction* item;
        const char* caption;
        bool checked;
    } cases[] = {
        {window.mnuTipOfDay, "Show &Tip Of Day", false},
        {window.mnuAltClip, "Use CalcSheet", false},
        {window.mnuProtect, "Use &Protected Mode", false},
        {window.mnuPWReq5, "&Require Password on Pick List 5", false}, // no access code is set up
        {window.mnuExpandOffOn, "Use Abbreviation Expander     F9", true},
        {window.mnuPosition, "Your Typing Speed && Other Stats", false},
        {window.MenuItem("StatsWhileTypingItem"), "Statistics while &typing now Off, turn ON", false},
        {window.MenuItem("StatsAtCloseItem"), "Statistics at &close now Off, turn On", false},
    };
    // In Qt action text, "&&" shows as one ampersand and a single "&" marks the access key. The
    // text is compared as stored.
    for (const auto& c : cases) {
        ASSERT_NE(c.item, nullptr) << c.caption;
        EXPECT_EQ(c.item->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.item->isChecked(), c.checked) << c.caption;
    }
}

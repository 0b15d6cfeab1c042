// A crash, a killed session or a power cut loses none of the session's short forms and settings:
// every change is in the recovery file at once, and the next start offers it back.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "shortforms/SessionRecovery.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Name of the program's database in the harness folder; every test here writes, reads or compares
// the file by this name.
const QString DatabaseName = QStringLiteral("DOrArure.dta");

class SessionRecoveryTest : public ::testing::Test {
protected:
    // The fixture database holds two short forms; its bytes are kept in `original` before the
    // start, so later tests can show the database file itself was left untouched.
    void SetUp() override {
        // Vocabulary level 9 (field 16), so that every short form expands.
        harness.WriteFile(DatabaseName, FixtureDatabase(FixtureSettingsLine({{16, "90"}}),
                                                        {{"ab", "about", ""}, {"af", "after", ""}}));
        original = harness.ReadFile(DatabaseName);
        ASSERT_TRUE(harness.Start());
    }

    // The session's work: a short form defined, one deleted, a setting changed.
    void ChangeThings() {
        // ChangeThings adds qv, deletes ab by storing it with an empty expansion, and changes
        // LookAhead with SettingsChanged raised so the settings count as changed; both stores must
        // report Changed, or the later checks would prove nothing.
        ASSERT_TRUE(
            harness.App->StoreShortForm(StoreMode::N, {}, QStringLiteral(" qv "), QStringLiteral("quiz"))
                .Changed);
        ASSERT_TRUE(harness.App->StoreShortForm(StoreMode::N, {}, QStringLiteral(" ab "), {}).Changed);
        harness.App->Setting.LookAhead = true;
        harness.App->SettingsChanged = true;
        // A single pass is all the tests allow before reading the recovery file, so each change
        // must reach it within that pass.
        harness.RunPasses(1);
    }

    // The program ends without closing (its process killed) and starts again on the same folder.
    bool CrashAndStart(MsgAnswer answer) {
        // The answer is queued before Start because the restore question is asked during the
        // start; Start runs again without CloseMainWindow, so the first run never ended normally.
        harness.Desktop.Questions().AnswerMessageBox(answer);
        return harness.Start();
    }

    // The full path is needed for existence and permission checks, while ReadFile takes the bare
    // name.
    QString RecoveryPath() const { return harness.FolderPath() + u'/' + SessionRecovery::FileName; }

    ProgramHarness harness;
    QByteArray original;
};

TEST_F(SessionRecoveryTest, EveryChangeIsWrittenAtOnceToAPrivateFile) {
    // Passes with no change first, to show that the file appears only once something has changed.
    harness.RunPasses(2);
    EXPECT_FALSE(QFileInfo::exists(RecoveryPath())) << "nothing changed, nothing written";

    ChangeThings();

    const QByteArray kept = harness.ReadFile(SessionRecovery::FileName);
    EXPECT_TRUE(kept.contains("\r\nqv\tqv\xA1\xA1quiz")) << kept.toStdString();
    EXPECT_FALSE(kept.contains("\r\nab\t"));
    // Only the owner may read and write; Qt reports the User flags together with the Owner flags
    // when the current user owns the file, so all four are expected.
    EXPECT_EQ(QFileInfo(RecoveryPath()).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(harness.ReadFile(DatabaseName), original) << "the database itself waits for the close";

    // A change made after the file exists must reach it as well, again within one pass.
    harness.App->StoreShortForm(StoreMode::N, {}, QStringLiteral(" zq "), QStringLiteral("zquiz"));
    harness.RunPasses(1);
    EXPECT_TRUE(harness.ReadFile(SessionRecovery::FileName).contains("\r\nzq\tzquiz"));
}

TEST_F(SessionRecoveryTest, AfterACrashTheNextStartSaysWhatChangedAndRestoresIt) {
    ChangeThings();
    ASSERT_TRUE(CrashAndStart(MsgAnswer::Yes));

    // The restore question is the latest entry in the question log.
    const auto& log = harness.Desktop.Questions().Log();
    ASSERT_FALSE(log.empty());
    const QString prompt = log.back().Prompt;
    EXPECT_EQ(log.back().Title, QStringLiteral("Zadeduza: Restore Changes?"));
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("Zadeduza did not close normally last time")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("1 short form added: qv\n"))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("1 short form deleted: ab\n"))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("changes to the settings"))) << prompt.toStdString();

    // With Yes, the recovered changes land in the database file itself, the recovery file is
    // removed, and the new short form expands when it is typed.
    const QByteArray saved = harness.ReadFile(DatabaseName);
    EXPECT_TRUE(saved.contains("\r\nqv\tqv\xA1\xA1quiz"));
    EXPECT_FALSE(saved.contains("\r\nab\t"));
    EXPECT_TRUE(harness.App->Setting.LookAhead) << "the settings line came back too";
    EXPECT_FALSE(QFileInfo::exists(RecoveryPath()));

    harness.Type(QStringLiteral("qv "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("quiz "));
}

TEST_F(SessionRecoveryTest, DecliningLeavesTheDatabaseAsItWas) {
    ChangeThings();
    ASSERT_TRUE(CrashAndStart(MsgAnswer::No));
    // With No, the database stays byte for byte as written in SetUp, yet the recovery file is
    // still removed, so the next start has nothing to offer.
    EXPECT_EQ(harness.ReadFile(DatabaseName), original);
    EXPECT_FALSE(QFileInfo::exists(RecoveryPath()));
    EXPECT_FALSE(harness.App->Setting.LookAhead);
}

TEST_F(SessionRecoveryTest, ANormalCloseLeavesNoRecoveryFileAndTheNextStartAsksNothing) {
    ChangeThings();
    harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::No); // the settings are not kept
    harness.CloseMainWindow();
    EXPECT_FALSE(QFileInfo::exists(RecoveryPath()));
    EXPECT_TRUE(harness.ReadFile(DatabaseName).contains("\r\nqv\t"));

    // Questions are counted before the restart; an unchanged count proves the restart asked
    // nothing.
    const std::size_t asked = harness.Desktop.Questions().Log().size();
    ASSERT_TRUE(harness.Start());
    EXPECT_EQ(harness.Desktop.Questions().Log().size(), asked);
}

TEST_F(SessionRecoveryTest, ProtectedModeKeepsNothing) {
    // Set before ChangeThings, so every change of the session happens in protected mode.
    harness.App->Setting.ProtectedMode = true;
    ChangeThings();
    EXPECT_FALSE(QFileInfo::exists(RecoveryPath()));
}

TEST(ProgramStart, RemovesTemporariesThatAnInterruptedWriteLeftAndNothingElse) {
    ProgramHarness harness;
    harness.WriteFile(DatabaseName, FixtureDatabase(FixtureSettingsLine()));
    // Each stale name is a leading dot, a program file name and a six-character suffix; each kept
    // name breaks that pattern (no leading dot, a five-character suffix) or is an ordinary hidden
    // file.
    const QStringList stale = {".DOrArure.dta.a1B2c3", ".VEVadar.dta.XyZ789", ".DOrArure.rcv.000000"};
    const QStringList kept = {".profile", ".notes.txt", "DOrArure.dta.a1B2c3", ".DOrArure.dta.a1B2c"};
    for (const QString& name : stale + kept) {
        harness.WriteFile(name, "half a file");
    }
    ASSERT_TRUE(harness.Start());
    for (const QString& name : stale) {
        EXPECT_FALSE(QFileInfo::exists(harness.FolderPath() + u'/' + name)) << name.toStdString();
    }
    for (const QString& name : kept) {
        EXPECT_TRUE(QFileInfo::exists(harness.FolderPath() + u'/' + name)) << name.toStdString();
    }
}

TEST(ProgramStart, AFolderThatCannotBeWrittenIsReportedAtStart) {
    // The superuser ignores folder permissions, so this test reruns itself as nobody under setpriv
    // and passes only if that run passes.
    if (::geteuid() == 0) {
        // The superuser writes in every folder: the test runs again as an ordinary user.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty()) {
            GTEST_SKIP() << "the superuser can write in every folder, and setpriv is not installed";
        }
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(setpriv,
                  {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                   QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                   QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        ASSERT_TRUE(run.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(run.readAll());
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
        // A zero exit code alone is not enough, since a filter matching no test also exits with
        // zero; the passed line confirms the test really ran.
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
        return;
    }
    ProgramHarness harness;
    harness.WriteFile(DatabaseName, FixtureDatabase(FixtureSettingsLine()));
    // Read and execute only: the database can still be read, but nothing can be created in the
    // folder.
    QFile::setPermissions(harness.FolderPath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool started = harness.Start();
    // Write permission is restored before any assertion can return, so QTemporaryDir can still
    // delete the folder.
    QFile::setPermissions(harness.FolderPath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(started);
    const auto& log = harness.Desktop.Questions().Log();
    // Exactly one question is expected at start: the report that the folder cannot be written.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].Prompt.startsWith(QStringLiteral("Zadeduza cannot write in its folder")));
}

} // namespace

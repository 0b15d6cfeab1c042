// The real program's promises about the desktop it shares: one expander per desktop session,
// nothing typed written anywhere, nothing left running after it.

#include "ProgramUnderTest.h"
#include "SimulatedUser.h"
#include "TargetAppDriver.h"
#include "WaitFor.h"
#include "X11Harness.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace x11test {
namespace {

// Upper bound for the target to show the expected text; ExpectTargetText polls until the text
// matches or this much time has passed.
constexpr int TypingTimeoutMs = 30000;

// A file that cannot be opened reads as empty, so a /proc entry of a process that ended during the
// scan simply matches nothing.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets a fresh temporary root holding a seeded "folder" for the program. The target
// application and the simulated user are created only by tests that call StartTargetAndUser, and
// the program is already up when they do.
class HardeningTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        // When the base fixture skipped the test or failed, the folder is left unmade and the test
        // body is expected not to run.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("folder")));
        // The folder is seeded before any test starts the program in it; tests that need a second
        // folder seed it the same way.
        ASSERT_TRUE(SeedProgramFolder(FolderPath()));
    }

    QString FolderPath() const { return root_.filePath(QStringLiteral("folder")); }

    // The target must hold the focus before the user connects, so the keys typed go to it. Callers
    // wrap this in ASSERT_NO_FATAL_FAILURE, because an ASSERT in a void helper only returns from
    // the helper.
    void StartTargetAndUser() {
        target_ = std::make_unique<TargetApp>(QStringLiteral("Editor"), Pump());
        ASSERT_TRUE(target_->WaitUntilActive()) << "the target application did not get the focus";
        user_ = std::make_unique<SimulatedUser>(DisplayName(), Pump(), std::chrono::milliseconds(50));
        ASSERT_TRUE(user_->Connected());
    }

    // The wait's result is ignored on purpose: after a timeout the EXPECT_EQ reports the text
    // actually shown.
    void ExpectTargetText(const QString& text) {
        target_->WaitUntil([&](const TargetState& state) { return state.Text == text; }, TypingTimeoutMs);
        EXPECT_EQ(target_->State().Text.toStdString(), text.toStdString());
    }

    // Everything under root_ is scanned by WhatTheUserTypesIsWrittenNowhere: the folder, the
    // output files and the redirected home.
    QTemporaryDir root_;
    std::unique_ptr<TargetApp> target_;
    std::unique_ptr<SimulatedUser> user_;
};

TEST_F(HardeningTest, ACopyOnAnotherFolderSaysSoAndEndsAndTheFirstGoesOnExpanding) {
    ProgramUnderTest first(DisplayName(), FolderPath(), Pump());
    ASSERT_TRUE(first.WaitUntilMainWindowMapped());
    QTemporaryDir otherFolder;
    ASSERT_TRUE(SeedProgramFolder(otherFolder.path()));
    const QString output = root_.filePath(QStringLiteral("second-output.txt"));
    // The second copy's output goes to a file so the test can read the message it prints.
    ProgramUnderTest second(DisplayName(), otherFolder.path(), Pump(), {}, output);
    // Its window titled "Zadeduza" is the message box that says so.
    ASSERT_TRUE(second.WaitUntilMainWindowMapped()) << "the second copy showed nothing";
    // Closing the message box lets the second copy end. Exit code 1 together with the text in its
    // output shows that it refused to run beside the first copy.
    second.AskToClose();
    ASSERT_TRUE(second.WaitForExit());
    EXPECT_EQ(second.ExitCode(), 1);
    EXPECT_TRUE(ReadAll(output).contains("already running on this desktop")) << ReadAll(output).toStdString();

    // "abt " becoming "about " shows that the first copy still expands after the second one ended.
    ASSERT_NO_FATAL_FAILURE(StartTargetAndUser());
    user_->Type(QStringLiteral("abt "));
    ExpectTargetText(QStringLiteral("about "));
    EXPECT_TRUE(first.Running());
}

// Both copies start on the same folder with no wait between them. Within 20 s one of them must
// end, with exit code 0, and the other must map its window.
TEST_F(HardeningTest, TwoStartsAtTheSameInstantRunOneCopy) {
    ProgramUnderTest one(DisplayName(), FolderPath(), Pump());
    ProgramUnderTest other(DisplayName(), FolderPath(), Pump());
    ASSERT_TRUE(WaitFor([&] { return !one.Running() || !other.Running(); }, Pump(), 20000))
        << "both copies run";
    // Which copy ended is known only at run time. If both ended, `running` names `one` and the
    // window check fails.
    ProgramUnderTest& ended = one.Running() ? other : one;
    ProgramUnderTest& running = one.Running() ? one : other;
    EXPECT_EQ(ended.ExitCode(), 0);
    EXPECT_TRUE(running.WaitUntilMainWindowMapped());
}

// The program sees every key of the desktop: a word typed that is no short form, no clip, nothing the
// user stored, is in none of the files it wrote (its folder, its home, its caches) and not in its
// output.
TEST_F(HardeningTest, WhatTheUserTypesIsWrittenNowhere) {
    // HOME and the four XDG variables are pointed inside root_, so whatever the program writes
    // there falls within the scan. For example, XDG_CACHE_HOME becomes home/xdg_cache_home.
    const QString home = root_.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        environment.insert(QString::fromLatin1(name), home + u'/' + QString::fromLatin1(name).toLower());
    }
    const QString output = root_.filePath(QStringLiteral("output.txt"));
    auto program =
        std::make_unique<ProgramUnderTest>(DisplayName(), FolderPath(), Pump(), environment, output);
    ASSERT_TRUE(program->WaitUntilMainWindowMapped());
    ASSERT_NO_FATAL_FAILURE(StartTargetAndUser());
    // This word is neither a short form nor a clip. It is typed on both sides of "abt " so that
    // the program also handles an expansion between the two copies.
    const QString secret = QStringLiteral("quorvexil");
    user_->Type(secret + QStringLiteral(" abt ") + secret + QStringLiteral(".\n"));
    // The expansion showing up proves the program saw every key, including those of the secret.
    ExpectTargetText(secret + QStringLiteral(" about ") + secret + QStringLiteral(".\n"));
    // The program ends before the scan, so anything it would write on exit is already on disk.
    program->AskToClose();
    ASSERT_TRUE(program->WaitForExit()) << "the program did not end when its main window was closed";

    int files = 0;
    // Hidden and System entries are included so dotfiles and special files under root_ are scanned
    // as well.
    QDirIterator written(root_.path(), QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (written.hasNext()) {
        const QString path = written.next();
        ++files;
        // Contents are lowercased so that a copy in any letter case still matches.
        const QByteArray bytes = ReadAll(path).toLower();
        EXPECT_FALSE(bytes.contains(secret.toLatin1())) << path.toStdString();
        // The word as UTF-16: nine letters with a zero byte between each, 17 bytes in all. With no
        // leading or trailing zero it matches either byte order.
        EXPECT_FALSE(bytes.contains(QByteArray("q\0u\0o\0r\0v\0e\0x\0i\0l", 17))) << path.toStdString();
    }
    // More than three files guards against a scan that found nothing and so passed trivially.
    EXPECT_GT(files, 3);
}

// Processes of this display whose name begins with "dbus" (dbus-launch and the bus it starts).
QStringList BusHelpersOfDisplay(const std::string& display) {
    // Entries in /proc/<pid>/environ end in a NUL, so "DISPLAY=:1" plus NUL cannot match inside
    // "DISPLAY=:10".
    const QByteArray variable = QByteArray("DISPLAY=") + QByteArray::fromStdString(display) + '\0';
    QStringList found;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // Non-numeric entries such as "self" convert to 0 and are skipped.
        if (pid.toInt() <= 0)
            continue;
        // comm ends with a newline, which trimmed() removes before the prefix check.
        const QByteArray name = ReadAll(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed();
        if (name.startsWith("dbus") &&
            ReadAll(QStringLiteral("/proc/%1/environ").arg(pid)).contains(variable))
            found << QString::fromLatin1(name) + u' ' + pid;
    }
    return found;
}

TEST_F(HardeningTest, NothingOutlivesTheProgramWhereNoSessionBusRuns) {
    const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The program starts with no session bus address in its environment. The saved value is put
    // back right after the start, so the rest of the process keeps it.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    auto program = std::make_unique<ProgramUnderTest>(DisplayName(), FolderPath(), Pump());
    if (!savedBus.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
    ASSERT_TRUE(program->WaitUntilMainWindowMapped());
    program->AskToClose();
    ASSERT_TRUE(program->WaitForExit());
    EXPECT_EQ(program->ExitCode(), 0);
    // After a normal exit, no dbus process carrying this display in its environment may remain.
    const QStringList left = BusHelpersOfDisplay(DisplayName());
    EXPECT_TRUE(left.isEmpty()) << left.join(QStringLiteral(", ")).toStdString();
}

} // namespace
} // namespace x11test

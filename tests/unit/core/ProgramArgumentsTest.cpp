// The program's own options before the command-line fields: --folder, --help, --version, "--" and
// unknown options; and what the real executable answers to them.

#include "core/DesktopSession.h"
#include "core/ProgramFolderSetup.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

ProgramArguments Parse(const QStringList& arguments) {
    // The program name is put in front as the first argument, as a real command line has it.
    return ParseProgramArguments(QStringList{QStringLiteral("zadeduza")} + arguments, {});
}

TEST(ProgramArguments, OptionsAreTakenAndFieldsKept) {
    const struct {
        QStringList Arguments;
        QString Fields;
        bool Help;
        bool Version;
    } cases[] = {
        {{}, {}, false, false},
        {{"440", "-200", "6930", "4065", "L"}, "440 -200 6930 4065 L", false, false},
        {{"--help"}, {}, true, false},
        {{"-h"}, {}, true, false},
        {{"--version"}, {}, false, true},
        {{"-V"}, {}, false, true},
        {{"1", "--", "-x", "--help"}, "1 -x --help", false, false},
        {{"-", "x"}, "- x", false, false},
    };
    for (const auto& c : cases) {
        const ProgramArguments parsed = Parse(c.Arguments);
        const std::string shown = c.Arguments.join(u' ').toStdString();
        EXPECT_TRUE(parsed.Error.isEmpty()) << shown;
        EXPECT_EQ(parsed.CommandLineText, c.Fields) << shown;
        EXPECT_EQ(parsed.ShowHelp, c.Help) << shown;
        EXPECT_EQ(parsed.ShowVersion, c.Version) << shown;
    }
}

TEST(ProgramArguments, FolderOptionAndItsErrors) {
    // The folder can follow as a separate word or after "="; fields after it do not disturb it.
    EXPECT_EQ(Parse({"--folder", "/tmp/z", "1"}).FolderPath, QStringLiteral("/tmp/z"));
    EXPECT_EQ(Parse({"--folder=/tmp/y"}).FolderPath, QStringLiteral("/tmp/y"));
    // A relative folder is made absolute against the current directory.
    EXPECT_EQ(Parse({"--folder", "rel"}).FolderPath, QDir::current().absoluteFilePath(QStringLiteral("rel")));
    // "--folder" with no value that follows is an error.
    EXPECT_FALSE(Parse({"--folder"}).Error.isEmpty());
    // Unknown options include a wrong case ("--Help") and a minus followed by digits and letters
    // ("-5x"). Each error names the option and points to "--help".
    for (const char* unknown : {"--bogus", "-x", "--Help", "-5x"}) {
        const ProgramArguments parsed = Parse({"1", unknown});
        EXPECT_TRUE(parsed.Error.contains(QString::fromLatin1(unknown))) << unknown;
        EXPECT_TRUE(parsed.Error.contains(QStringLiteral("--help"))) << unknown;
    }
}

TEST(DesktopSession, WaylandIsToldByEitherVariable) {
    // Either value alone marks a Wayland session: the first when it is "wayland", the second when
    // it is set, as "wayland-0" is.
    EXPECT_FALSE(DesktopSession::IsWayland(QStringLiteral("x11"), {}));
    EXPECT_FALSE(DesktopSession::IsWayland({}, {}));
    EXPECT_TRUE(DesktopSession::IsWayland(QStringLiteral("wayland"), {}));
    EXPECT_TRUE(DesktopSession::IsWayland(QStringLiteral("x11"), QStringLiteral("wayland-0")));
    EXPECT_TRUE(DesktopSession::WaylandMessage().contains(QStringLiteral("X11")));
}

// Exit code, standard output and standard error of one run of the executable; -1 until a normal
// exit sets the code.
struct ProgramRun {
    int ExitCode = -1;
    QString Output;
    QString Errors;
};

// The real executable, without a display: the options answer before any desktop is needed.
ProgramRun RunProgram(const QStringList& arguments, const QProcessEnvironment& extra = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three display variables are removed, so the options must be answered with no desktop
    // present.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    // Extra variables are merged in last, so a test can put one of the removed variables back.
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZADEDUZA_EXECUTABLE), arguments);
    // Waits up to 30 seconds for the process.
    process.waitForFinished(30000);
    // Only a normal exit gives its real code; any other end reports -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(ProgramArguments, TheExecutableAnswersHelpVersionAndUnknownOptions) {
    const ProgramRun help = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.ExitCode, 0);
    // Help goes to standard output with exit code 0 and leaves standard error empty.
    EXPECT_TRUE(help.Output.startsWith(QStringLiteral("Usage: zadeduza [--folder DIR] [FIELD...]\n")));
    EXPECT_TRUE(help.Output.contains(QStringLiteral("zadeduza calc")));
    EXPECT_TRUE(help.Errors.isEmpty());

    const ProgramRun version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Output, QStringLiteral("zadeduza " ZADEDUZA_VERSION "\n"));

    const ProgramRun unknown = RunProgram({QStringLiteral("--frobnicate")});
    // An unknown option exits with 2, writes nothing to standard output, and gives a single line
    // on standard error.
    EXPECT_EQ(unknown.ExitCode, 2);
    EXPECT_TRUE(unknown.Output.isEmpty());
    EXPECT_EQ(unknown.Errors,
              QStringLiteral("zadeduza: unknown option \"--frobnicate\". Try \"zadeduza --help\".\n"));
}

TEST(ProgramArguments, AWaylandSessionIsToldInPlainWords) {
    QProcessEnvironment wayland;
    wayland.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    // With only XDG_SESSION_TYPE set to "wayland" and no display, the program exits with 1 and
    // names the Wayland problem.
    const ProgramRun run = RunProgram({}, wayland);
    EXPECT_EQ(run.ExitCode, 1); // no X display at all here
    EXPECT_TRUE(run.Errors.contains(DesktopSession::WaylandMessage())) << run.Errors.toStdString();
}

} // namespace

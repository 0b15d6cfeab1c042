// "zadeduza calc": the Calc Sheet on standard input or a file, for scripts and terminals.
#include "calcsheet/CalcCommand.h"

#include <QBuffer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CommandRun {
    int Status = -1;
    QString Output;
    QString Errors;
};

// Feeds `input` to RunCalcCommand through an in-memory buffer and captures what it writes to both
// streams. The bytes are copied first because QBuffer needs a pointer to a QByteArray it can use.
CommandRun RunCommand(const QStringList& arguments, const QByteArray& input = {}) {
    QByteArray inputBytes = input;
    QBuffer in(&inputBytes);
    QBuffer out;
    QBuffer err;
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CommandRun run;
    // A fixed moment is passed in, so results never depend on the clock when the tests run.
    run.Status = RunCalcCommand(arguments, in, out, err, QDateTime(QDate(2026, 12, 11), QTime(21, 57)));
    run.Output = QString::fromUtf8(out.data());
    run.Errors = QString::fromUtf8(err.data());
    return run;
}

// Each case gives the arguments, the standard input, the exact standard output expected, and
// whether the error stream starts with the usage report. The cases show the rules: a plain
// selection prints only its total; a ": " selection is rewritten as a sheet; "\r\n" comes back as
// "\n"; "--plain" and "--sheet" override the ": " test (": 5 6 " gives "11.00", "5 6 " gives "5 6
// 11.00"). Output that is not empty ends in one newline, and empty input prints nothing.
TEST(CalcCommand, CalculatesStandardInputAsTheCopyStepWouldTakeIt) {
    const struct {
        QStringList Arguments;
        const char* Input;
        const char* Output;
        bool UsageReport;
    } cases[] = {
        {{}, "Rent 500 Food 200", "700.00\n", false},
        {{},
         ": 5 6 {} 2 3 {}\nTotal |\nEnd \n",
         ": 5 6 {11.00} 2 3 {5.00}\nTotal |16.00|\nEnd 16.00\n",
         true},
        {{QStringLiteral("-")}, ": 5 6 \r\n", ": 5 6 11.00\n", true},
        {{QStringLiteral("--plain")}, ": 5 6 ", "11.00\n", false},
        {{QStringLiteral("--sheet")}, "5 6 ", "5 6 11.00\n", true},
        {{}, "<hex 255>", "FF\n", false},
        {{}, "", "", false},
    };
    // Each expectation is tagged with the input, so a failing case can be identified.
    for (const auto& commandCase : cases) {
        const CommandRun run = RunCommand(commandCase.Arguments, commandCase.Input);
        EXPECT_EQ(run.Status, 0) << commandCase.Input;
        EXPECT_EQ(run.Output, QString::fromUtf8(commandCase.Output)) << commandCase.Input;
        // The usage report goes to the error stream, and only for calc sheets.
        EXPECT_EQ(run.Errors.startsWith(QStringLiteral("Calc Sheet memory/command usage:\n")),
                  commandCase.UsageReport)
            << commandCase.Input;
    }
}

// A single argument that is not an option is read as a file. Here ": " makes it a sheet, 2*100
// fills its field with 200.00, and the stale "= 1.00" becomes the total 500+200 = 700.00.
TEST(CalcCommand, CalculatesAFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Budget.cas"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(": Rent 500 {}\nFood 2*100 {}\nTotal = 1.00\n");
    file.close();
    const CommandRun run = RunCommand({path});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, QStringLiteral(": Rent 500 {500.00}\nFood 2*100 {200.00}\nTotal = 700.00\n"));
}

// A warning goes to the error stream while the result still reaches standard output. The voyage
// report replaces the total on standard output.
TEST(CalcCommand, WarningsAndTheVoyageReport) {
    CommandRun run = RunCommand({}, "2*(3 4)");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, QStringLiteral("6.00\n"));
    EXPECT_TRUE(run.Errors.startsWith(QStringLiteral("warning: Syntax Error: the operators")));

    run = RunCommand({}, "<gdr moon>");
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(
        run.Output.startsWith(QStringLiteral("\n1G DRIVE SPACE VOYAGE:\n\nOn this voyage to the Moon")));
    EXPECT_TRUE(run.Output.endsWith(QStringLiteral(" into the future.\n")));
}

// On failure the status is 1, nothing is printed, and the reason carries the "zadeduza calc: "
// prefix.
TEST(CalcCommand, FailureExitsWithTheReasonAndPrintsNothing) {
    const CommandRun run = RunCommand({}, "5/0");
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Output.isEmpty());
    EXPECT_EQ(run.Errors, QStringLiteral("zadeduza calc: Calculation failed: division by zero.\n"));
}

// /dev/zero never ends, so this test only finishes if the command stops reading once the input is
// past the length limit. It then fails with status 1 and prints nothing.
TEST(CalcCommand, EndlessInputIsNotReadToItsEnd) {
    QFile zeros(QStringLiteral("/dev/zero"));
    ASSERT_TRUE(zeros.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    EXPECT_EQ(RunCalcCommand({}, zeros, out, err, QDateTime::currentDateTime()), 1);
    EXPECT_TRUE(out.data().isEmpty());
    EXPECT_TRUE(err.data().contains("longer than 32,767 characters"));
}

// Status 2 covers an unknown option, both modes at once, two file arguments and a missing file. In
// each case the usage text goes to the error stream, even though "5" is waiting on input. "--help"
// alone exits with 0.
TEST(CalcCommand, UnusableArgumentsExitWithTwo) {
    for (const QStringList& arguments : {QStringList{QStringLiteral("--bogus")},
                                         QStringList{QStringLiteral("--sheet"), QStringLiteral("--plain")},
                                         QStringList{QStringLiteral("a"), QStringLiteral("b")},
                                         QStringList{QStringLiteral("/no/such/file")}}) {
        const CommandRun run = RunCommand(arguments, "5");
        EXPECT_EQ(run.Status, 2) << qPrintable(arguments.join(u' '));
        EXPECT_TRUE(run.Output.isEmpty());
        EXPECT_TRUE(run.Errors.contains(QStringLiteral("usage: zadeduza calc"))) << qPrintable(run.Errors);
    }
    EXPECT_EQ(RunCommand({QStringLiteral("--help")}).Status, 0);
}

// Runs the built program as a child process with both display variables removed, so "calc" must
// work with no graphical session.
TEST(CalcCommand, TheProgramRunsItWithoutADesktop) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZADEDUZA_EXECUTABLE), {QStringLiteral("calc")});
    ASSERT_TRUE(process.waitForStarted());
    process.write(": 5 6 {}\n7 = ");
    process.closeWriteChannel();
    // Waits at most 30 seconds, so a hang fails the test instead of stalling it.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral(": 5 6 {11.00}\n7 = 18.00\n"));

    // The same QProcess is reused for a second run, which checks that a failure reaches the real
    // exit code and stderr.
    process.start(QStringLiteral(ZADEDUZA_EXECUTABLE), {QStringLiteral("calc"), QStringLiteral("--plain")});
    ASSERT_TRUE(process.waitForStarted());
    process.write("1/0");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("division by zero"));
}

} // namespace

/*
 * Runs a tool to its end while calling `pump` as it waits, and returns its exit code and standard
 * output; if it fails to start or outlasts `timeoutMs`, the result keeps `Finished` false.
 */
#include "ProcessRunner.h"

#include "WaitFor.h"

#include <QProcess>

namespace x11test {

ProcessResult RunProcess(const QString& program, const QStringList& arguments,
                         const std::function<void()>& pump, int timeoutMs) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // With standard input on the null device, a tool that reads it sees its end at once.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    ProcessResult result;
    if (!process.waitForStarted(timeoutMs))
        return result;
    // `WaitFor` polls the process state and calls `pump`, so the test's own events keep being
    // handled while the tool runs.
    result.Finished = WaitFor([&] { return process.state() == QProcess::NotRunning; }, pump, timeoutMs);
    if (!result.Finished) {
        process.kill();
        process.waitForFinished(timeoutMs);
        return result;
    }
    // A crashed tool reports -1, as one that never ran.
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Output = process.readAllStandardOutput();
    return result;
}

} // namespace x11test

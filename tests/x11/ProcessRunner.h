#pragma once

// Runs a command-line tool of the test desktop (xclip, xdotool) to its end while the test keeps
// handling its own events, so that the tool can talk to the test process meanwhile.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace x11test {

struct ProcessResult {
    bool Finished = false;
    int ExitCode = -1;
    QByteArray Output;
};

ProcessResult RunProcess(const QString& program, const QStringList& arguments,
                         const std::function<void()>& pump, int timeoutMs = 10000);

} // namespace x11test

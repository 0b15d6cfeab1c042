/*
 * Starts a program with posix_spawnp, giving it the parent's environment plus extra entries, and
 * keeps its pid so it can be ended on Stop, on destruction or on move-assignment. Running polls
 * without blocking and forgets the pid once the child is reaped. Stop sends SIGTERM and polls for
 * up to 5 s, then sends SIGKILL and waits again. A pid of -1 means there is no child, so a failed
 * spawn, a reaped child and a moved-from object all make Stop do nothing.
 */
#include "ChildProcess.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <utility>

extern char** environ;

namespace x11test {
namespace {

constexpr int StopTimeoutMs = 5000;

// The pointers point into the strings of `texts`, so that vector must outlive the result and must
// not change size. The trailing null ends the list, as exec expects.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Waits for the child to end; false when it is still running after the timeout.
bool Reap(pid_t pid, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // A negative result also ends the wait, for example when the child has already been
        // reaped, so the loop does not spin until the timeout.
        if (done == pid || done < 0)
            return true;
        QThread::msleep(5);
    }
    return false;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> args = arguments;
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    // The extra entries come after the inherited ones, so a name that is already set appears
    // twice.
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    auto argPointers = Pointers(args);
    auto envPointers = Pointers(environment);
    pid_t pid = -1;
    // On failure pid_ stays -1, so Running reports false and Stop does nothing.
    if (posix_spawnp(&pid, args.front().c_str(), nullptr, nullptr, argPointers.data(), envPointers.data()) ==
        0)
        pid_ = pid;
}

ChildProcess::~ChildProcess() {
    Stop();
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        Stop();
        pid_ = std::exchange(other.pid_, -1);
    }
    return *this;
}

bool ChildProcess::Running() {
    if (pid_ <= 0)
        return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
    }
    return true;
}

void ChildProcess::Stop() {
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    if (!Reap(pid_, StopTimeoutMs)) {
        kill(pid_, SIGKILL);
        Reap(pid_, StopTimeoutMs);
    }
    pid_ = -1;
}

bool ProgramInstalled(const std::string& name) {
    return !QStandardPaths::findExecutable(QString::fromStdString(name)).isEmpty();
}

} // namespace x11test

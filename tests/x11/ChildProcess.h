#pragma once

// A program the tests start and own: ended (SIGTERM, then SIGKILL) and reaped when dropped.

#include <sys/types.h>

#include <string>
#include <vector>

namespace x11test {

class ChildProcess {
public:
    ChildProcess() = default;
    // Starts a program found on PATH with extra environment entries ("NAME=value"); it inherits the
    // descriptors not marked close-on-exec. Check Running() for the outcome.
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment);
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();
    void Stop();

private:
    pid_t pid_ = -1;
};

// True when an executable of that name is on PATH.
bool ProgramInstalled(const std::string& name);

} // namespace x11test

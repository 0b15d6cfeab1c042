#pragma once

// A pipe through which a child process tells that it is ready (Xvfb's -displayfd, dbus-daemon's
// --print-address): the child inherits the write end and writes one line.

#include <string>

namespace x11test {

class ReadyPipe {
public:
    ReadyPipe();
    ~ReadyPipe();
    ReadyPipe(const ReadyPipe&) = delete;
    ReadyPipe& operator=(const ReadyPipe&) = delete;

    bool Valid() const { return fds_[0] >= 0; }
    // The end the child writes to; it stays open across exec.
    int WriteEnd() const { return fds_[1]; }
    // Closes this process's copy of the write end, once the child has its own.
    void CloseWriteEnd();
    // The first line written into the pipe; "" on timeout or when every writer closed it first.
    std::string ReadLine(int timeoutMs) const;

private:
    int fds_[2];
};

} // namespace x11test

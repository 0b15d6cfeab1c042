/*
 * Creates a pipe whose write end survives exec and whose read end does not. After starting the
 * child, call CloseWriteEnd, so that the child's exit gives end of file. ReadLine then polls until
 * a newline arrives or the time runs out.
 */
#include "ReadyPipe.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace x11test {

ReadyPipe::ReadyPipe() {
    // On failure both ends are -1 and Valid() is false.
    if (pipe2(fds_, O_CLOEXEC) != 0 || fcntl(fds_[1], F_SETFD, 0) != 0)
        fds_[0] = fds_[1] = -1;
}

ReadyPipe::~ReadyPipe() {
    CloseWriteEnd();
    if (fds_[0] >= 0)
        close(fds_[0]);
}

void ReadyPipe::CloseWriteEnd() {
    if (fds_[1] >= 0)
        close(fds_[1]);
    fds_[1] = -1;
}

std::string ReadyPipe::ReadLine(int timeoutMs) const {
    std::string text;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        pollfd readable{fds_[0], POLLIN, 0};
        // The remaining time is recomputed for each poll, so the total wait stays near timeoutMs.
        if (poll(&readable, 1, static_cast<int>(timeoutMs - clock.elapsed())) <= 0)
            break;
        char buffer[256];
        const ssize_t count = read(fds_[0], buffer, sizeof buffer);
        if (count <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
        if (const auto end = text.find('\n'); end != std::string::npos)
            return text.substr(0, end);
    }
    return {};
}

} // namespace x11test

#pragma once

// Waiting for a condition on the real desktop: checks it, lets `pump` run (the caller's event handling),
// and gives up after the timeout.

#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace x11test {

constexpr int DefaultTimeoutMs = 10000;

inline bool WaitFor(const std::function<bool()>& condition, const std::function<void()>& pump,
                    int timeoutMs = DefaultTimeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        pump();
        QThread::msleep(2);
    }
    return true;
}

} // namespace x11test

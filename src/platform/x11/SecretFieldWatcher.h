#pragma once

// Whether a password field has the desktop's focus, as the applications tell it over AT-SPI, the
// accessibility bus of the desktop.

#include <QString>

#include <atomic>
#include <memory>

class QThread;

namespace x11 {

class SecretFieldListener;

// Follows the focused accessible object of the desktop on a thread of its own: each time an
// application's object gains the focus its role is asked once, and the answer is kept where the
// main loop reads it without a call on the bus. The program's own windows never change the answer.
// Where no accessibility bus runs it starts nothing and always answers false.
class SecretFieldWatcher {
public:
    // `rootWindowAddress`: the bus address the root window's AT_SPI_BUS property holds ("" when none).
    explicit SecretFieldWatcher(const QString& rootWindowAddress);
    ~SecretFieldWatcher();
    SecretFieldWatcher(const SecretFieldWatcher&) = delete;
    SecretFieldWatcher& operator=(const SecretFieldWatcher&) = delete;

    // A password field of another application has the focus, or an object that has just gained the
    // focus is still being asked about.
    bool SecretFieldFocused() const {
        return secret_.load(std::memory_order_acquire) || asking_.load(std::memory_order_acquire);
    }

private:
    std::atomic<bool> secret_{false};
    std::atomic<bool> asking_{false};
    std::unique_ptr<QThread> thread_;
    // Lives on the thread while it runs.
    std::unique_ptr<SecretFieldListener> listener_;
};

} // namespace x11

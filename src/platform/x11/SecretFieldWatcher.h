#pragma once

// Whether a password field has the desktop's focus, as the applications tell it over AT-SPI, the
// accessibility bus of the desktop.

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

class QThread;

namespace x11 {

class SecretFieldListener;

// What the listener's thread tells the main loop's: kept in atomics, read without a call on the bus.
struct FocusedFieldState {
    std::atomic<bool> Secret{false};    // the focused object of another application is a password field
    std::atomic<bool> Asking{false};    // an object that has just gained the focus is being asked about
    std::atomic<bool> Listening{false}; // connected to the accessibility bus and asking for its events
    // Focus gains handled so far, counted once their answer is in Secret.
    std::mutex Lock;
    std::condition_variable Changed;
    std::uint64_t Gains = 0; // under Lock
    void CountGain();
};

// Follows the focused accessible object of the desktop on a thread of its own: each time an
// application's object gains the focus its role is asked once, and the answer is kept where the
// main loop reads it without a call on the bus. The program's own windows never change it. Where no
// accessibility bus runs it starts nothing and always answers false.
class SecretFieldWatcher {
public:
    // `rootWindowAddress`: the bus address the root window's AT_SPI_BUS property holds ("" when none).
    explicit SecretFieldWatcher(const QString& rootWindowAddress);
    ~SecretFieldWatcher();
    SecretFieldWatcher(const SecretFieldWatcher&) = delete;
    SecretFieldWatcher& operator=(const SecretFieldWatcher&) = delete;

    // The user pressed a key that may move the focus (Tab): the next answer with a key waiting waits,
    // at most SettleTime, for the application to tell where the focus went.
    void FocusMayMove();
    // A password field of another application has the focus, or an object that has just gained the
    // focus is still being asked about. With `keyWaiting` (the user typed a key) shortly after a
    // move, it waits first for the rest of SettleTime; idle passes never wait.
    bool SecretFieldFocused(bool keyWaiting);
    // A move of the focus may be under way: the only time the next answer asks whether a key waits.
    bool Settling() const { return moving_; }

    // Applications tell a focus change within a few milliseconds; one that does not move the focus
    // (a Tab in an editor) or tells nothing costs this wait once.
    static constexpr std::chrono::milliseconds SettleTime{150};

private:
    FocusedFieldState state_;
    // A move of the focus may be under way since then, after this many gains.
    bool moving_ = false;
    std::chrono::steady_clock::time_point movedAt_;
    std::uint64_t gainsAtMove_ = 0;
    std::unique_ptr<QThread> thread_;
    // Lives on the thread while it runs.
    std::unique_ptr<SecretFieldListener> listener_;
};

} // namespace x11

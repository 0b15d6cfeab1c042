#pragma once

// The user at a physical keyboard, typing into the test desktop through XTest: every key is tapped
// (pressed and released in one flush, with Shift around shifted characters) and the next key follows
// after the typing interval.

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

struct _XDisplay; // Xlib's Display, kept out of this header

namespace x11test {

class SimulatedUser {
public:
    // Connects to the display; `pump` runs the test's own event handling between keys.
    SimulatedUser(const std::string& displayName, std::function<void()> pump,
                  std::chrono::milliseconds interval = std::chrono::milliseconds(10));
    bool Connected() const { return display_ != nullptr; }

    // Types printable US-layout characters, spaces and line breaks ("\n" is Return).
    void Type(const QString& text);
    // Taps one key by its keysym, with the given modifier keysyms held around it (0 for none).
    void Tap(unsigned long keysym, unsigned long modifier = 0);
    // Taps a key with Control held.
    void TapWithControl(unsigned long keysym);
    // Moves the pointer to a screen position and clicks the left button there.
    void ClickAt(int x, int y);

    // Sends a key to the server right now and returns; the clock the benchmark reads is taken just
    // before the events are flushed.
    std::chrono::steady_clock::time_point TapNow(unsigned long keysym);

private:
    void SendTap(unsigned long keysym, unsigned long modifier);
    void WaitInterval();

    struct Closer {
        void operator()(_XDisplay* display) const;
    };
    std::unique_ptr<_XDisplay, Closer> display_;
    std::function<void()> pump_;
    std::chrono::milliseconds interval_;
};

} // namespace x11test

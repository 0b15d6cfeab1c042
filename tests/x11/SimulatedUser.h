#pragma once

// A person at a keyboard, typing into the test desktop through XTest as TypingPlan.h plans it. Every
// press and every release is a request of its own, sent at its moment and never inside a server grab.

#include "TypingPlan.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

struct _XDisplay; // Xlib's Display, kept out of this header

namespace x11test {

class SimulatedUser {
public:
    // Connects to the display; `pump` runs the test's own event handling while the user waits.
    SimulatedUser(const std::string& displayName, std::function<void()> pump,
                  std::chrono::milliseconds interval = std::chrono::milliseconds(50),
                  std::uint32_t seed = 20261213);
    bool Connected() const { return display_ != nullptr; }

    // Types printable US-layout characters, spaces, tabs and line breaks ("\n" is Return).
    void Type(const QString& text);
    // Presses a key by its keysym with the given modifier keysym held around it (0 for none).
    void Tap(unsigned long keysym, unsigned long modifier = 0);
    // Taps a key with Control held.
    void TapWithControl(unsigned long keysym);
    // Presses or releases one key, then pauses for one typing interval.
    void Press(unsigned long keysym);
    void Release(unsigned long keysym);
    // Moves the pointer to a screen position and clicks a button there (1 left, 3 right).
    void ClickAt(int x, int y, unsigned int button = 1);

    // Presses a key right now and returns the moment the press was sent; the caller releases it.
    std::chrono::steady_clock::time_point PressNow(unsigned long keysym);

    // Sends taps of the given keys at once, each press and release a request of its own, as another
    // program that types a text does; returns the moment the first was sent.
    std::chrono::steady_clock::time_point Burst(const std::vector<unsigned long>& keysyms);

private:
    void Send(unsigned int keycode, bool press);
    void PauseFor(std::chrono::microseconds pause);
    std::chrono::milliseconds HoldTime();

    struct Closer {
        void operator()(_XDisplay* display) const;
    };
    std::unique_ptr<_XDisplay, Closer> display_;
    std::function<void()> pump_;
    std::chrono::milliseconds interval_;
    std::mt19937 random_;
};

} // namespace x11test

#pragma once

// How a person types a text, planned without a server: when each key goes down and comes up. Each
// key is held for a time drawn from a seeded generator (0.8 to 2.5 times the typing interval, 15 ms
// at least, 150 ms at most), so that at a brisk pace the next key goes down before the last comes up;
// a key struck twice comes up before it goes down again; Shift goes down before a capital and up
// after it, held across a run of capitals.

#include <chrono>
#include <random>
#include <vector>

namespace x11test {

// One key event of a typing plan: when it is sent (from the plan's start), which key, press or release.
struct PlannedKeyEvent {
    std::chrono::microseconds At{0};
    unsigned int Keycode = 0;
    bool Press = false;
};

// How a person types a text: the key of each character and whether Shift types it.
struct PlannedStroke {
    unsigned int Keycode = 0;
    bool Shift = false;
};

// The events of typing `strokes` at `interval` a key with holds drawn from `random`, in the order
// they are sent (pure, so that its rules can be tested without a server).
std::vector<PlannedKeyEvent> PlanTyping(const std::vector<PlannedStroke>& strokes, unsigned int shiftKeycode,
                                        std::chrono::milliseconds interval, std::mt19937& random);

// How long a person holds a key at this typing interval.
std::chrono::milliseconds DrawHold(std::chrono::milliseconds interval, std::mt19937& random);

} // namespace x11test

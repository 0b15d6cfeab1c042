#pragma once

#include <cstdint>

// The counts behind the typing statistics: keystrokes, the time spent typing, and what the
// expansions saved.
struct TypingCounters {
    int32_t TypedCount = 0;     // keystrokes counted
    float TypingSeconds = 0;    // time spent typing
    int32_t ExpansionCount = 0; // expansions typed
    int32_t SavedCount = 0;     // keystrokes the expansions saved

    // The typing clock's memory: when the last keystroke came, and the interval before it.
    double LastKeyTime = 0;
    double LastInterval = 0.2;

    // Counts one keystroke at `now` (seconds since midnight) and adds the interval since the last
    // one to the typing time; a pause longer than 1.5 s counts as the interval before it.
    void CountKeystroke(double now);
};

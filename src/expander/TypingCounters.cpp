#include "expander/TypingCounters.h"

namespace {
constexpr double LongestInterval = 1.5;
constexpr double FirstInterval = 0.2;
} // namespace

void TypingCounters::CountKeystroke(double now) {
    ++TypedCount;
    double interval = now - LastKeyTime;
    if (LastKeyTime <= 0 || interval <= 0) {
        // The first keystroke, or the clock went back at midnight.
        interval = FirstInterval;
    }
    LastKeyTime = now;
    if (interval > LongestInterval) {
        interval = LastInterval;
    }
    LastInterval = interval;
    TypingSeconds += static_cast<float>(interval);
}

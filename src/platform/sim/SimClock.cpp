/*
 * Keeps time as an integer count of microseconds. Scheduled actions sit in a multimap keyed by due
 * time, so equal times keep the order they were scheduled in, and RunNextDue always takes the
 * earliest.
 */
#include "platform/sim/SimClock.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double SecondsPerDay = 86400.0;
}

double SimClock::TimeOfDay() const {
    return std::fmod(StartOfDay + ElapsedSeconds(), SecondsPerDay);
}

void SimClock::SetStartTimeOfDay(double seconds) {
    // fmod keeps the sign, so -3600 becomes -3600 and then 82800 (23:00).
    StartOfDay = std::fmod(seconds, SecondsPerDay);
    if (StartOfDay < 0) {
        StartOfDay += SecondsPerDay;
    }
}

void SimClock::At(double elapsedSeconds, Action action) {
    // Seconds are rounded to the nearest microsecond: 1.5 becomes 1500000.
    const auto at = static_cast<std::int64_t>(std::llround(elapsedSeconds * MicrosPerSecond));
    Scheduled.emplace(at, std::move(action));
}

void SimClock::After(int milliseconds, Action action) {
    // A negative delay schedules the action at the current time.
    Scheduled.emplace(Now + std::int64_t{std::max(milliseconds, 0)} * 1000, std::move(action));
}

bool SimClock::RunNextDue(std::int64_t until) {
    if (Scheduled.empty() || Scheduled.begin()->first > until) {
        return false;
    }
    const auto next = Scheduled.begin();
    // An action scheduled in the past runs without moving the clock back.
    Now = std::max(Now, next->first);
    Action action = std::move(next->second);
    Scheduled.erase(next);
    // The action is erased before it runs, so it can schedule more; any of those due by `until`
    // run in the same advance.
    action();
    return true;
}

void SimClock::Advance(std::int64_t micros) {
    const std::int64_t target = Now + std::max<std::int64_t>(micros, 0);
    while (RunNextDue(target)) {
    }
    Now = std::max(Now, target);
}

bool SimClock::AdvanceToNextAction(std::int64_t micros) {
    const std::int64_t target = Now + std::max<std::int64_t>(micros, 0);
    if (!RunNextDue(target)) {
        Now = target;
        return false;
    }
    // Runs the other actions due at that same instant, and leaves the clock there rather than at
    // the target.
    const std::int64_t actionTime = Now;
    while (RunNextDue(actionTime)) {
    }
    return true;
}

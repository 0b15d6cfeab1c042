#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <map>

// The simulated desktop's virtual clock, in microseconds since the test began, with actions
// (the user's, usually) scheduled at virtual times. Advancing the clock runs every action whose
// time it passes, in time order, with the clock standing at that action's time.
class SimClock {
public:
    using Action = std::function<void()>;
    static constexpr std::int64_t MicrosPerSecond = 1'000'000;

    // Seconds since the start, never going back.
    double ElapsedSeconds() const { return static_cast<double>(Now) / MicrosPerSecond; }
    std::int64_t ElapsedMicros() const { return Now; }
    // Seconds since local midnight: the start time of day plus the elapsed time, wrapping at midnight.
    double TimeOfDay() const;
    // The time of day at the start (default 9:00:00); taken modulo a day.
    void SetStartTimeOfDay(double seconds);

    // Schedules an action at an elapsed time (seconds), or a number of milliseconds from now.
    // Actions for the same time run in the order scheduled; one due already runs at the next advance.
    void At(double elapsedSeconds, Action action);
    void After(int milliseconds, Action action);
    std::size_t PendingActions() const { return Scheduled.size(); }

    // Advances by `micros`, running the actions due on the way.
    void Advance(std::int64_t micros);
    // Advances by at most `micros`, stopping at the first due action (which runs) when there is one.
    // True when an action ran.
    bool AdvanceToNextAction(std::int64_t micros);

private:
    bool RunNextDue(std::int64_t until);

    std::int64_t Now = 0;
    double StartOfDay = 9 * 3600.0;
    std::multimap<std::int64_t, Action> Scheduled;
};

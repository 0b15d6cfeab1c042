#include "TypingPlan.h"

#include <algorithm>
#include <map>

namespace x11test {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr milliseconds ShortestHold{15};
constexpr milliseconds LongestHold{150};
// A key struck twice comes up before it goes down again, and stays up a moment.
constexpr milliseconds SameKeyGap{3};
// Shift goes down this long before a capital at the most, and comes up this long after it.
constexpr milliseconds ShiftLead{15};
constexpr milliseconds ShiftTrail{5};
constexpr microseconds Moment{1000};

} // namespace

milliseconds DrawHold(milliseconds interval, std::mt19937& random) {
    std::uniform_real_distribution<double> factor(0.8, 2.5);
    const auto hold = milliseconds(static_cast<long>(factor(random) * static_cast<double>(interval.count())));
    return std::clamp(hold, ShortestHold, LongestHold);
}

std::vector<PlannedKeyEvent> PlanTyping(const std::vector<PlannedStroke>& strokes, unsigned int shiftKeycode,
                                        milliseconds interval, std::mt19937& random) {
    std::vector<PlannedKeyEvent> events;
    std::map<unsigned int, microseconds> releaseOf;
    bool shiftDown = false;
    microseconds previousPress{0};
    microseconds lastShiftedPress{0};
    microseconds lastShiftedRelease{0};
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const PlannedStroke& stroke = strokes[i];
        microseconds press{0};
        if (i > 0) {
            press = previousPress + interval;
            if (const auto found = releaseOf.find(stroke.Keycode); found != releaseOf.end())
                press = std::max(press, found->second + SameKeyGap);
        }
        if (stroke.Shift && !shiftDown) {
            const microseconds lead = std::min<microseconds>(ShiftLead, interval / 2);
            const microseconds at = i > 0 ? std::max(previousPress + Moment, press - lead) : press - lead;
            events.push_back({std::max(at, microseconds{0}), shiftKeycode, true});
            shiftDown = true;
        } else if (!stroke.Shift && shiftDown) {
            // Shift comes up before the next small letter goes down, whether or not the capital is up.
            const microseconds at =
                std::max(lastShiftedPress + Moment, std::min(lastShiftedRelease + ShiftTrail, press - Moment));
            events.push_back({at, shiftKeycode, false});
            shiftDown = false;
        }
        if (press < Moment && stroke.Shift)
            press = Moment; // Shift is down first
        const microseconds release = press + DrawHold(interval, random);
        events.push_back({press, stroke.Keycode, true});
        events.push_back({release, stroke.Keycode, false});
        releaseOf[stroke.Keycode] = release;
        if (stroke.Shift) {
            lastShiftedPress = press;
            lastShiftedRelease = release;
        }
        previousPress = press;
    }
    if (shiftDown)
        events.push_back({lastShiftedRelease + ShiftTrail, shiftKeycode, false});
    std::stable_sort(events.begin(), events.end(),
                     [](const PlannedKeyEvent& a, const PlannedKeyEvent& b) { return a.At < b.At; });
    return events;
}

} // namespace x11test

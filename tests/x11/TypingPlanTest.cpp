#include "TypingPlan.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace std::chrono_literals;
using x11test::PlannedKeyEvent;
using x11test::PlannedStroke;

constexpr unsigned int Shift = 50;

// A text as key strokes: keycodes 10 to 35 for the letters, 65 for the space.
std::vector<PlannedStroke> Strokes(const std::string& text) {
    std::vector<PlannedStroke> strokes;
    for (const char c : text) {
        const bool upper = c >= 'A' && c <= 'Z';
        const unsigned int keycode = c == ' ' ? 65u : 10u + static_cast<unsigned int>(std::tolower(c) - 'a');
        strokes.push_back({keycode, upper});
    }
    return strokes;
}

// Checks what a keyboard allows and a person does, for every event: a key goes down only while up
// and comes up only while down; each letter is typed with Shift down exactly when it is a capital;
// every key is held within the person's range.
void ExpectPlausible(const std::vector<PlannedKeyEvent>& events, const std::vector<PlannedStroke>& strokes,
                     std::chrono::milliseconds interval) {
    std::map<unsigned int, std::chrono::microseconds> downSince;
    std::size_t next = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PlannedKeyEvent& event = events[i];
        if (i > 0) {
            ASSERT_GE(event.At, events[i - 1].At);
        }
        if (event.Press) {
            ASSERT_FALSE(downSince.contains(event.Keycode)) << "key " << event.Keycode << " pressed twice";
            downSince[event.Keycode] = event.At;
            if (event.Keycode == Shift)
                continue;
            ASSERT_LT(next, strokes.size());
            EXPECT_EQ(event.Keycode, strokes[next].Keycode);
            EXPECT_EQ(downSince.contains(Shift), strokes[next].Shift) << "stroke " << next;
            ++next;
        } else {
            ASSERT_TRUE(downSince.contains(event.Keycode)) << "key " << event.Keycode << " released while up";
            const auto held = event.At - downSince[event.Keycode];
            downSince.erase(event.Keycode);
            if (event.Keycode == Shift)
                continue;
            EXPECT_GE(held, 15ms);
            EXPECT_LE(held, std::max<std::chrono::microseconds>(150ms, interval * 3));
        }
    }
    EXPECT_EQ(next, strokes.size());
    EXPECT_TRUE(downSince.empty());
}

TEST(TypingPlanTest, EveryPaceGivesEventsAKeyboardCouldSend) {
    for (const auto interval : {5ms, 15ms, 50ms, 120ms}) {
        SCOPED_TRACE(interval.count());
        std::mt19937 random(7);
        const auto strokes = Strokes("Hello WORLD hi aa See oo I");
        ExpectPlausible(x11test::PlanTyping(strokes, Shift, interval, random), strokes, interval);
    }
}

// At a brisk pace a person's next key is down before the last one is up: the plan must overlap keys,
// or the tests that use it would never meet rollover.
TEST(TypingPlanTest, BriskTypingOverlapsKeys) {
    std::mt19937 random(7);
    const auto events = x11test::PlanTyping(Strokes("the quick brown fox"), Shift, 15ms, random);
    int down = 0;
    int mostDown = 0;
    for (const PlannedKeyEvent& event : events) {
        down += event.Press ? 1 : -1;
        mostDown = std::max(mostDown, down);
    }
    EXPECT_GE(mostDown, 2);
}

} // namespace

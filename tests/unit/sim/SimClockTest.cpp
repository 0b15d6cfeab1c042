/*
 * Checks the simulated clock that drives Platform's time calls. Time moves only when the program
 * sleeps, yields or waits, never by itself; Timer gives seconds since midnight starting at 9 *
 * 3600 and wraps, while MonotonicSeconds counts from 0 without wrapping. User actions scheduled on
 * the clock run when simulated time passes them, and waiting for events stops at the next one.
 */
#include "platform/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

class SimClockTest : public ::testing::Test {
protected:
    SimDesktop Desktop;
    Platform& Program = Desktop.Platform();
};

TEST_F(SimClockTest, SleepAndYieldsAdvanceVirtualTime) {
    EXPECT_DOUBLE_EQ(Program.Timer(), 9 * 3600.0);
    Program.Sleep(1500);
    EXPECT_DOUBLE_EQ(Program.MonotonicSeconds(), 1.5);
    // Each ProcessEvents call advances the clock by a small fixed step: 20000 calls add one
    // second, taking 1.5 to 2.5.
    for (int i = 0; i < 20000; ++i) {
        Program.ProcessEvents();
    }
    EXPECT_NEAR(Program.MonotonicSeconds(), 2.5, 1e-9);
    Program.WaitForEvents(100);
    EXPECT_NEAR(Program.Timer(), 9 * 3600.0 + 2.6, 1e-9);
}

// Starting half a second before midnight, one second of sleep wraps Timer to 0.5, while the
// monotonic count simply reaches 1.0.
TEST_F(SimClockTest, TimerWrapsAtMidnightWhileMonotonicGoesOn) {
    Desktop.Clock().SetStartTimeOfDay(86399.5);
    Program.Sleep(1000);
    EXPECT_NEAR(Program.Timer(), 0.5, 1e-9);
    EXPECT_NEAR(Program.MonotonicSeconds(), 1.0, 1e-9);
}

// After takes milliseconds from now and At takes an absolute time in seconds. Sleeping 5 ms
// reaches neither, then 50 more ms reaches 0.055 and runs both in time order; the tap made inside
// the first action counts as a press.
TEST_F(SimClockTest, ScheduledUserActionsRunAsTheClockPassesThem) {
    std::vector<double> ranAt;
    Desktop.Clock().After(30, [&] { ranAt.push_back(Program.MonotonicSeconds()); });
    Desktop.Clock().At(0.010, [&] {
        ranAt.push_back(Program.MonotonicSeconds());
        Desktop.Tap(Vk::F9);
    });
    Program.Sleep(5);
    EXPECT_TRUE(ranAt.empty());
    Program.Sleep(50);
    EXPECT_EQ(ranAt, (std::vector<double>{0.010, 0.030}));
    EXPECT_DOUBLE_EQ(Program.MonotonicSeconds(), 0.055);
    EXPECT_EQ(Program.GetAsyncKeyState(Vk::F9), 1);
}

// The first wait ends at the action's time, 0.040, rather than after 1000 ms; with nothing left to
// run, the second wait takes its full second.
TEST_F(SimClockTest, WaitForEventsStopsAtTheNextUserAction) {
    bool pressed = false;
    Desktop.Clock().After(40, [&] {
        Desktop.Press(Vk::F9);
        pressed = true;
    });
    Program.WaitForEvents(1000);
    EXPECT_TRUE(pressed);
    EXPECT_DOUBLE_EQ(Program.MonotonicSeconds(), 0.040);
    Program.WaitForEvents(1000);
    EXPECT_DOUBLE_EQ(Program.MonotonicSeconds(), 1.040);
    EXPECT_EQ(Desktop.Clock().PendingActions(), 0U);
}

TEST_F(SimClockTest, YieldsRunQtEvents) {
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    Program.Sleep(10);
    EXPECT_FALSE(delivered); // a sleep handles no window events
    Program.ProcessEvents();
    EXPECT_TRUE(delivered);
}

} // namespace

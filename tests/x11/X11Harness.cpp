/*
 * Holds the one harness in a function-local static; each test's set-up reads it to skip, fail, or
 * sync with the server before running.
 */
#include "X11Harness.h"

#include "platform/VirtualKeys.h"

namespace x11test {

X11Harness& X11Harness::Current() {
    static X11Harness harness;
    return harness;
}

void X11Test::SetUp() {
    const X11Harness& harness = X11Harness::Current();
    if (harness.SkipTests)
        GTEST_SKIP() << harness.Problem;
    // Reached when the tools exist but no backend was created; the test fails with the recorded
    // reason.
    ASSERT_NE(harness.Platform, nullptr) << harness.Problem;
    Platform().SyncWithServer();
    ForgetKeyPresses();
}

void X11Test::ForgetKeyPresses() {
    for (int key = 1; key < Vk::Count; ++key)
        Platform().GetAsyncKeyState(key);
}

} // namespace x11test

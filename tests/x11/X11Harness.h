#pragma once

// What the x11 test program's main() sets up once per process: a private X server with a window
// manager, Qt connected to it, and the real backend. Tests derive their fixture from X11Test.

#include "XServerSession.h"

#include "platform/x11/X11Platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace x11test {

struct X11Harness {
    XServerSession* Session = nullptr;
    X11Platform* Platform = nullptr;
    std::string Problem;    // why there is no session or no backend
    bool SkipTests = false; // the desktop tools are not installed

    // The one harness of this test program, filled by its main().
    static X11Harness& Current();
};

class X11Test : public ::testing::Test {
protected:
    // Skips when Xvfb or openbox is missing; fails when they are there but the desktop did not start.
    void SetUp() override;

    X11Platform& Platform() { return *X11Harness::Current().Platform; }
    const std::string& DisplayName() { return X11Harness::Current().Session->DisplayName(); }
    // The test's own event handling while it waits (serves the clipboard, takes in X events).
    std::function<void()> Pump() {
        return [this] { Platform().ProcessEvents(); };
    }
    // Asks about every key once, so that earlier presses do not show in the test.
    void ForgetKeyPresses();
};

} // namespace x11test

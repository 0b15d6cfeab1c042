#pragma once

#include "platform/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"
#include "typing/KeystrokeOutput.h"

#include <gtest/gtest.h>

#include <set>

// A simulated desktop with one text editor in the focus, and the keystroke output typing into it.
class TypingFixture : public ::testing::Test {
protected:
    TypingFixture() { Desktop.FocusWindow(Editor); }

    SimApplication& Target() { return Desktop.Application(Editor); }
    double Seconds() { return Desktop.Clock().ElapsedSeconds(); }

    // Every key the program pressed.
    std::set<int> KeysPressedByProgram() const {
        std::set<int> keys;
        for (const SimKeyEvent& event : Desktop.KeyLog()) {
            if (event.Synthetic && !event.KeyUp) {
                keys.insert(event.VirtualKey);
            }
        }
        return keys;
    }

    // Every key (and button) down now.
    std::set<int> KeysDown() const {
        std::set<int> down;
        for (int key = 1; key < Vk::Count; ++key) {
            if (Desktop.IsDown(key)) {
                down.insert(key);
            }
        }
        return down;
    }

    SimDesktop Desktop;
    WindowHandle Editor = Desktop.AddApplication(QStringLiteral("Notes"));
    bool CapsLockOn = false;
    KeystrokeOutput Output{Desktop.Platform(), CapsLockOn};
};

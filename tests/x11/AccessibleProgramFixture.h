#pragma once

// The real program on the test's X server with its accessibility bus, a target application and a
// simulated user: the fixture of the end-to-end tests that find the program's controls by the names
// the user reads.

#include "AccessibleTree.h"
#include "ProgramUnderTest.h"
#include "SimulatedUser.h"
#include "TargetAppDriver.h"
#include "X11Harness.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace x11test {

class AccessibleProgramFixture : public X11Test {
protected:
    static constexpr int TypingTimeoutMs = 30000;

    // A seeded program folder and the accessibility bus; the test is skipped where the bus's tools
    // are missing.
    void SetUp() override;
    // The program ends before the buses it is connected to.
    void TearDown() override;

    // The program with its main window shown and its controls on the accessibility bus.
    void StartProgram();
    // StartProgram, then the target application with the focus and the user at the keyboard.
    void StartProgramAndTarget(std::chrono::milliseconds interval = std::chrono::milliseconds(40));

    // Waits until the target shows exactly `text`; on timeout the comparison shows what it shows.
    void ExpectTargetText(const QString& text);
    // Presses the control of that role and name (a menu item need not be showing).
    void Press(AccessibleRole role, const QString& name);

    QTemporaryDir folder_;
    // The program's environment: the accessibility bus's, and what a test adds before the start.
    QProcessEnvironment environment_;
    std::unique_ptr<AccessibilityBus> bus_;
    std::unique_ptr<ProgramUnderTest> program_;
    std::unique_ptr<TargetApp> target_;
    std::unique_ptr<SimulatedUser> user_;
    std::unique_ptr<AccessibleTree> tree_;
};

} // namespace x11test

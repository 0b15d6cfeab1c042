/*
 * Prepares each end-to-end test in a fixed order. SetUp seeds the program folder and starts the
 * private buses. StartProgram launches the program and waits until its controls answer on the
 * accessibility bus. StartProgramAndTarget then adds the focused target application and the
 * simulated user, all sharing the test's event pump while they wait.
 */
#include "AccessibleProgramFixture.h"

namespace x11test {

void AccessibleProgramFixture::SetUp() {
    X11Test::SetUp();
    // A skip or fatal failure in the base set-up leaves nothing to prepare, and no bus is started
    // for a test that will not run.
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(SeedProgramFolder(folder_.path()));
    AccessibilityBus::StartResult started = AccessibilityBus::Start();
    // Missing tools skip the test instead of failing it; any other start problem fails on the next
    // line.
    if (started.ToolsMissing)
        GTEST_SKIP() << started.Problem;
    ASSERT_TRUE(started.Bus) << started.Problem;
    bus_ = std::move(started.Bus);
    // Copied here so that a test can add its own variables to environment_ before StartProgram
    // hands it to the program.
    environment_ = bus_->ProgramEnvironment();
}

void AccessibleProgramFixture::TearDown() {
    // The tree's connection closes first, and the program ends before the bus processes it talks
    // to are stopped.
    tree_.reset();
    program_.reset();
    bus_.reset();
    X11Test::TearDown();
}

void AccessibleProgramFixture::StartProgram() {
    program_ = std::make_unique<ProgramUnderTest>(DisplayName(), folder_.path(), Pump(), environment_);
    ASSERT_TRUE(program_->WaitUntilMainWindowMapped()) << "the program's main window did not appear";
    // The tree connects only once the main window is mapped; its searches stay empty until
    // WaitForApplication has found the program's connection.
    tree_ = std::make_unique<AccessibleTree>(*bus_, Pump());
    ASSERT_TRUE(tree_->Connected()) << "no connection to the accessibility bus";
    ASSERT_TRUE(tree_->WaitForApplication(program_->ProcessId()))
        << "the program's controls did not come on the accessibility bus";
}

void AccessibleProgramFixture::StartProgramAndTarget(std::chrono::milliseconds interval) {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    target_ = std::make_unique<TargetApp>(QStringLiteral("Editor"), Pump());
    ASSERT_TRUE(target_->WaitUntilActive()) << "the target application did not get the focus";
    user_ = std::make_unique<SimulatedUser>(DisplayName(), Pump(), interval);
    ASSERT_TRUE(user_->Connected());
}

void AccessibleProgramFixture::ExpectTargetText(const QString& text) {
    target_->WaitUntil([&](const TargetState& state) { return state.Text == text; }, TypingTimeoutMs);
    EXPECT_EQ(target_->State().Text.toStdString(), text.toStdString());
}

void AccessibleProgramFixture::Press(AccessibleRole role, const QString& name) {
    const auto control =
        role == AccessibleRole::MenuItem ? tree_->Find(role, name) : tree_->WaitUntilShowing(role, name);
    ASSERT_TRUE(control) << name.toStdString() << " is not there";
    ASSERT_TRUE(tree_->DoAction(*control, QStringLiteral("Press"))) << name.toStdString();
}

} // namespace x11test

// The short-form editor of the real program on a real X server: the user types a new word in another
// application, opens the editor with F12, types an expansion, saves, and the next word end there shows
// the expansion; the letter button lists the new short form. The controls are found and pressed over
// the accessibility bus, by the names the user reads.

#include "AccessibleTree.h"
#include "ProgramUnderTest.h"
#include "SimulatedUser.h"
#include "TargetAppDriver.h"
#include "WaitFor.h"
#include "X11Harness.h"

#include <QTemporaryDir>

#include <X11/keysym.h>

#include <memory>

namespace x11test {
namespace {

constexpr int TypingTimeoutMs = 30000;

class ShortFormEditorEndToEndTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(SeedProgramFolder(folder_.path()));
        AccessibilityBus::StartResult started = AccessibilityBus::Start();
        if (started.ToolsMissing)
            GTEST_SKIP() << started.Problem;
        ASSERT_TRUE(started.Bus) << started.Problem;
        bus_ = std::move(started.Bus);
    }
    void TearDown() override {
        tree_.reset();
        program_.reset();
        bus_.reset();
        X11Test::TearDown();
    }

    void StartProgramAndTarget() {
        program_ = std::make_unique<ProgramUnderTest>(DisplayName(), folder_.path(), Pump(),
                                                      bus_->ProgramEnvironment());
        ASSERT_TRUE(program_->WaitUntilMainWindowMapped()) << "the program's main window did not appear";
        target_ = std::make_unique<TargetApp>(QStringLiteral("Editor"), Pump());
        ASSERT_TRUE(target_->WaitUntilActive()) << "the target application did not get the focus";
        user_ = std::make_unique<SimulatedUser>(DisplayName(), Pump(), std::chrono::milliseconds(40));
        ASSERT_TRUE(user_->Connected());
        tree_ = std::make_unique<AccessibleTree>(*bus_, Pump());
        ASSERT_TRUE(tree_->Connected()) << "no connection to the accessibility bus";
        ASSERT_TRUE(tree_->WaitForApplication(program_->ProcessId()))
            << "the program's controls did not come on the accessibility bus";
    }

    void ExpectTargetText(const QString& text) {
        target_->WaitUntil([&](const TargetState& state) { return state.Text == text; }, TypingTimeoutMs);
        EXPECT_EQ(target_->State().Text.toStdString(), text.toStdString());
    }

    // Waits until the control's text reads `text`; gives what it read last.
    QString WaitForText(const Accessible& control, const QString& text) {
        QString read;
        WaitFor(
            [&] {
                read = tree_->Text(control).value_or(QString()).replace(u'\r', QString());
                return read == text;
            },
            Pump(), TypingTimeoutMs);
        return read;
    }

    QTemporaryDir folder_;
    std::unique_ptr<AccessibilityBus> bus_;
    std::unique_ptr<ProgramUnderTest> program_;
    std::unique_ptr<TargetApp> target_;
    std::unique_ptr<SimulatedUser> user_;
    std::unique_ptr<AccessibleTree> tree_;
};

TEST_F(ShortFormEditorEndToEndTest, ANewShortFormSavedFromF12ExpandsInTheApplication) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    user_->Type(QStringLiteral("zqv"));
    ExpectTargetText(QStringLiteral("zqv"));

    user_->Tap(XK_F12);
    ASSERT_TRUE(tree_->WaitUntilShowing(AccessibleRole::Dialog, QStringLiteral("Edit, Add or Delete")))
        << "F12 did not open the editor";
    const auto shortForm = tree_->WaitUntilShowing(AccessibleRole::Text, QStringLiteral("Short form:"));
    const auto expansion = tree_->WaitUntilShowing(AccessibleRole::Text, QStringLiteral("Expand to:"));
    ASSERT_TRUE(shortForm && expansion);
    EXPECT_EQ(WaitForText(*shortForm, QStringLiteral("zqv")).toStdString(), "zqv");
    // A new short form: the expansion box offers it and a space, the caret after them.
    ASSERT_EQ(WaitForText(*expansion, QStringLiteral("zqv ")).toStdString(), "zqv ");

    // The editor has the focus: the user's keys go into the expansion box.
    user_->TapWithControl(XK_a);
    user_->Type(QStringLiteral("zebra quiver"));
    ASSERT_EQ(WaitForText(*expansion, QStringLiteral("zebra quiver")).toStdString(), "zebra quiver");
    EXPECT_EQ(target_->State().Text.toStdString(), "zqv")
        << "nothing typed in the editor reaches the application";

    const auto save = tree_->Find(AccessibleRole::PushButton, QStringLiteral("Save & Exit Edit"));
    ASSERT_TRUE(save);
    ASSERT_TRUE(tree_->DoAction(*save, QStringLiteral("Press")));
    ASSERT_TRUE(target_->WaitUntilActive()) << "the focus did not come back to the application";

    // The next word end replaces the typed word by the expansion.
    user_->Type(QStringLiteral(" "));
    ExpectTargetText(QStringLiteral("zebra quiver "));
    user_->Type(QStringLiteral("zqv."));
    ExpectTargetText(QStringLiteral("zebra quiver zebra quiver."));

    // The letter button lists it, marked as the user's own.
    const auto letter = tree_->Find(AccessibleRole::PushButton, QStringLiteral("z"));
    ASSERT_TRUE(letter);
    ASSERT_TRUE(tree_->DoAction(*letter, QStringLiteral("Press")));
    const auto display = tree_->Find(AccessibleRole::Text, QStringLiteral("Display box"));
    ASSERT_TRUE(display);
    QString shown;
    WaitFor(
        [&] {
            shown = tree_->Text(*display).value_or(QString());
            return shown.contains(QStringLiteral("zqv\tzebra quiver\u00b0"));
        },
        Pump(), TypingTimeoutMs);
    EXPECT_TRUE(shown.contains(QStringLiteral("zqv\tzebra quiver\u00b0"))) << shown.left(300).toStdString();
}

} // namespace
} // namespace x11test

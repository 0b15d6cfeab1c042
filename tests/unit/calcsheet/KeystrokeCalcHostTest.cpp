// The program's host of a calculation, on the simulated desktop.
#include "calcsheet/KeystrokeCalcHost.h"
#include "calcsheet/TidyCalcText.h"

#include "platform/sim/SimDesktop.h"
#include "typing/KeystrokeOutput.h"

#include <gtest/gtest.h>

namespace {

// The fields are built in declaration order, each from the ones above it: the desktop, the focused
// editor window, the caps-lock flag, the keystroke output on the desktop's platform, and the host
// that types through that output.
class KeystrokeCalcHostTest : public ::testing::Test {
protected:
    // Focusing the editor first makes the host's keystrokes land in its text.
    KeystrokeCalcHostTest() { Desktop.FocusWindow(Editor); }

    SimDesktop Desktop;
    WindowHandle Editor = Desktop.AddApplication(QStringLiteral("Notes"));
    bool CapsLockOn = false;
    KeystrokeOutput Output{Desktop.Platform(), CapsLockOn};
    KeystrokeCalcHost Host{Desktop.Platform(), Output};
};

// The brace code that opens the second text erases ' Calculating...' typed by the first, as the
// expected editor text shows, and its carriage return arrives in the editor as a line feed.
TEST_F(KeystrokeCalcHostTest, VoyageTextPlaysItsBackspaceCodeEvenWhileASheetIsCalculated) {
    Host.TypeText(QStringLiteral("1G DRIVE SPACE VOYAGE: Calculating..."));
    Host.TypeText(QStringLiteral("{Bf}\rOn this voyage"));
    EXPECT_EQ(Desktop.Application(Editor).Text(), QStringLiteral("1G DRIVE SPACE VOYAGE:\nOn this voyage"));
}

// A warning is not typed; it appears in the simulated desktop's question log as exactly one OK
// message box.
TEST_F(KeystrokeCalcHostTest, WarningIsAMessageBoxWithAnExclamationIcon) {
    Host.ShowWarning(BracketSyntaxWarning);
    ASSERT_EQ(Desktop.Questions().Log().size(), 1u);
    const QuestionShown& shown = Desktop.Questions().Log()[0];
    EXPECT_EQ(shown.Kind, QuestionKind::MessageBox);
    EXPECT_EQ(shown.Prompt, BracketSyntaxWarning);
    EXPECT_EQ(shown.Buttons, MsgButtons::Ok);
    EXPECT_EQ(shown.Icon, MsgIcon::Exclamation);
}

} // namespace

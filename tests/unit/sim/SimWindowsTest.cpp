/*
 * Checks the simulated desktop's windows, pointer, screen and started programs as the program sees
 * them through Platform. Handles count from 1, with 0 meaning no foreground window; closing a
 * window makes its handle unknown. The program's own Qt widgets get handles too and can be made
 * topmost without taking the focus. Left clicks focus the application under the pointer, the
 * pointer stays on the screen, and every program start or help file opened is logged with its
 * result.
 */
#include "platform/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class SimWindowsTest : public ::testing::Test {
protected:
    SimDesktop Desktop;
    Platform& Program = Desktop.Platform();
};

TEST_F(SimWindowsTest, HandlesCountFromOneAndForegroundFollowsFocus) {
    const WindowHandle notes = Desktop.AddApplication(QStringLiteral("Notes - Editor"));
    const WindowHandle mail = Desktop.AddApplication(QStringLiteral("Mail"));
    // Handles are given in the order applications are added, starting at 1.
    EXPECT_EQ(notes, 1U);
    EXPECT_EQ(mail, 2U);
    EXPECT_EQ(Program.GetForegroundWindow(), 0U);

    EXPECT_TRUE(Desktop.FocusWindow(mail));
    EXPECT_EQ(Program.GetForegroundWindow(), mail);
    EXPECT_TRUE(Program.SetForegroundWindow(notes));
    EXPECT_EQ(Desktop.Foreground(), notes);
    // Handle 7 was never given, so the call fails and the foreground stays on notes.
    EXPECT_FALSE(Program.SetForegroundWindow(7));
    EXPECT_EQ(Desktop.Foreground(), notes);

    // Closing the foreground window leaves no foreground, and the closed handle can't be made
    // foreground again.
    Desktop.CloseWindow(notes);
    EXPECT_EQ(Program.GetForegroundWindow(), 0U);
    EXPECT_FALSE(Program.SetForegroundWindow(notes));
    EXPECT_EQ(Desktop.Windows(), std::vector<WindowHandle>{mail});
}

// The first title in order of adding that begins with the text wins, so "Dictionary - word" is
// chosen over the exact title "Dictionary" added after it.
TEST_F(SimWindowsTest, ActivateApplicationTakesTheFirstTitleBeginningWithTheText) {
    Desktop.AddApplication(QStringLiteral("Mail"));
    const WindowHandle dictionary = Desktop.AddApplication(QStringLiteral("Dictionary - word"));
    Desktop.AddApplication(QStringLiteral("Dictionary"));
    EXPECT_TRUE(Program.ActivateApplication(QStringLiteral("Dictionary")));
    EXPECT_EQ(Desktop.Foreground(), dictionary);
    EXPECT_FALSE(Program.ActivateApplication(QStringLiteral("Paint")));
    EXPECT_FALSE(Program.ActivateApplication(QString()));
    EXPECT_EQ(Desktop.Foreground(), dictionary);
}

TEST_F(SimWindowsTest, OwnWidgetsGetHandlesAndTopmostKeepsTheFocus) {
    const WindowHandle notes = Desktop.AddApplication(QStringLiteral("Notes"));
    Desktop.FocusWindow(notes);
    auto widget = std::make_unique<QWidget>();
    widget->setWindowTitle(QStringLiteral("Zadeduza"));

    // Asking twice for the same widget gives the same handle.
    const WindowHandle own = Program.HandleOfWindow(*widget);
    EXPECT_EQ(Program.HandleOfWindow(*widget), own);
    Program.SetWindowTopmost(*widget);
    EXPECT_TRUE(Desktop.IsTopmost(own));
    EXPECT_TRUE(Desktop.IsOwnWindow(own));
    EXPECT_EQ(Desktop.TitleOf(own), QStringLiteral("Zadeduza"));
    EXPECT_EQ(Desktop.Foreground(), notes);

    Desktop.FocusWindow(own);
    Desktop.TypeText(QStringLiteral("x")); // typed into the program's own window: not into Notes
    EXPECT_EQ(Desktop.Application(notes).Text(), QString());

    // Destroying the widget closes its window, so the focus it held falls to none and its handle
    // no longer works.
    widget.reset();
    EXPECT_EQ(Program.GetForegroundWindow(), 0U);
    EXPECT_FALSE(Program.SetForegroundWindow(own));
}

// The click at x = 700 falls in the right window, which spans 640 to 1279; the program's
// right-button press does not move the focus, but its left press at (100, 500) focuses the left
// window.
TEST_F(SimWindowsTest, LeftClickFocusesTheApplicationUnderThePointer) {
    const WindowHandle left = Desktop.AddApplication(QStringLiteral("Left"), QRect(0, 0, 640, 1024));
    const WindowHandle right = Desktop.AddApplication(QStringLiteral("Right"), QRect(640, 0, 640, 1024));
    Desktop.Click(QPoint(700, 10));
    EXPECT_EQ(Desktop.Foreground(), right);

    EXPECT_TRUE(Program.SetCursorPos(100, 500));
    Program.mouse_event(MouseAction::RightDown);
    EXPECT_EQ(Desktop.Foreground(), right);
    Program.mouse_event(MouseAction::LeftDown);
    EXPECT_EQ(Desktop.Foreground(), left);
    EXPECT_EQ(Desktop.MouseLog().back(), (SimMouseEvent{MouseAction::LeftDown, QPoint(100, 500), true}));
}

TEST_F(SimWindowsTest, PointerStaysOnTheScreenAndScreenMetricsAreSettable) {
    // The pointer is clamped to the 1280 by 1024 screen, so (5000, -3) becomes (1279, 0).
    Program.SetCursorPos(5000, -3);
    EXPECT_EQ(Program.GetCursorPos(), QPoint(1279, 0));
    EXPECT_EQ(Program.ScreenWidthTwips(), 1280 * 15);
    EXPECT_EQ(Program.ScreenHeightTwips(), 1024 * 15);
    // A new screen changes the twips: 800 pixels at 12 twips each give 9600.
    Desktop.Screen() = SimScreen{800, 600, 12};
    EXPECT_EQ(Program.ScreenWidthTwips(), 9600);
    EXPECT_EQ(Program.TwipsPerPixelY(), 12);
}

// A program set as missing fails but is still logged; a started program whose window title is set
// opens that window in front. A help file opens only once it exists.
TEST_F(SimWindowsTest, ProgramsAreLoggedAndMissingOnesFail) {
    Desktop.Programs().SetMissing(QStringLiteral("paint"));
    Desktop.Programs().SetWindowTitle(QStringLiteral("dict"), QStringLiteral("Dictionary"));
    EXPECT_FALSE(Program.StartProgram(QStringLiteral("paint"), {QStringLiteral("a.png")}));
    EXPECT_TRUE(Program.StartProgram(QStringLiteral("dict"), {QStringLiteral("-x")}));
    EXPECT_EQ(Desktop.TitleOf(Desktop.Foreground()), QStringLiteral("Dictionary"));

    QTemporaryDir folder;
    const QString help = folder.filePath(QStringLiteral("help.html"));
    EXPECT_FALSE(Program.OpenHelpFile(help)); // not there
    QFile(help).open(QIODevice::WriteOnly);
    EXPECT_TRUE(Program.OpenHelpFile(help));

    // Each entry holds the name and arguments, then whether it was a help file, then whether the
    // start succeeded.
    const std::vector<StartedProgram> expected{
        {QStringLiteral("paint"), {QStringLiteral("a.png")}, false, false},
        {QStringLiteral("dict"), {QStringLiteral("-x")}, false, true},
        {help, {}, true, false},
        {help, {}, true, true},
    };
    EXPECT_EQ(Desktop.Programs().Log(), expected);
}

} // namespace

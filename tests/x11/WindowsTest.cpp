// The foreground window on a real X server with a window manager, between two real applications.

#include "OtherClient.h"
#include "TargetAppDriver.h"
#include "WaitFor.h"
#include "X11Harness.h"

#include <QWidget>
#include <QWindow>

namespace x11test {
namespace {

using WindowsTest = X11Test;

// Each app is awaited until active before the next opens, so the second, opened last, is expected
// to end up in the foreground.
TEST_F(WindowsTest, TheForegroundWindowFollowsTheFocusAndCanBeSet) {
    TargetApp first(QStringLiteral("Window One"), Pump());
    ASSERT_TRUE(first.WaitUntilActive());
    TargetApp second(QStringLiteral("Window Two"), Pump());
    ASSERT_TRUE(second.WaitUntilActive());
    const WindowHandle firstWindow = first.Window();
    const WindowHandle secondWindow = second.Window();
    ASSERT_NE(firstWindow, secondWindow);
    // Polled with WaitFor because the window manager hands over the focus asynchronously after the
    // app reports itself active.
    EXPECT_TRUE(WaitFor([&] { return Platform().GetForegroundWindow() == secondWindow; }, Pump()));

    // The user clicks into the first window; the window manager gives it the focus.
    OtherClient user(DisplayName());
    // The click comes from a separate X client, as a user's would, so the focus change is made by
    // the window manager and not by the backend.
    const QPoint inFirst = first.State().Editor.center();
    user.ClickAt(inFirst.x(), inFirst.y());
    EXPECT_TRUE(WaitFor([&] { return Platform().GetForegroundWindow() == firstWindow; }, Pump()));

    // Setting is checked at once through the backend, while the app's own active flag arrives
    // later and is awaited.
    EXPECT_TRUE(Platform().SetForegroundWindow(secondWindow));
    EXPECT_EQ(Platform().GetForegroundWindow(), secondWindow);
    EXPECT_TRUE(second.WaitUntil([](const TargetState& state) { return state.Active; }));

    // "Window O" begins "Window One" but not "Window Two", so a prefix match can only choose the
    // first window.
    EXPECT_TRUE(Platform().ActivateApplication(QStringLiteral("Window O"))) << "a title that begins so";
    EXPECT_EQ(Platform().GetForegroundWindow(), firstWindow);
    EXPECT_FALSE(Platform().ActivateApplication(QStringLiteral("No such window")));
    // Both refusals must leave the foreground untouched, which the last check confirms.
    EXPECT_FALSE(Platform().SetForegroundWindow(0));
    EXPECT_FALSE(Platform().SetForegroundWindow(0x7ffffff)) << "a window that does not exist";
    EXPECT_EQ(Platform().GetForegroundWindow(), firstWindow);
}

// The panel is marked topmost before it is shown, so the test covers a window that is created
// already on top.
TEST_F(WindowsTest, AWindowKeptOnTopDoesNotTakeTheFocusWhenShown) {
    TargetApp target(QStringLiteral("Focus keeper"), Pump());
    ASSERT_TRUE(target.WaitUntilActive());
    ASSERT_TRUE(WaitFor([&] { return Platform().GetForegroundWindow() == target.Window(); }, Pump()));

    QWidget panel;
    panel.setWindowTitle(QStringLiteral("Panel"));
    panel.resize(200, 100);
    Platform().SetWindowTopmost(panel);
    EXPECT_EQ(Platform().HandleOfWindow(panel), 0u) << "no window before it is shown";
    panel.show();
    const WindowHandle handle = Platform().HandleOfWindow(panel);
    ASSERT_NE(handle, 0u);
    OtherClient observer(DisplayName());
    // The above state is read through a separate client, so it shows what the server holds after
    // the panel is exposed, not what Qt asked for.
    ASSERT_TRUE(WaitFor([&] { return panel.windowHandle()->isExposed(); }, Pump()));
    EXPECT_TRUE(WaitFor([&] { return observer.HasWindowState(handle, "_NET_WM_STATE_ABOVE"); }, Pump()));
    // The target keeps both the foreground and its own active flag after the panel appears.
    EXPECT_EQ(Platform().GetForegroundWindow(), target.Window());
    EXPECT_TRUE(target.State().Active);
}

} // namespace
} // namespace x11test

// Synthetic pointer moves and clicks on a real X server.

#include "TargetAppDriver.h"
#include "WaitFor.h"
#include "X11Harness.h"

#include "platform/VirtualKeys.h"

namespace x11test {
namespace {

using PointerTest = X11Test;

TEST_F(PointerTest, AClickLandsWhereThePointerWasPut) {
    TargetApp target(QStringLiteral("Pointer target"), Pump());
    ASSERT_TRUE(target.WaitUntilActive());
    const QRect editor = target.State().Editor;
    ASSERT_FALSE(editor.isEmpty());
    const QPoint where = editor.topLeft() + QPoint(37, 23);

    ASSERT_TRUE(Platform().SetCursorPos(where.x(), where.y()));
    EXPECT_EQ(Platform().GetCursorPos(), where);
    Platform().mouse_event(MouseAction::LeftDown);
    Platform().mouse_event(MouseAction::LeftUp);

    // The window manager holds the pointer on a click into a window until it has dealt with the focus,
    // so the release reaches the table when the server lets it through.
    EXPECT_EQ(Platform().GetAsyncKeyState(Vk::LeftButton) & 1, 0) << "the program's own click is no press";
    EXPECT_TRUE(WaitFor([&] { return Platform().GetAsyncKeyState(Vk::LeftButton) == 0; }, Pump()));
    ASSERT_TRUE(target.WaitUntil([](const TargetState& state) { return !state.Clicks.empty(); }));
    const TargetClick click = target.State().Clicks.back();
    EXPECT_EQ(click.Position, where);
    EXPECT_EQ(click.Button, static_cast<int>(Qt::LeftButton));

    EXPECT_TRUE(Platform().SetCursorPos(5000, -20)) << "off the screen stops at its edge";
    EXPECT_EQ(Platform().GetCursorPos(), QPoint(1279, 0));
}

TEST_F(PointerTest, TheScreenIsMeasuredInTwipsOfTheServersPixels) {
    // Qt reads the test server as a 96-dot-per-inch screen: 15 twips a pixel.
    EXPECT_EQ(Platform().TwipsPerPixelX(), 15);
    EXPECT_EQ(Platform().TwipsPerPixelY(), 15);
    EXPECT_EQ(Platform().ScreenWidthTwips(), 1280 * 15);
    EXPECT_EQ(Platform().ScreenHeightTwips(), 1024 * 15);
}

} // namespace
} // namespace x11test

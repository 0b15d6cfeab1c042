// The display panel: its design, its colour and widths, and dragging it by its label, on the
// simulated desktop (15 twips a pixel).
#include "platform/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"
#include "settings/Settings.h"
#include "ui/frmPFDisp.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

class DisplayPanelTest : public ::testing::Test {
protected:
    // A mouse event on the label, at a point in the label (pixels).
    void SendToLabel(QEvent::Type type, const QPoint& inLabel) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, inLabel, panel.lblPFDisp->mapToGlobal(QPointF(inLabel)), button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(panel.lblPFDisp, &event);
    }

    SimDesktop desktop;
    Settings setting;
    frmPFDisp panel{desktop.Platform(), setting};
};

QColor BackgroundOf(const QWidget& widget) {
    return widget.palette().color(QPalette::Window);
}

TEST_F(DisplayPanelTest, DesignSizeColourAndWindowKind) {
    // 1995 twips, and as wide as the label 90 twips in from its left edge needs.
    EXPECT_EQ(panel.size(), QSize(135, 24));
    EXPECT_EQ(panel.lblPFDisp->geometry(), QRect(6, 0, 129, 24));
    EXPECT_EQ(BackgroundOf(panel), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(BackgroundOf(*panel.lblPFDisp), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_TRUE(panel.windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(desktop.IsTopmost(desktop.Platform().HandleOfWindow(panel)));
}

TEST_F(DisplayPanelTest, ColourWidthsPlaceAndLabel) {
    panel.SetColour(3986939);
    EXPECT_EQ(BackgroundOf(panel), QColor(0xFB, 0xD5, 0x3C));
    EXPECT_EQ(BackgroundOf(*panel.lblPFDisp), QColor(0xFB, 0xD5, 0x3C));
    panel.SetWidths(3060, 3000);
    EXPECT_EQ(panel.PanelWidth(), 3090); // wide enough for the label, 90 twips in from its left edge
    EXPECT_EQ(panel.LabelWidthNow(), 3000);
    panel.PlaceAt(-300, 4500);
    EXPECT_EQ(panel.pos(), QPoint(300, -20));
    panel.SetLabel(QStringLiteral("about"));
    EXPECT_EQ(panel.Label(), QStringLiteral("about"));
}

// The panel starts at top 1500, left 3000; the label is pressed 10 pixels from its left and 8 from its
// top (150 and 120 twips) and the pointer moves to (400, 300): the panel follows to left
// 400 x 15 - 150 - 90 and top 300 x 15 - 120.
TEST_F(DisplayPanelTest, DragFollowsThePointerAndEscPutsThePanelBack) {
    const struct {
        const char* Name;
        bool EscWhileMoving;
        bool EscAtRelease;
        int Top;
        int Left;
        int StoredTop;
        int StoredLeft;
    } cases[] = {
        {"released", false, false, 4380, 5760, 4380, 5760},
        {"esc while moving", true, false, 1500, 3000, 0, 0},
        {"esc at release", false, true, 1500, 3000, 0, 0},
    };
    for (const auto& c : cases) {
        setting.PanelTop = 0;
        setting.PanelLeft = 0;
        panel.PlaceAt(1500, 3000);
        panel.ShowPanel();
        SendToLabel(QEvent::MouseButtonPress, {10, 8});
        if (c.EscWhileMoving) {
            desktop.Tap(Vk::Escape);
        }
        desktop.MovePointer({400, 300});
        SendToLabel(QEvent::MouseMove, {10, 8});
        desktop.MovePointer({420, 310});
        if (c.EscAtRelease) {
            desktop.Tap(Vk::Escape);
        } else {
            desktop.MovePointer({400, 300});
            SendToLabel(QEvent::MouseMove, {10, 8});
        }
        SendToLabel(QEvent::MouseButtonRelease, {10, 8});
        EXPECT_EQ(panel.Top(), c.Top) << c.Name;
        EXPECT_EQ(panel.Left(), c.Left) << c.Name;
        EXPECT_EQ(setting.PanelTop, c.StoredTop) << c.Name;
        EXPECT_EQ(setting.PanelLeft, c.StoredLeft) << c.Name;
    }
}

TEST_F(DisplayPanelTest, EscPressedBeforeTheDragDoesNotEndIt) {
    panel.PlaceAt(1500, 3000);
    panel.ShowPanel();
    desktop.Tap(Vk::Escape);
    SendToLabel(QEvent::MouseButtonPress, {10, 8});
    desktop.MovePointer({400, 300});
    SendToLabel(QEvent::MouseMove, {10, 8});
    SendToLabel(QEvent::MouseButtonRelease, {10, 8});
    EXPECT_EQ(setting.PanelTop, 4380);
    EXPECT_EQ(setting.PanelLeft, 5760);
}

TEST_F(DisplayPanelTest, HiddenPanelIsNotDragged) {
    panel.PlaceAt(1500, 3000);
    SendToLabel(QEvent::MouseButtonPress, {10, 8});
    desktop.MovePointer({400, 300});
    SendToLabel(QEvent::MouseMove, {10, 8});
    SendToLabel(QEvent::MouseButtonRelease, {10, 8});
    EXPECT_EQ(panel.Top(), 1500);
    EXPECT_EQ(panel.Left(), 3000);
    EXPECT_EQ(setting.PanelTop, 0);
}

} // namespace

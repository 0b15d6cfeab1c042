/*
 * Rectangle arithmetic in twips. Default places are built and then clamped into the work area by
 * KeepWithin, which PanelBeside uses too. RectangleToRemember snaps the closing rectangle to the
 * remembered one and to the start-up one to decide whether anything moved.
 */
#include "ui/WindowPlacement.h"

#include <QSize>

#include <algorithm>
#include <cstdlib>

namespace WindowPlacement {

namespace {

int Snap(int value, int reference, int twipsPerPixel) {
    const int difference = std::abs(value - reference);
    // With 15 twips per pixel, 1010 against 1000 differs by 10, less than a pixel, so 1000 is
    // kept; 1020 differs by 20 and stays.
    return difference <= SnapTwips || difference < twipsPerPixel ? reference : value;
}

int KeepSpanWithin(int start, int size, int areaStart, int areaSize) {
    // The upper bound never falls below areaStart, so a span larger than the area is pinned to its
    // start. With an area from 0 to 1000, a span of 300 at 900 moves to 700.
    return std::clamp(start, areaStart, areaStart + std::max(0, areaSize - size));
}

} // namespace

WindowRect ScreenDefault(int screenWidthTwips) {
    return {DefaultTop, screenWidthTwips - DefaultWidth, DefaultHeight, DefaultWidth};
}

WindowRect DefaultRectangle(const QRect& workArea, int width) {
    const WindowRect rect{workArea.top() + TitleBarClearance, workArea.left() + workArea.width() - width,
                          DefaultHeight, width};
    return KeepWithin(rect, workArea);
}

WindowRect KeepWithin(WindowRect rect, const QRect& workArea) {
    if (workArea.isEmpty()) {
        return rect;
    }
    // Shrinking first guarantees a span that fits, so the clamps below can keep both edges inside.
    rect.Width = std::min(rect.Width, workArea.width());
    rect.Height = std::min(rect.Height, workArea.height());
    rect.Left = KeepSpanWithin(rect.Left, rect.Width, workArea.left(), workArea.width());
    rect.Top = KeepSpanWithin(rect.Top, rect.Height, workArea.top(), workArea.height());
    return rect;
}

QPoint PanelBeside(const WindowRect& mainWindow, const QSize& panelTwips, const QRect& workArea) {
    WindowRect panel{mainWindow.Top, mainWindow.Left - panelTwips.width(), panelTwips.height(),
                     panelTwips.width()};
    panel = KeepWithin(panel, workArea);
    return {panel.Left, panel.Top};
}

std::optional<WindowRect> RectangleToRemember(const WindowRect& current, const WindowRect& remembered,
                                              const WindowRect& startup, bool positionFromCommandLine,
                                              int twipsPerPixel) {
    if (positionFromCommandLine) {
        return std::nullopt;
    }
    const WindowRect snapped{Snap(current.Top, remembered.Top, twipsPerPixel),
                             Snap(current.Left, remembered.Left, twipsPerPixel),
                             Snap(current.Height, remembered.Height, twipsPerPixel),
                             Snap(current.Width, remembered.Width, twipsPerPixel)};
    // The start-up comparison uses the already snapped values, but the rectangle returned is
    // snapped only to the remembered one.
    const WindowRect againstStart{Snap(snapped.Top, startup.Top, twipsPerPixel),
                                  Snap(snapped.Left, startup.Left, twipsPerPixel),
                                  Snap(snapped.Height, startup.Height, twipsPerPixel),
                                  Snap(snapped.Width, startup.Width, twipsPerPixel)};
    if (againstStart == startup) {
        return std::nullopt;
    }
    return snapped;
}

} // namespace WindowPlacement

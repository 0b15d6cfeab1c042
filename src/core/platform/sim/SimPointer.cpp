/*
 * Keeps a simulated pointer inside the simulated screen, and maps each mouse button action to its
 * button's virtual key while telling releases from presses.
 */
#include "core/platform/sim/SimPointer.h"

#include "core/platform/VirtualKeys.h"

#include <algorithm>

void SimPointer::MoveTo(const QPoint& position, const SimScreen& screen) {
    // Each axis is clamped to its last pixel: on a screen 1920 pixels wide, x = 2500 becomes 1919
    // and x = -5 becomes 0.
    At = QPoint(std::clamp(position.x(), 0, screen.WidthPixels - 1),
                std::clamp(position.y(), 0, screen.HeightPixels - 1));
}

int ButtonKeyOf(MouseAction action) {
    switch (action) {
    case MouseAction::LeftDown:
    case MouseAction::LeftUp:
        return Vk::LeftButton;
    case MouseAction::RightDown:
    case MouseAction::RightUp:
        return Vk::RightButton;
    case MouseAction::MiddleDown:
    case MouseAction::MiddleUp:
        return Vk::MiddleButton;
    }
    return 0;
}

bool IsButtonRelease(MouseAction action) {
    return action == MouseAction::LeftUp || action == MouseAction::RightUp || action == MouseAction::MiddleUp;
}

/*
 * Keeps the simulated pointer on the screen and classifies button releases.
 */
#include "platform/sim/SimPointer.h"

#include "platform/VirtualKeys.h"

#include <algorithm>

void SimPointer::MoveTo(const QPoint& position, const SimScreen& screen) {
    // Each coordinate is clamped to 0 through size minus 1; on a 1280×1024 screen, (1500, -3)
    // becomes (1279, 0).
    At = QPoint(std::clamp(position.x(), 0, screen.WidthPixels - 1),
                std::clamp(position.y(), 0, screen.HeightPixels - 1));
}

bool IsButtonRelease(MouseAction action) {
    return action == MouseAction::LeftUp || action == MouseAction::RightUp || action == MouseAction::MiddleUp;
}

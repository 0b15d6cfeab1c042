/*
 * Converts twips-based layout coordinates to this screen's pixels, using horizontal and vertical
 * ratios read once from the platform when the object is built. Two static helpers set a laid-out
 * dialog's window flags and centre a window on its screen's available area.
 */
#include "typing/DialogGeometry.h"

#include "platform/Platform.h"

#include <QScreen>
#include <QWidget>

namespace {

constexpr int StandardTwipsPerPixel = 15;

// A ratio of zero or less falls back to 15 twips per pixel, so X and Y never divide by zero; with
// 15, for example, 1440 twips give 96 pixels.
int Valid(int twipsPerPixel) {
    return twipsPerPixel > 0 ? twipsPerPixel : StandardTwipsPerPixel;
}

} // namespace

DialogGeometry::DialogGeometry(Platform& platform)
    : twipsPerPixelX_(Valid(platform.TwipsPerPixelX())), twipsPerPixelY_(Valid(platform.TwipsPerPixelY())) {}

int DialogGeometry::X(int twips) const {
    return qRound(static_cast<double>(twips) / twipsPerPixelX_);
}

int DialogGeometry::Y(int twips) const {
    return qRound(static_cast<double>(twips) / twipsPerPixelY_);
}

QRect DialogGeometry::Rect(int left, int top, int width, int height) const {
    return {X(left), Y(top), X(width), Y(height)};
}

void DialogGeometry::SetUpLaidOutWindow(QWidget& window) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
}

void DialogGeometry::Centre(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) {
        return;
    }
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

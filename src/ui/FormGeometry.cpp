/*
 * Converts design twips to screen pixels and back, using per-axis ratios fixed at construction.
 * Also holds the two window helpers the laid-out forms share.
 */
#include "ui/FormGeometry.h"

#include "platform/Platform.h"

#include <QScreen>
#include <QWidget>

namespace {

// Twips per pixel at 96 dots per inch.
constexpr int StandardTwipsPerPixel = 15;

int Valid(int twipsPerPixel) {
    return twipsPerPixel > 0 ? twipsPerPixel : StandardTwipsPerPixel;
}

} // namespace

FormGeometry::FormGeometry(Platform& platform)
    : FormGeometry(platform.TwipsPerPixelX(), platform.TwipsPerPixelY()) {}

FormGeometry::FormGeometry(int twipsPerPixelX, int twipsPerPixelY)
    : twipsPerPixelX_(Valid(twipsPerPixelX)), twipsPerPixelY_(Valid(twipsPerPixelY)) {}

int FormGeometry::X(double twips) const {
    // Floating division, then rounding: 100 twips at 15 per pixel is 6.67, so 7 pixels, while
    // WholeX gives 6 for the same input.
    return qRound(twips / twipsPerPixelX_);
}

int FormGeometry::Y(double twips) const {
    return qRound(twips / twipsPerPixelY_);
}

QRect FormGeometry::Rect(int left, int top, int width, int height) const {
    // Each value is rounded separately, so the right edge X(left)+X(width) can differ by one pixel
    // from X(left+width). At 15 twips per pixel, 10 and 10 give 1+1, yet 20 gives 1.
    return {X(left), Y(top), X(width), Y(height)};
}

int FormGeometry::WholeX(int twips) const {
    return twips / twipsPerPixelX_;
}

int FormGeometry::WholeY(int twips) const {
    return twips / twipsPerPixelY_;
}

QRect FormGeometry::WholeRect(const QRect& twips) const {
    return {WholeX(twips.x()), WholeY(twips.y()), WholeX(twips.width()), WholeY(twips.height())};
}

void FormGeometry::SetUpLaidOutWindow(QWidget& window) {
    // CustomizeWindowHint lets only the listed hints show. Qt hides a visible widget whose flags
    // change, so this belongs before the window is shown.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
}

void FormGeometry::Centre(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) {
        return;
    }
    // frameGeometry includes the window decoration, and availableGeometry leaves out desktop
    // panels, so the whole frame is centred in the usable area.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

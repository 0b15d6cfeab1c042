#pragma once

#include <QRect>

class Platform;
class QWidget;

// The forms' twips on this screen's pixels: a form's design gives its places and sizes in twips, and
// this is the one conversion between the two.
class FormGeometry {
public:
    // The screen's twips per pixel as the platform tells them; none (0 or less) counts as the standard 15.
    explicit FormGeometry(Platform& platform);
    FormGeometry(int twipsPerPixelX, int twipsPerPixelY);

    int TwipsPerPixelX() const { return twipsPerPixelX_; }
    int TwipsPerPixelY() const { return twipsPerPixelY_; }
    // Twips to the nearest pixel.
    int X(double twips) const;
    int Y(double twips) const;
    QRect Rect(int left, int top, int width, int height) const;
    // Twips to the whole pixels they fill, a part pixel left out.
    int WholeX(int twips) const;
    int WholeY(int twips) const;
    QRect WholeRect(const QRect& twips) const;
    // Pixels to twips.
    int TwipsX(int pixels) const { return pixels * twipsPerPixelX_; }
    int TwipsY(int pixels) const { return pixels * twipsPerPixelY_; }

    // The window without minimise and maximise boxes, above the others, sized by its layout.
    static void SetUpLaidOutWindow(QWidget& window);
    // The window in the middle of its screen.
    static void Centre(QWidget& window);

private:
    int twipsPerPixelX_;
    int twipsPerPixelY_;
};

#pragma once

#include <QRect>

class Platform;
class QWidget;

// Places the small dialogs' controls, given in twips, on this screen's pixels.
class DialogGeometry {
public:
    explicit DialogGeometry(Platform& platform);

    int X(int twips) const;
    int Y(int twips) const;
    QRect Rect(int left, int top, int width, int height) const;
    // The window without minimise and maximise boxes, above the others, sized by its layout.
    static void SetUpLaidOutWindow(QWidget& window);
    // The window in the middle of its screen.
    static void Centre(QWidget& window);

private:
    int twipsPerPixelX_;
    int twipsPerPixelY_;
};

#pragma once

#include <QRect>

// The simulated screen: its size in pixels and the twips a pixel holds (15 at 96 DPI).
struct SimScreen {
    int WidthPixels = 1280;
    int HeightPixels = 1024;
    int TwipsPerPixel = 15;
    // The part the desktop's panels leave to windows, in pixels; empty: the whole screen.
    QRect WorkAreaPixels;

    int WidthTwips() const { return WidthPixels * TwipsPerPixel; }
    int HeightTwips() const { return HeightPixels * TwipsPerPixel; }
    QRect WorkAreaTwips() const {
        const QRect area = WorkAreaPixels.isEmpty() ? QRect(0, 0, WidthPixels, HeightPixels) : WorkAreaPixels;
        return {area.x() * TwipsPerPixel, area.y() * TwipsPerPixel, area.width() * TwipsPerPixel,
                area.height() * TwipsPerPixel};
    }
};

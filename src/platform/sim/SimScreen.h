#pragma once

// The simulated screen: its size in pixels and the twips a pixel holds (15 at 96 DPI).
struct SimScreen {
    int WidthPixels = 1280;
    int HeightPixels = 1024;
    int TwipsPerPixel = 15;

    int WidthTwips() const { return WidthPixels * TwipsPerPixel; }
    int HeightTwips() const { return HeightPixels * TwipsPerPixel; }
};

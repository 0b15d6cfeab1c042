#pragma once

#include <QColor>
#include <QString>

// The colours of the three surfaces that show text. A colour number holds red in its low byte, then
// green, then blue (0xBBGGRR).
namespace Colours {

constexpr int DefaultMain = 16748688; // 0xFF9090, the main window's display box
constexpr int DefaultPick = 11073791; // 0xA8F8FF, the Pick List window's two columns
constexpr int DefaultPanel = 3986939; // 0x3CD5FB, the display panel and its label

struct Bytes {
    int Blue = 0;
    int Green = 0;
    int Red = 0;
    friend bool operator==(const Bytes&, const Bytes&) = default;
};

Bytes BytesOf(int colourNumber);
// Bytes outside 0 to 255 are clamped.
int NumberOf(const Bytes& bytes);
// The colour as desktops and web pages write it: "#", then red, green and blue, two hexadecimal
// digits each ("#9090FF").
QString HexText(const Bytes& bytes);
// The colour's red, green and blue values in decimal ("RGB: 144, 144, 255").
QString DecText(int colourNumber);
QColor ColourOf(int colourNumber);

} // namespace Colours

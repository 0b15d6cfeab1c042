#pragma once

// The main window's geometry in twips, as it is designed; the window converts it to pixels with the
// screen's twips per pixel.

// A rectangle in twips.
struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

namespace MainWindowLayout {
constexpr int ClientWidth = 5460;
constexpr int ClientHeight = 3750;
constexpr int LetterCount = 26;
constexpr int LetterTop = 2760;
constexpr int LetterHeight = 225;

// Button i of the letter row ("a" is 0): 135 wide, "m" and "w" 165. Each starts 120 right of the
// one before, and 30 more after each of the wide ones.
constexpr int LetterWidth(int index) {
    return index == 12 || index == 22 ? 165 : 135;
}
constexpr int LetterLeft(int index) {
    return 565 + 120 * index + (index > 12 ? 30 : 0) + (index > 22 ? 30 : 0);
}
constexpr TwipsRect LetterRect(int index) {
    return {LetterLeft(index), LetterTop, LetterWidth(index), LetterHeight};
}
} // namespace MainWindowLayout

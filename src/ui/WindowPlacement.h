#pragma once

#include <QRect>

#include <optional>

// A window's outer rectangle in twips, in the order the settings keep it.
struct WindowRect {
    int Top = 0;
    int Left = 0;
    int Height = 0;
    int Width = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// Where the main window goes: its default place, the work area it is kept in, and what is remembered
// of it when the program closes. Every rectangle is in twips; the work area is the part of the screen
// that the desktop's panels leave to windows.
namespace WindowPlacement {

constexpr int DefaultTop = 440;
constexpr int DefaultHeight = 6930;
constexpr int DefaultWidth = 4065;
// Room left above the window in its default place, for the title bar of a maximised application and
// the buttons in its top-right corner (48 pixels at 96 DPI).
constexpr int TitleBarClearance = 720;
// A move of this many twips or less is taken for no move at all.
constexpr int SnapTwips = 5;

// The rectangle an empty settings line gives on a screen of this width.
WindowRect ScreenDefault(int screenWidthTwips);
// The default place in the work area: the default size, the right edge at the work area's right, and
// the top below the corner where a maximised application keeps its buttons. A window wider than the
// default (its captions need it) keeps its width, and its left edge follows from that width.
WindowRect DefaultRectangle(const QRect& workArea, int width = DefaultWidth);
// The rectangle moved (and, when larger than the work area, shrunk) so that it lies wholly in it.
WindowRect KeepWithin(WindowRect rect, const QRect& workArea);
// The display panel's place beside the main window: its right edge at the window's left edge, its top
// level with the window's top, kept in the work area.
QPoint PanelBeside(const WindowRect& mainWindow, const QSize& panelTwips, const QRect& workArea);

// What the closing window's rectangle makes of the remembered one: nothing when the command line
// placed the window, or when it stands where it stood at the start. A left or top edge within 5 twips
// of the remembered one, and any edge or size within less than a pixel of it (the unit the window
// can move in), counts as unmoved.
std::optional<WindowRect> RectangleToRemember(const WindowRect& current, const WindowRect& remembered,
                                              const WindowRect& startup, bool positionFromCommandLine,
                                              int twipsPerPixel);

} // namespace WindowPlacement

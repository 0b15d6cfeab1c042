/*
 * Finds where a button of the program's main window lies on the screen. ButtonCentreOnScreen lays
 * out an unshown main window with the program's own arrangement code and settings. WindowOrigin
 * asks the X server, over a separate connection, where the real window's top-left corner lies on
 * the root window, and the two positions are added.
 */
#include "MainWindowButtons.h"

// Qt before Xlib: Xlib's macros (Bool, Status, None) would break Qt's headers.
#include <QPushButton>

#include "core/ArrangeMainWindow.h"
#include "core/frmZarozuv.h"
#include "settings/Settings.h"

#include <X11/Xlib.h>

#include <memory>

namespace x11test {
namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

std::optional<QPoint> WindowOrigin(const std::string& displayName, unsigned long window) {
    // The unique_ptr with DisplayCloser closes the connection on every return path.
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(displayName.c_str()));
    if (!display)
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display.get(), window, DefaultRootWindow(display.get()), 0, 0, &x, &y, &child))
        return std::nullopt;
    return QPoint(x, y);
}

} // namespace

std::optional<QPoint> ButtonCentreOnScreen(const std::string& displayName, unsigned long window,
                                           Platform& platform, const Settings& setting,
                                           const QString& objectName) {
    frmZarozuv layout(platform);
    layout.setAttribute(Qt::WA_DontShowOnScreen);
    ArrangeMainWindow(layout, setting, setting.ExpanderEnabled);
    layout.show();
    const auto* button = layout.findChild<QPushButton*>(objectName);
    const auto origin = WindowOrigin(displayName, window);
    if (button == nullptr || !button->isVisible() || !origin)
        return std::nullopt;
    // For example, an origin of (100, 50) and a button centre mapped to (240, 310) in the layout
    // give (340, 360).
    return *origin + button->mapTo(&layout, button->rect().center());
}

} // namespace x11test

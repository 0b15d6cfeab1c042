#pragma once

// The desktop's top-level windows through the window manager's EWMH properties, with the X input
// focus as the fallback where no such window manager runs.

#include <QString>

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace x11 {

class DesktopWindows {
public:
    // Also asks for the root's property changes, so that a change of the active window wakes a wait.
    explicit DesktopWindows(Display& display);

    // The top-level client window with the focus; None when none. What the window manager says is
    // kept until the root's property changes (or a quarter of a second passes), so that asking on
    // every pass of the main loop costs no round trip.
    Window Active();
    // A property of the root window changed (the events come through the keyboard watcher).
    void RootPropertyChanged(Atom property);
    // Asks for a window to be raised and focused; false when the window does not exist. The change
    // takes effect when the window manager gets to it: wait for Active() to show it.
    bool RequestActivation(Window window);
    // Asks the window manager to keep a window above the others (_NET_WM_STATE_ABOVE), as a window that
    // asks for it when it maps; some window managers drop that wish for a dialog.
    void KeepAbove(Window window);
    // Whether the server's keyboard focus is in that top-level window now (one round trip): the
    // window manager names a window active a moment before or after it moves the focus there.
    bool HasKeyboardFocus(Window window);
    // The first client window whose title is `title`, else the first whose title begins with it.
    Window FindByTitle(const QString& title);
    QString Title(Window window);

    // An EWMH window manager runs (it tells the active window, and a change of it is seen).
    bool WindowManagerPresent();

private:
    Window TopLevelOf(Window window);
    Window ClientWithin(Window window, int depth);
    std::vector<Window> Clients();

    Display& display_;
    Window root_;
    std::optional<Window> knownActive_;
    Atom activeWindow_;
    Atom clientList_;
    Atom supportingWmCheck_;
    Atom wmState_;
    Atom netWmName_;
    Atom utf8String_;
};

} // namespace x11

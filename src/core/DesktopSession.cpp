/*
 * Decides from two environment variables whether the session runs Wayland, and supplies the text
 * explaining what that limits. IsWayland takes the values as arguments so it can be tested without
 * the real environment; CurrentIsWayland passes it the process's own values.
 */
#include "core/DesktopSession.h"

#include <QtGlobal>

namespace DesktopSession {

bool IsWayland(const QString& sessionType, const QString& waylandDisplay) {
    // The match ignores case, so "Wayland" counts. A non-empty WAYLAND_DISPLAY alone is enough,
    // even when XDG_SESSION_TYPE says "x11".
    return sessionType.compare(QStringLiteral("wayland"), Qt::CaseInsensitive) == 0 ||
           !waylandDisplay.isEmpty();
}

bool CurrentIsWayland() {
    // qEnvironmentVariable returns an empty string for an unset variable, so both unset means not
    // Wayland.
    return IsWayland(qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("WAYLAND_DISPLAY"));
}

QString WaylandMessage() {
    // Paragraphs are separated by "\n\n"; within a paragraph the lines are not broken.
    return QStringLiteral(
        "This desktop session runs Wayland. Wayland keeps the keys of each application to itself, so "
        "Zadeduza can neither see what you type in other applications nor type into them, except in "
        "the applications that still run on X11 (through XWayland).\n\n"
        "What works: the main window and its menus, the clip menu, pick lists and calc sheets typed "
        "into X11 applications, and \"zadeduza calc\" in a terminal.\n"
        "What does not work: short forms, Ctrl + C clips, F9 and the other hotkeys in Wayland "
        "applications.\n\n"
        "To use Zadeduza everywhere, log out, choose an X11 (Xorg) session on the login screen (for "
        "example \"GNOME on Xorg\" from the gear button, or \"Plasma (X11)\"), and log in again.");
}

} // namespace DesktopSession

#pragma once

#include <QString>

// The kind of desktop session the program was started in. Under Wayland another application's keys
// cannot be seen or typed through X11, except in the applications that still run through XWayland.
namespace DesktopSession {
// True for a Wayland session: XDG_SESSION_TYPE is "wayland", or WAYLAND_DISPLAY is set.
bool IsWayland(const QString& sessionType, const QString& waylandDisplay);
// True when the program's own environment names a Wayland session.
bool CurrentIsWayland();
// What works in a Wayland session, what does not, and how to log in to an X11 session.
QString WaylandMessage();
} // namespace DesktopSession

#pragma once

// Which application a window of the desktop belongs to.

#include "platform/Platform.h"

#include <X11/Xlib.h>

namespace x11 {

// The window's class (WM_CLASS, of the window or of the nearest ancestor that has one: the input
// focus may rest on a child window) and its program's executable (_NET_WM_PID, then the name of
// /proc/PID/exe, or /proc/PID/comm where the link cannot be read). Empty names where the window is
// gone or does not tell.
ApplicationIdentity ApplicationOfWindow(Display& display, Window window);

} // namespace x11

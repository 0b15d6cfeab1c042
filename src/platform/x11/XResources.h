#pragma once

// Owners of the X resources the backend holds. Each one frees its resource the one right way.

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <memory>

namespace x11 {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
// A connection to the X server, closed when dropped.
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

struct XFreeDeleter {
    void operator()(void* data) const {
        if (data != nullptr)
            XFree(data);
    }
};
// Memory that Xlib handed out and XFree releases (property data, query results).
template <typename T> using XFreePtr = std::unique_ptr<T, XFreeDeleter>;

struct XkbKeyboardDeleter {
    void operator()(XkbDescPtr keyboard) const { XkbFreeKeyboard(keyboard, 0, True); }
};
// A keyboard description read from the server's XKB map.
using XkbKeyboardPtr = std::unique_ptr<XkbDescRec, XkbKeyboardDeleter>;

// While it lives, protocol errors (a window that vanished, a refused focus change) are ignored instead
// of ending the program; every operation checks its own result. Restores the previous handler.
class ErrorHandlerGuard {
public:
    ErrorHandlerGuard();
    ~ErrorHandlerGuard();
    ErrorHandlerGuard(const ErrorHandlerGuard&) = delete;
    ErrorHandlerGuard& operator=(const ErrorHandlerGuard&) = delete;

private:
    XErrorHandler previous_;
};

} // namespace x11

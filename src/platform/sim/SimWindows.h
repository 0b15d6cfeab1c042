#pragma once

#include "platform/Platform.h"
#include "platform/sim/SimApplication.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

// One window of the simulated desktop: a target application's, or one of the program's own
// widgets. Handles count 1, 2, 3, ... in the order the windows appear and are never reused.
struct SimWindow {
    WindowHandle Handle = 0;
    QString ApplicationTitle;                    // application windows
    ApplicationIdentity Identity;                // application windows: class and executable
    QRect Rect;                                  // application windows: where the pointer finds them
    std::unique_ptr<SimApplication> Application; // null for the program's own windows
    QPointer<QWidget> Widget;                    // the program's own windows
    bool Topmost = false;
    bool Closed = false;

    bool IsOwn() const { return Application == nullptr; }
    // Open: not closed, and for an own window its widget still exists.
    bool IsOpen() const { return !Closed && (!IsOwn() || !Widget.isNull()); }
    QString Title() const {
        return IsOwn() ? (Widget ? Widget->windowTitle() : QString()) : ApplicationTitle;
    }
};

// The windows of the simulated desktop, their stacking order and the focus.
class SimWindows {
public:
    WindowHandle AddApplication(const QString& title, const QRect& rect, SimClipboard& clipboard);
    // The handle of one of the program's widgets, registering it the first time.
    WindowHandle HandleOf(QWidget& widget);
    // An open window; nullptr for unknown, closed or destroyed ones.
    SimWindow* Find(WindowHandle handle);
    const SimWindow* Find(WindowHandle handle) const;
    // The open windows, in handle order.
    std::vector<WindowHandle> OpenWindows() const;

    // The focused window; 0 when none or it is gone.
    WindowHandle Foreground() const;
    // Gives a window the focus and brings it to the front; false when it is not open.
    bool Focus(WindowHandle handle);
    void Close(WindowHandle handle);
    // The first open window (in handle order) whose title begins with `title`; 0 when none or empty.
    WindowHandle FindByTitle(const QString& title) const;
    // The front-most open application window whose rectangle holds the point; 0 when none.
    WindowHandle ApplicationAt(const QPoint& point) const;
    // The front-most open application window; 0 when none.
    WindowHandle FrontApplication() const;

private:
    std::vector<std::unique_ptr<SimWindow>> All; // index = handle - 1
    std::vector<WindowHandle> Stacking;          // front first
    WindowHandle Focused = 0;
};

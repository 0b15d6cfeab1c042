#pragma once

// The keyboard focus around the program's own windows. The windows that only take clicks (the main
// window, the pick list, the display panel) never take the focus: the application keeps it while the
// user clicks them. A window that asks for typing (the editor, a message box, an input box, a file
// dialog, the access-code prompt) is brought to the front with the focus when it shows, and when the
// last of them closes the focus goes back to the application that had it before, unless the user
// moved to another application meanwhile.

// Qt before Xlib: Xlib's macros (Bool, Status, None) would break Qt's headers.
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>

class QWidget;

namespace x11 {

class DesktopWindows;

class DialogFocus : public QObject {
public:
    // `isOwn` tells whether a window id is one of this process's windows.
    DialogFocus(DesktopWindows& windows, std::function<bool(std::uint64_t)> isOwn);
    ~DialogFocus() override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    static bool TakesFocus(const QWidget& widget);
    bool AnyFocusWindowShown(const QWidget* leaving) const;
    void FocusWhenMapped(QPointer<QWidget> widget, int triesLeft);
    void GiveBack(int triesLeft);

    DesktopWindows& windows_;
    std::function<bool(std::uint64_t)> isOwn_;
    std::uint64_t returnTo_ = 0; // the application that had the focus before the first dialog showed
};

} // namespace x11

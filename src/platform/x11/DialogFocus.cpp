#include "platform/x11/DialogFocus.h"

// Qt before Xlib: Xlib's macros (Bool, Status, None) would break Qt's headers.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "platform/x11/DesktopWindows.h"

namespace x11 {
namespace {

constexpr int RetryMs = 20;
constexpr int Tries = 50; // a second in all

bool Viewable(Display& display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(&display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

} // namespace

DialogFocus::DialogFocus(DesktopWindows& windows, std::function<bool(std::uint64_t)> isOwn)
    : windows_(windows), isOwn_(std::move(isOwn)) {
    qApp->installEventFilter(this);
}

DialogFocus::~DialogFocus() {
    if (qApp != nullptr)
        qApp->removeEventFilter(this);
}

// A window of its own (not a menu, a tool tip or a child control) that neither refuses the focus nor
// shows without taking it.
bool DialogFocus::TakesFocus(const QWidget& widget) {
    if (!widget.isWindow())
        return false;
    const Qt::WindowType type = widget.windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
        return false;
    // Frameless windows are no dialogs: the tray icon's window, the display panel.
    const Qt::WindowFlags flags = widget.windowFlags();
    if (flags.testAnyFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint))
        return false;
    return !flags.testFlag(Qt::WindowDoesNotAcceptFocus) &&
           !widget.testAttribute(Qt::WA_ShowWithoutActivating);
}

bool DialogFocus::AnyFocusWindowShown(const QWidget* leaving) const {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows)
        if (window != leaving && window->isVisible() && TakesFocus(*window))
            return true;
    return false;
}

bool DialogFocus::eventFilter(QObject* object, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !object->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(object);
    if (!TakesFocus(*widget) || event->spontaneous())
        return false;
    if (type == QEvent::Show) {
        if (!AnyFocusWindowShown(widget)) {
            const Window active = windows_.Active();
            if (active != None && !isOwn_(active))
                returnTo_ = active;
        }
        // The window manager may keep a new window from taking the focus from the application the user
        // was typing in (the program heard the key on a connection of its own): the window asks for
        // it the way a task bar does, once it is on the screen.
        FocusWhenMapped(QPointer<QWidget>(widget), Tries);
    } else if (!AnyFocusWindowShown(widget) && returnTo_ != 0) {
        QTimer::singleShot(0, this, [this] { GiveBack(Tries); });
    }
    return false;
}

void DialogFocus::FocusWhenMapped(QPointer<QWidget> widget, int triesLeft) {
    QTimer::singleShot(RetryMs, this, [this, widget, triesLeft] {
        if (widget.isNull() || !widget->isVisible() || widget->windowHandle() == nullptr)
            return;
        const auto window = static_cast<Window>(widget->internalWinId());
        Display* display = nullptr;
        if (auto* x11App = qApp->nativeInterface<QNativeInterface::QX11Application>())
            display = x11App->display();
        if (window == None || display == nullptr)
            return;
        if (!Viewable(*display, window)) {
            if (triesLeft > 1)
                FocusWhenMapped(widget, triesLeft - 1);
            return;
        }
        // A question beneath the program's other windows, all of them kept above, would go unseen.
        if (widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            windows_.KeepAbove(window);
        if (windows_.Active() != window)
            windows_.RequestActivation(window);
    });
}

void DialogFocus::GiveBack(int triesLeft) {
    if (AnyFocusWindowShown(nullptr) || returnTo_ == 0)
        return;
    const Window active = windows_.Active();
    // The user went to another application meanwhile: the focus stays there.
    if (active != None && !isOwn_(active)) {
        returnTo_ = 0;
        return;
    }
    // The window manager may name the closed window active for a moment yet; ask again shortly.
    if (!windows_.RequestActivation(static_cast<Window>(returnTo_))) {
        returnTo_ = 0;
        return;
    }
    if (triesLeft > 1)
        QTimer::singleShot(RetryMs * 5, this, [this, triesLeft] {
            if (windows_.Active() != static_cast<Window>(returnTo_))
                GiveBack(triesLeft - 1);
            else
                returnTo_ = 0;
        });
}

} // namespace x11

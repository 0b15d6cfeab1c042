#include "SimulatedUser.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <thread>

namespace x11test {
namespace {

// The keysym of a printable ASCII character is its code; the rest are named.
unsigned long KeysymOf(QChar character) {
    if (character == u'\n')
        return XK_Return;
    if (character == u'\t')
        return XK_Tab;
    return character.unicode();
}

} // namespace

void SimulatedUser::Closer::operator()(_XDisplay* display) const {
    XCloseDisplay(display);
}

SimulatedUser::SimulatedUser(const std::string& displayName, std::function<void()> pump,
                             std::chrono::milliseconds interval)
    : display_(XOpenDisplay(displayName.c_str())), pump_(std::move(pump)), interval_(interval) {}

void SimulatedUser::Type(const QString& text) {
    Display* display = display_.get();
    for (const QChar character : text) {
        const unsigned long keysym = KeysymOf(character);
        const KeyCode keycode = XKeysymToKeycode(display, keysym);
        const bool shifted = XkbKeycodeToKeysym(display, keycode, 0, 0) != keysym &&
                             XkbKeycodeToKeysym(display, keycode, 0, 1) == keysym;
        SendTap(keysym, shifted ? XK_Shift_L : 0);
        WaitInterval();
    }
}

void SimulatedUser::Tap(unsigned long keysym, unsigned long modifier) {
    SendTap(keysym, modifier);
    WaitInterval();
}

void SimulatedUser::TapWithControl(unsigned long keysym) {
    Tap(keysym, XK_Control_L);
}

std::chrono::steady_clock::time_point SimulatedUser::TapNow(unsigned long keysym) {
    Display* display = display_.get();
    const KeyCode keycode = XKeysymToKeycode(display, keysym);
    XGrabServer(display);
    XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    XUngrabServer(display);
    const auto sent = std::chrono::steady_clock::now();
    XSync(display, False);
    return sent;
}

void SimulatedUser::SendTap(unsigned long keysym, unsigned long modifier) {
    Display* display = display_.get();
    const KeyCode keycode = XKeysymToKeycode(display, keysym);
    const KeyCode modifierCode = modifier != 0 ? XKeysymToKeycode(display, modifier) : 0;
    // A physical keyboard's tap is its own device's: no other client's keys come between its events.
    XGrabServer(display);
    if (modifierCode != 0)
        XTestFakeKeyEvent(display, modifierCode, True, CurrentTime);
    XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    if (modifierCode != 0)
        XTestFakeKeyEvent(display, modifierCode, False, CurrentTime);
    XUngrabServer(display);
    XSync(display, False);
}

void SimulatedUser::ClickAt(int x, int y) {
    Display* display = display_.get();
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    WaitInterval();
}

void SimulatedUser::WaitInterval() {
    const auto next = std::chrono::steady_clock::now() + interval_;
    if (pump_)
        pump_();
    std::this_thread::sleep_until(next);
}

} // namespace x11test

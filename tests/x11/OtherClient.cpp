#include "OtherClient.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace x11test {

void OtherClient::Closer::operator()(_XDisplay* display) const { XCloseDisplay(display); }

OtherClient::OtherClient(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {}

void OtherClient::SendKey(unsigned long keysym, bool press) {
    const KeyCode keycode = XKeysymToKeycode(display_.get(), keysym);
    XTestFakeKeyEvent(display_.get(), keycode, press ? True : False, CurrentTime);
    XSync(display_.get(), False);
}

void OtherClient::PressKey(unsigned long keysym) { SendKey(keysym, true); }

void OtherClient::ReleaseKey(unsigned long keysym) { SendKey(keysym, false); }

void OtherClient::TapKey(unsigned long keysym) {
    const KeyCode keycode = XKeysymToKeycode(display_.get(), keysym);
    XTestFakeKeyEvent(display_.get(), keycode, True, CurrentTime);
    XTestFakeKeyEvent(display_.get(), keycode, False, CurrentTime);
    XSync(display_.get(), False);
}

void OtherClient::ClickAt(int x, int y) {
    XTestFakeMotionEvent(display_.get(), DefaultScreen(display_.get()), x, y, CurrentTime);
    XTestFakeButtonEvent(display_.get(), 1, True, CurrentTime);
    XTestFakeButtonEvent(display_.get(), 1, False, CurrentTime);
    XSync(display_.get(), False);
}

} // namespace x11test

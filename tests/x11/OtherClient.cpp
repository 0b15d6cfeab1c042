/*
 * Drives the test display as a second X client over its own Xlib connection. It fakes key and
 * button events through XTest, turning keysyms into keycodes with the server's current keyboard
 * map, and it reads and writes EWMH properties directly. Each method ends with XSync, so the
 * server has handled its requests before the caller goes on. The methods use display_ without
 * checking it, so Connected() has to be true first.
 */
#include "OtherClient.h"

#include "platform/x11/XProperty.h"
#include "platform/x11/XResources.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace x11test {

void OtherClient::Closer::operator()(_XDisplay* display) const {
    XCloseDisplay(display);
}

OtherClient::OtherClient(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {}

void OtherClient::SendKey(unsigned long keysym, bool press) {
    const KeyCode keycode = XKeysymToKeycode(display_.get(), keysym);
    XTestFakeKeyEvent(display_.get(), keycode, press ? True : False, CurrentTime);
    XSync(display_.get(), False);
}

void OtherClient::PressKey(unsigned long keysym) {
    SendKey(keysym, true);
}

void OtherClient::ReleaseKey(unsigned long keysym) {
    SendKey(keysym, false);
}

void OtherClient::TapKey(unsigned long keysym) {
    const KeyCode keycode = XKeysymToKeycode(display_.get(), keysym);
    // Press and release are sent back to back and synced once, with no pause between them.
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

bool OtherClient::NameTheActiveWindowAgain() {
    Display* display = display_.get();
    const Window root = DefaultRootWindow(display);
    const Atom property = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    const auto active = x11::ReadWindowList(*display, root, property);
    if (!active || active->size() != 1)
        return false;
    const Window window = active->front();
    // Writing the same window back still changes the property, so the server sends PropertyNotify
    // to clients watching the root window; format 32 makes Xlib read the data as an array of
    // longs.
    XChangeProperty(display, root, property, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&window), 1);
    XSync(display, False);
    return true;
}

bool OtherClient::HasWindowState(unsigned long window, const char* state) {
    Display* display = display_.get();
    const Atom wanted = XInternAtom(display, state, False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM,
                       &type, &format, &items, &after, &data);
    const x11::XFreePtr<unsigned char> owned(data);
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    // type stays None when the window has no _NET_WM_STATE, and the check keeps a property of
    // another type from being read as atoms; only the first 64 atoms are fetched.
    for (unsigned long i = 0; type == XA_ATOM && i < items; ++i)
        if (atoms[i] == wanted)
            return true;
    return false;
}

} // namespace x11test

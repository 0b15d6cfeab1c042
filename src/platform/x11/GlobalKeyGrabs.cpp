/*
 * Grabs global hot keys on a second connection to the program's display, so the grabbed keys'
 * events arrive there and are read off by a socket notifier. Grab turns each key into a keycode
 * through KeyboardMap, grabs it with every combination of Caps Lock and Num Lock, and under a
 * temporary error handler takes back all of a key's grabs if the server refuses any. Held parts
 * are kept so Release, EndActiveGrab and closing the connection can undo them.
 */
#include "platform/x11/GlobalKeyGrabs.h"

// Qt before Xlib: Xlib's macros (Bool, Status, None) would break Qt's headers.
#include <QSocketNotifier>

#include "platform/x11/KeyboardMap.h"

#include <X11/Xlib.h>

#include <X11/Xproto.h>
#include <X11/keysym.h>

#include <algorithm>
#include <iterator>

namespace x11 {
namespace {

// Set by the error handler while a grab is asked for: another client holds that key already.
bool grabRefused = false;

int NoteRefusedGrab(Display*, XErrorEvent* error) {
    // Swallows every error while installed; only a refused key grab is recorded.
    if (error->error_code == BadAccess && error->request_code == X_GrabKey)
        grabRefused = true;
    return 0;
}

} // namespace

GlobalKeyGrabs::GlobalKeyGrabs(Display& programDisplay)
    : display_(XOpenDisplay(DisplayString(&programDisplay))) {
    if (display_ == nullptr)
        return;
    // The grabbed keys' own events come here; nobody needs them, but they must not pile up.
    drain_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display_), QSocketNotifier::Read);
    QObject::connect(drain_.get(), &QSocketNotifier::activated, [this] { DropEvents(); });
}

GlobalKeyGrabs::~GlobalKeyGrabs() {
    drain_.reset();
    if (display_ != nullptr)
        XCloseDisplay(display_); // lets every grab go
}

void GlobalKeyGrabs::DropEvents() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
    }
}

unsigned int GlobalKeyGrabs::NumLockMask() const {
    const KeyCode numLock = XKeysymToKeycode(display_, XK_Num_Lock);
    XModifierKeymap* modifiers = XGetModifierMapping(display_);
    unsigned int mask = 0;
    if (modifiers != nullptr) {
        // Finds the modifier bit that carries the Num_Lock key: on Mod2 (index 4) the mask is 1 <<
        // 4; 0 when no key or modifier carries it.
        for (int modifier = 0; modifier < 8; ++modifier)
            for (int k = 0; k < modifiers->max_keypermod; ++k)
                if (numLock != 0 &&
                    modifiers->modifiermap[modifier * modifiers->max_keypermod + k] == numLock)
                    mask = 1U << modifier;
        XFreeModifiermap(modifiers);
    }
    return mask;
}

QStringList GlobalKeyGrabs::Grab(const std::vector<GlobalKey>& keys, const KeyboardMap& map) {
    QStringList refused;
    if (display_ == nullptr) {
        for (const GlobalKey& key : keys)
            refused << key.Name;
        return refused;
    }
    const Window root = DefaultRootWindow(display_);
    const unsigned int numLock = NumLockMask();
    // The server matches modifiers exactly, so without these variants the key would not fire while
    // Caps Lock or Num Lock is on.
    const unsigned int lockVariants[] = {0, LockMask, numLock, LockMask | numLock};
    // Errors from earlier requests reach the previous handler before ours is installed.
    XSync(display_, False);
    const XErrorHandler previous = XSetErrorHandler(NoteRefusedGrab);
    for (const GlobalKey& key : keys) {
        const int keycode = map.KeycodeOfVirtualKey(key.VirtualKey);
        if (keycode == 0) {
            refused << key.Name;
            continue;
        }
        const unsigned int modifiers =
            (key.Ctrl ? ControlMask : 0U) | (key.Alt ? Mod1Mask : 0U) | (key.Shift ? ShiftMask : 0U);
        grabRefused = false;
        std::vector<Held> grabbed;
        for (std::size_t i = 0; i < std::size(lockVariants); ++i) {
            if (i > 0 && lockVariants[i] == lockVariants[i - 1])
                continue; // no Num Lock modifier on this server
            XGrabKey(display_, keycode, modifiers | lockVariants[i], root, True, GrabModeAsync,
                     GrabModeAsync);
            grabbed.push_back({keycode, modifiers | lockVariants[i]});
        }
        // Waits for the server to answer all grabs of this key, so a BadAccess arrives while
        // NoteRefusedGrab is the handler.
        XSync(display_, False);
        if (grabRefused) {
            // Whatever part of the key was granted goes back: half a key would act now and then.
            for (const Held& part : grabbed)
                XUngrabKey(display_, part.Keycode, part.Modifiers, root);
            XSync(display_, False);
            refused << key.Name;
            continue;
        }
        held_.insert(held_.end(), grabbed.begin(), grabbed.end());
    }
    grabRefused = false;
    XSetErrorHandler(previous);
    return refused;
}

void GlobalKeyGrabs::EndActiveGrab(const std::function<bool(int keycode)>& isDown) {
    if (display_ == nullptr || std::none_of(held_.begin(), held_.end(),
                                            [&isDown](const Held& part) { return isDown(part.Keycode); }))
        return;
    // While a grabbed key is down its passive grab holds the whole keyboard on this connection;
    // releasing it lets other clients get keys before that key comes up.
    XUngrabKeyboard(display_, CurrentTime);
    XSync(display_, False);
}

void GlobalKeyGrabs::Release() {
    if (display_ == nullptr)
        return;
    const Window root = DefaultRootWindow(display_);
    for (const Held& part : held_)
        XUngrabKey(display_, part.Keycode, part.Modifiers, root);
    // With the list cleared, a later Grab starts again from nothing.
    held_.clear();
    XFlush(display_);
}

} // namespace x11

#pragma once

// Synthetic keys and pointer through XTest, sent on the watcher's own connection so that the watcher
// can take in the raw events they cause before it answers the next key-state question. Events are
// sent in runs under a server grab (see KeyboardWatcher::BeginSyntheticInput).

#include "platform/Platform.h"

#include <QPoint>

#include "platform/x11/KeyboardWatcher.h"

#include <X11/Xlib.h>

#include <map>

namespace x11 {

class SyntheticInput {
public:
    SyntheticInput(Display& display, KeyboardWatcher& watcher) : display_(display), watcher_(watcher) {}

    // False when XTest is not on the display.
    static bool Available(Display& display);

    // Keys without a keycode on the layout send nothing.
    void Key(int virtualKey, bool keyUp);
    void Button(MouseAction action);
    bool MovePointer(int x, int y);
    QPoint PointerPosition();

private:
    Display& display_;
    KeyboardWatcher& watcher_;
    // Keys pressed through a spare keycode, released through the same one.
    std::map<int, int> lentKeycodeOf_;
};

} // namespace x11

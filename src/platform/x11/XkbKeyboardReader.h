#pragma once

// Reads the server's keyboard layout into the plain data the keyboard map is built from.

#include "platform/x11/KeyboardMap.h"

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace x11 {

struct XkbLayoutState {
    int Group = 0;
    bool CapsLocked = false;
};

// The keysyms of every key in one group (keys with fewer groups wrap); empty when the map cannot be read.
std::vector<KeyLevels> ReadKeyLevels(Display& display, int group);
// The active group and Caps Lock; nullopt when the server does not answer.
std::optional<XkbLayoutState> ReadLayoutState(Display& display);

} // namespace x11

#pragma once

// Made-up keyboard layouts for the keyboard-map tests: the keysyms of a US and a German keyboard as the
// X server's XKB map gives them (evdev keycodes, levels plain and shifted).

#include "platform/x11/KeyboardMap.h"

#include <vector>

namespace x11test {

std::vector<x11::KeyLevels> UsLayout();
std::vector<x11::KeyLevels> GermanLayout();
// A layout whose letter keys type Cyrillic letters.
std::vector<x11::KeyLevels> RussianLayout();

} // namespace x11test

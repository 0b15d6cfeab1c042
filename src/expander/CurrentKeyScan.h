#pragma once

#include "expander/CaptureKey.h"

#include <functional>

class PassKeys;
class Platform;

// Finds the key the word capture takes in this pass: the first key down in the capture's order.
// The keys the main loop read with the pass come from `keys`; the others (the arrows, digits 2 to 8
// and the letters) are asked of the desktop here, in order and only until one is down, since asking
// forgets a press that a later pass would otherwise take. When no word-end key is down,
// `beforeEditingKeys` runs before the rest of the scan (the accent keys and F8 are served there).
CaptureKey ScanCurrentKey(const PassKeys& keys, Platform& desktop,
                          const std::function<void()>& beforeEditingKeys);

/*
 * Key-state helpers: KeyDown treats any nonzero async state as down, and the two waits loop until
 * release, one sleeping a millisecond per check, the other serving events meanwhile.
 */
#include "core/KeyWaits.h"

#include "platform/Platform.h"

#include <algorithm>

bool KeyDown(Platform& platform, int virtualKey) {
    return platform.GetAsyncKeyState(virtualKey) != 0;
}

void WaitForRelease(Platform& platform, int virtualKey) {
    while (KeyDown(platform, virtualKey)) {
        platform.Sleep(1);
    }
}

void WaitForReleaseYielding(Platform& platform, std::initializer_list<int> virtualKeys) {
    auto anyDown = [&] {
        return std::any_of(virtualKeys.begin(), virtualKeys.end(),
                           [&platform](int key) { return KeyDown(platform, key); });
    };
    while (anyDown()) {
        platform.WaitForEvents(1);
    }
}

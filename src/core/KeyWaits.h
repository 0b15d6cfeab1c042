#pragma once

#include <initializer_list>

class Platform;

// The hotkeys and the F9 switch act on a key that is down and then wait until the user lets it go,
// so that one press acts once.

// True while the key is down (or was pressed since it was last asked about).
bool KeyDown(Platform& platform, int virtualKey);
// Waits until the key is up, a millisecond at a time.
void WaitForRelease(Platform& platform, int virtualKey);
// Waits until every one of the keys is up, serving the program's own windows meanwhile.
void WaitForReleaseYielding(Platform& platform, std::initializer_list<int> virtualKeys);

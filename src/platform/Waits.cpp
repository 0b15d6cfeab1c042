/*
 * Yields to window events through ProcessEvents until both `seconds` of monotonic time and 20000 ×
 * `seconds` yields have passed; even zero seconds yields once.
 */
#include "platform/Waits.h"

#include "platform/Platform.h"

void WaitSeconds(Platform& platform, double seconds) {
    const double start = platform.MonotonicSeconds();
    const double minimumYields = 20000.0 * seconds;
    double yields = 0;
    do {
        platform.ProcessEvents();
        ++yields;
    } while (platform.MonotonicSeconds() - start < seconds || yields < minimumYields);
}

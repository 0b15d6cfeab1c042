#include "platform/TargetWindowTracker.h"

#include "platform/Waits.h"

#include <algorithm>

void TargetWindowTracker::AddOwnWindow(WindowHandle window) {
    if (std::find(ownWindows_.begin(), ownWindows_.end(), window) == ownWindows_.end()) {
        ownWindows_.push_back(window);
    }
}

void TargetWindowTracker::RemoveOwnWindow(WindowHandle window) {
    std::erase(ownWindows_, window);
}

void TargetWindowTracker::Track() {
    const WindowHandle foreground = platform_.GetForegroundWindow();
    // No focus at all (a window just closed) keeps the last target. Every window of the program counts
    // as its own, those it registered and any other it shows (dialogs, message boxes, tools); the
    // desktop is asked once for each window that comes to the front.
    if (foreground == 0 ||
        std::find(ownWindows_.begin(), ownWindows_.end(), foreground) != ownWindows_.end()) {
        return;
    }
    if (foreground != lastAsked_) {
        lastAsked_ = foreground;
        lastAskedIsOwn_ = platform_.IsOwnWindow(foreground);
    }
    if (!lastAskedIsOwn_ && foreground != targetWindow_) {
        targetWindow_ = foreground;
        targetApplication_ = platform_.ApplicationOfWindow(foreground);
        ++targetChanges_;
    }
}

void TargetWindowTracker::BringToFront() {
    platform_.SetForegroundWindow(targetWindow_);
    WaitSeconds(platform_, 0.01);
}

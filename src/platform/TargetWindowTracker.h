#pragma once

#include "platform/Platform.h"

#include <vector>

// The application the user works in: TargetWindow is the last window in front that is not one of
// the program's own, and the program brings it back to the front before it types into it (a click
// on the main window's buttons puts the main window in front).
class TargetWindowTracker {
public:
    explicit TargetWindowTracker(Platform& platform) : platform_(platform) {}

    // The program's own windows never become TargetWindow.
    void AddOwnWindow(WindowHandle window);
    void RemoveOwnWindow(WindowHandle window);
    // The foreground window becomes TargetWindow unless it is one of the program's own.
    void Track();
    // Brings TargetWindow back to the front before the program types into it.
    void BringToFront();
    WindowHandle TargetWindow() const { return targetWindow_; }
    // The application TargetWindow belongs to: asked of the desktop only when TargetWindow changes.
    const ApplicationIdentity& TargetApplication() const { return targetApplication_; }
    // Counts the changes of TargetWindow: a rule looked up for one count holds until the next.
    int TargetChanges() const { return targetChanges_; }

private:
    Platform& platform_;
    WindowHandle targetWindow_ = 0;
    ApplicationIdentity targetApplication_;
    int targetChanges_ = 0;
    std::vector<WindowHandle> ownWindows_;
    // The last window in front the desktop was asked about, and whether it is one of the program's.
    WindowHandle lastAsked_ = 0;
    bool lastAskedIsOwn_ = false;
};

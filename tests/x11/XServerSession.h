#pragma once

// A private X server for the tests: Xvfb on a free display (1280x1024x24) with the openbox window
// manager, both ended when the session is dropped.

#include "ChildProcess.h"

#include <memory>
#include <string>

namespace x11test {

class XServerSession {
public:
    struct StartResult {
        std::unique_ptr<XServerSession> Session;
        std::string Problem;       // why there is no session
        bool ToolsMissing = false; // Xvfb or openbox is not installed: the tests skip
    };
    // Starts the server and waits (bounded) until the window manager runs.
    static StartResult Start();

    XServerSession() = default; // an empty session; Start makes running ones
    ~XServerSession();
    XServerSession(const XServerSession&) = delete;
    XServerSession& operator=(const XServerSession&) = delete;

    // ":N", for DISPLAY.
    const std::string& DisplayName() const { return displayName_; }

private:
    std::string displayName_;
    ChildProcess server_;
    ChildProcess windowManager_;
};

} // namespace x11test

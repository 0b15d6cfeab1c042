/*
 * Starts Xvfb on a display it picks itself, then openbox on that display, and returns the session
 * only once the window manager is running. A missing program is reported as ToolsMissing; any
 * later failure sets only Problem and returns with no Session. On those early returns the partly
 * built session is destroyed, and its destructor stops both child processes.
 */
#include "XServerSession.h"

#include "ReadyPipe.h"

#include <QElapsedTimer>

#include "platform/x11/XResources.h"

#include <X11/Xlib.h>
#include <poll.h>

namespace x11test {
namespace {

constexpr int ServerStartTimeoutMs = 15000;
constexpr int WindowManagerTimeoutMs = 15000;

bool WindowManagerRunning(Display& display) {
    const Atom check = XInternAtom(&display, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom selection = XInternAtom(&display, "WM_S0", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(&display, DefaultRootWindow(&display), check, 0, 1, False, AnyPropertyType, &type,
                       &format, &items, &after, &data);
    const x11::XFreePtr<unsigned char> owned(data);
    // Running needs both signs: one item in the root's check property and some owner of the WM_S0
    // selection.
    return items == 1 && XGetSelectionOwner(&display, selection) != None;
}

// Waits for the window manager, woken by the root window's property changes.
bool WaitForWindowManager(const std::string& displayName, int timeoutMs) {
    const x11::DisplayPtr display(XOpenDisplay(displayName.c_str()));
    if (!display)
        return false;
    // Property changes on the root wake the poll below, so the check reruns as soon as the manager
    // sets its properties.
    XSelectInput(display.get(), DefaultRootWindow(display.get()), PropertyChangeMask);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (WindowManagerRunning(*display))
            return true;
        pollfd readable{ConnectionNumber(display.get()), POLLIN, 0};
        poll(&readable, 1, 50);
        // Events are read only to be discarded; their arrival just ends the wait.
        while (XPending(display.get()) > 0) {
            XEvent event;
            XNextEvent(display.get(), &event);
        }
    }
    return false;
}

} // namespace

XServerSession::StartResult XServerSession::Start() {
    StartResult result;
    for (const char* tool : {"Xvfb", "openbox"}) {
        if (!ProgramInstalled(tool)) {
            result.Problem = std::string(tool) + " is not installed";
            result.ToolsMissing = true;
            return result;
        }
    }
    ReadyPipe ready;
    if (!ready.Valid()) {
        result.Problem = "no pipe for Xvfb's display number";
        return result;
    }
    auto session = std::make_unique<XServerSession>();
    // -displayfd makes Xvfb choose a free display and write its number to the pipe; -noreset keeps
    // the server running when its last client disconnects.
    session->server_ = ChildProcess({"Xvfb", "-displayfd", std::to_string(ready.WriteEnd()), "-screen", "0",
                                     "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                                    {});
    // The parent's copy of the write end is closed so that only Xvfb holds it.
    ready.CloseWriteEnd();
    const std::string number = ready.ReadLine(ServerStartTimeoutMs);
    // An empty read means no number came within the bounded wait.
    if (number.empty()) {
        result.Problem = "Xvfb did not start";
        return result;
    }
    session->displayName_ = ":" + number;
    // --sm-disable keeps openbox from connecting to a session manager.
    session->windowManager_ = ChildProcess({"openbox", "--sm-disable"}, {"DISPLAY=" + session->displayName_});
    if (!WaitForWindowManager(session->displayName_, WindowManagerTimeoutMs)) {
        result.Problem = "openbox did not take over display " + session->displayName_;
        return result;
    }
    result.Session = std::move(session);
    return result;
}

XServerSession::~XServerSession() {
    // The window manager, a client of the server, is stopped before the server.
    windowManager_.Stop();
    server_.Stop();
}

} // namespace x11test

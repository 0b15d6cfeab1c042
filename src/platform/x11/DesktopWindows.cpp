/*
 * Finds, names and activates top-level client windows on the X display. Where an EWMH window
 * manager passes the _NET_SUPPORTING_WM_CHECK test, the active window, the client list and
 * activation go through root properties and client messages; otherwise the code uses the X input
 * focus, the window tree and direct focus requests. The manager's active window is cached in
 * knownActive_ until RootPropertyChanged reports a change of one of two root properties.
 */
#include "platform/x11/DesktopWindows.h"

#include "platform/x11/XProperty.h"
#include "platform/x11/XResources.h"

#include <X11/Xatom.h>

#include <optional>

namespace x11 {
namespace {

struct Tree {
    Window Parent = None;
    std::vector<Window> Children;
};

// Copies the child list before XFreePtr releases Xlib's buffer; nullopt when the query fails.
std::optional<Tree> QueryTree(Display& display, Window window) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(&display, window, &root, &parent, &children, &count))
        return std::nullopt;
    const XFreePtr<Window> owned(children);
    Tree tree;
    tree.Parent = parent;
    tree.Children.assign(children, children + count);
    return tree;
}

constexpr long SourceIsPager = 2; // the request comes from a tool acting for the user

} // namespace

DesktopWindows::DesktopWindows(Display& display)
    : display_(display), root_(DefaultRootWindow(&display)),
      activeWindow_(XInternAtom(&display, "_NET_ACTIVE_WINDOW", False)),
      clientList_(XInternAtom(&display, "_NET_CLIENT_LIST", False)),
      supportingWmCheck_(XInternAtom(&display, "_NET_SUPPORTING_WM_CHECK", False)),
      wmState_(XInternAtom(&display, "WM_STATE", False)),
      netWmName_(XInternAtom(&display, "_NET_WM_NAME", False)),
      utf8String_(XInternAtom(&display, "UTF8_STRING", False)) {
    // Sets this connection's event mask on the root to property changes alone.
    XSelectInput(&display_, root_, PropertyChangeMask);
}

bool DesktopWindows::WindowManagerPresent() {
    const auto check = ReadWindowList(display_, root_, supportingWmCheck_);
    if (!check || check->empty() || check->front() == None)
        return false;
    // The named window must name itself in the same property, as EWMH requires; a stale root value
    // whose window no longer points to itself fails.
    const auto self = ReadWindowList(display_, check->front(), supportingWmCheck_);
    return self && !self->empty() && self->front() == check->front();
}

Window DesktopWindows::Active() {
    // The window manager's word is kept until the root window tells of a change: reading it again
    // would cost three round trips in the pass that handles a key.
    if (knownActive_)
        return *knownActive_;
    // An empty list is cached as None; a failed read is not cached and falls through to the input
    // focus, which is asked on every call.
    if (WindowManagerPresent()) {
        if (const auto active = ReadWindowList(display_, root_, activeWindow_)) {
            knownActive_ = active->empty() ? None : active->front();
            return *knownActive_;
        }
    }
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(&display_, &focus, &revertTo);
    if (focus == None || focus == PointerRoot || focus == root_)
        return None;
    return TopLevelOf(focus);
}

bool DesktopWindows::HasKeyboardFocus(Window window) {
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(&display_, &focus, &revertTo);
    // Asks the server each time, bypassing the cache, then maps the focus to its client as
    // Active() does.
    return focus != None && focus != PointerRoot && focus != root_ && TopLevelOf(focus) == window;
}

void DesktopWindows::RootPropertyChanged(Atom property) {
    if (property == activeWindow_ || property == supportingWmCheck_)
        knownActive_.reset();
}

// Walks up to the window that carries WM_STATE (the client), or down into a frame to find it.
Window DesktopWindows::TopLevelOf(Window window) {
    // Focus on a control inside a reparented client climbs to the client, which has WM_STATE;
    // focus on the frame itself reaches the root's child and searches three levels down from it.
    while (window != None && window != root_) {
        if (HasProperty(display_, window, wmState_))
            return window;
        const auto tree = QueryTree(display_, window);
        if (!tree)
            return None;
        if (tree->Parent == root_) {
            const Window client = ClientWithin(window, 3);
            // With no client found within, the root's child itself stands for the top level.
            return client != None ? client : window;
        }
        window = tree->Parent;
    }
    return None;
}

Window DesktopWindows::ClientWithin(Window window, int depth) {
    if (HasProperty(display_, window, wmState_))
        return window;
    // depth counts the levels still searched below `window`; at 0 only `window` itself is checked,
    // and the first match in child order wins.
    if (depth == 0)
        return None;
    const auto tree = QueryTree(display_, window);
    if (!tree)
        return None;
    for (const Window child : tree->Children)
        if (const Window client = ClientWithin(child, depth - 1); client != None)
            return client;
    return None;
}

bool DesktopWindows::RequestActivation(Window window) {
    XWindowAttributes attributes{};
    if (window == None || !XGetWindowAttributes(&display_, window, &attributes))
        return false;
    // The EWMH request carries the source (pager), no timestamp, and the window currently thought
    // active; without a window manager the window is mapped, raised and focused directly.
    if (WindowManagerPresent()) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = activeWindow_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = SourceIsPager;
        event.xclient.data.l[1] = CurrentTime;
        event.xclient.data.l[2] = static_cast<long>(Active());
        XSendEvent(&display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XRaiseWindow(&display_, window);
    } else {
        XMapRaised(&display_, window);
        XSetInputFocus(&display_, window, RevertToParent, CurrentTime);
    }
    XFlush(&display_);
    return true;
}

void DesktopWindows::KeepAbove(Window window) {
    if (window == None || !WindowManagerPresent())
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(&display_, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1; // add
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(&display_, "_NET_WM_STATE_ABOVE", False));
    // Slot 2, a second state, stays zero, so one state is added.
    event.xclient.data.l[3] = SourceIsPager;
    XSendEvent(&display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(&display_);
}

std::vector<Window> DesktopWindows::Clients() {
    // A readable client list is used even when empty; only a failed read scans the root's children
    // two levels deep.
    if (auto clients = ReadWindowList(display_, root_, clientList_))
        return *clients;
    std::vector<Window> clients;
    if (const auto tree = QueryTree(display_, root_))
        for (const Window child : tree->Children)
            if (const Window client = ClientWithin(child, 2); client != None)
                clients.push_back(client);
    return clients;
}

QString DesktopWindows::Title(Window window) {
    if (auto title = ReadText(display_, window, netWmName_, utf8String_))
        return *title;
    return ReadText(display_, window, XA_WM_NAME, utf8String_).value_or(QString());
}

Window DesktopWindows::FindByTitle(const QString& title) {
    // An empty title would prefix-match every client, so it finds nothing instead.
    if (title.isEmpty())
        return None;
    const std::vector<Window> clients = Clients();
    // Exact matches win over earlier prefix matches: with clients "Notes - draft" then "Notes",
    // searching "Notes" returns the second.
    for (const Window client : clients)
        if (Title(client) == title)
            return client;
    for (const Window client : clients)
        if (Title(client).startsWith(title))
            return client;
    return None;
}

} // namespace x11

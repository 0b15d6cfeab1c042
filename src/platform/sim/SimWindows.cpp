/*
 * Stores every window in a vector indexed by handle minus one, along with a front-first stacking
 * list and the focused handle. Windows are never removed. Close sets a flag and drops the handle
 * from the stacking list, and Find treats closed windows, and own windows whose widget has been
 * destroyed, as absent. New windows join at the back of the stacking list; Focus moves one to the
 * front.
 */
#include "platform/sim/SimWindows.h"

#include <algorithm>

WindowHandle SimWindows::AddApplication(const QString& title, const QRect& rect, SimClipboard& clipboard) {
    auto window = std::make_unique<SimWindow>();
    // The handle is the window's position plus one, so All[handle - 1] finds it and 0 stays free
    // to mean "no window".
    window->Handle = All.size() + 1;
    window->ApplicationTitle = title;
    // Named as a desktop would name a program of that title, until a test says otherwise.
    const QString plain = title.simplified().toLower().replace(u' ', u'-');
    window->Identity = {plain, title, plain, title};
    window->Rect = rect;
    window->Application = std::make_unique<SimApplication>(clipboard);
    All.push_back(std::move(window));
    Stacking.push_back(All.back()->Handle);
    return All.back()->Handle;
}

WindowHandle SimWindows::HandleOf(QWidget& widget) {
    // Searches linearly, matching the widget through its QPointer.
    for (const auto& window : All) {
        if (window->IsOwn() && window->Widget == &widget) {
            return window->Handle;
        }
    }
    auto window = std::make_unique<SimWindow>();
    window->Handle = All.size() + 1;
    window->Widget = &widget;
    All.push_back(std::move(window));
    Stacking.push_back(All.back()->Handle);
    return All.back()->Handle;
}

SimWindow* SimWindows::Find(WindowHandle handle) {
    const SimWindows& self = *this;
    // The non-const overload reuses the const lookup, so the range and openness checks live in one
    // place.
    return const_cast<SimWindow*>(self.Find(handle));
}

const SimWindow* SimWindows::Find(WindowHandle handle) const {
    // Handle 0 and any handle past the last window give null.
    if (handle == 0 || handle > All.size()) {
        return nullptr;
    }
    const SimWindow* window = All[handle - 1].get();
    return window->IsOpen() ? window : nullptr;
}

std::vector<WindowHandle> SimWindows::OpenWindows() const {
    std::vector<WindowHandle> handles;
    for (const auto& window : All) {
        if (window->IsOpen()) {
            handles.push_back(window->Handle);
        }
    }
    return handles;
}

WindowHandle SimWindows::Foreground() const {
    // Focused can name a window that was closed later, so Find filters it out here.
    return Find(Focused) ? Focused : 0;
}

bool SimWindows::Focus(WindowHandle handle) {
    if (!Find(handle)) {
        return false;
    }
    Focused = handle;
    // Erases the handle and reinserts it at the front, so each handle appears only once in the
    // stacking list.
    std::erase(Stacking, handle);
    Stacking.insert(Stacking.begin(), handle);
    return true;
}

void SimWindows::Close(WindowHandle handle) {
    if (SimWindow* window = Find(handle)) {
        // The window keeps its slot, so its handle is never given to another window.
        window->Closed = true;
        std::erase(Stacking, handle);
    }
}

WindowHandle SimWindows::FindByTitle(const QString& title) const {
    // An empty title would prefix-match every window, so it is rejected.
    if (title.isEmpty()) {
        return 0;
    }
    for (const auto& window : All) {
        if (window->IsOpen() && window->Title().startsWith(title)) {
            return window->Handle;
        }
    }
    return 0;
}

WindowHandle SimWindows::ApplicationAt(const QPoint& point) const {
    for (const WindowHandle handle : Stacking) {
        // Find also drops own windows whose widget is gone, since those stay in the stacking list.
        const SimWindow* window = Find(handle);
        if (window && !window->IsOwn() && window->Rect.contains(point)) {
            return handle;
        }
    }
    return 0;
}

WindowHandle SimWindows::FrontApplication() const {
    for (const WindowHandle handle : Stacking) {
        const SimWindow* window = Find(handle);
        if (window && !window->IsOwn()) {
            return handle;
        }
    }
    return 0;
}

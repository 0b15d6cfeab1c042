/*
 * Routes the user's and the program's input along one path. DeliverKey and DeliverMouse update the
 * key table, log the event, and then act on the foreground window. A key goes either to the
 * own-window handler or to the application's ReceiveKey, with modifiers read from the key table.
 * Windows are looked up by handle on each call, so a closed window reads as absent: it has an
 * empty title, is not topmost and has an empty identity.
 */
#include "platform/sim/SimDesktop.h"

#include "platform/VirtualKeys.h"
#include "platform/sim/UsKeyboardLayout.h"

#include <stdexcept>
#include <vector>

WindowHandle SimDesktop::AddApplication(const QString& title) {
    return AddApplication(title, QRect(0, 0, ScreenSize.WidthPixels, ScreenSize.HeightPixels));
}

WindowHandle SimDesktop::AddApplication(const QString& title, const QRect& rect) {
    // Each application gets the desktop's single clipboard, so copy and paste in applications and
    // in the program share one content.
    return WindowList.AddApplication(title, rect, ClipboardContent);
}

SimApplication& SimDesktop::Application(WindowHandle window) {
    SimWindow* found = WindowList.Find(window);
    // The program's own windows are rejected just like missing handles.
    if (!found || found->IsOwn()) {
        throw std::invalid_argument("no open application window " + std::to_string(window));
    }
    return *found->Application;
}

SimApplication* SimDesktop::ForegroundApplication() {
    SimWindow* found = WindowList.Find(WindowList.Foreground());
    return found ? found->Application.get() : nullptr;
}

QString SimDesktop::TitleOf(WindowHandle window) const {
    const SimWindow* found = WindowList.Find(window);
    return found ? found->Title() : QString();
}

bool SimDesktop::IsTopmost(WindowHandle window) const {
    const SimWindow* found = WindowList.Find(window);
    return found && found->Topmost;
}

ApplicationIdentity SimDesktop::ApplicationOf(WindowHandle window) const {
    const SimWindow* found = WindowList.Find(window);
    // The program's own windows report empty names.
    return found && !found->IsOwn() ? found->Identity : ApplicationIdentity{};
}

void SimDesktop::SetApplicationOf(WindowHandle window, const ApplicationIdentity& application) {
    if (SimWindow* found = WindowList.Find(window)) {
        found->Identity = application;
    }
}

bool SimDesktop::IsOwnWindow(WindowHandle window) const {
    const SimWindow* found = WindowList.Find(window);
    return found && found->IsOwn();
}

void SimDesktop::SetWindowRect(WindowHandle window, const QRect& rect) {
    if (SimWindow* found = WindowList.Find(window)) {
        found->Rect = rect;
    }
}

void SimDesktop::Tap(int virtualKey) {
    Press(virtualKey);
    Release(virtualKey);
}

// Releases in reverse order: {Control, C} presses Control and then C, then releases C and then
// Control.
void SimDesktop::Chord(std::initializer_list<int> keys) {
    for (const int key : keys) {
        Press(key);
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        Release(*key);
    }
}

bool SimDesktop::TypeChar(QChar character) {
    // Both codes tap Enter, so "\r\n" types two Enters.
    if (character == u'\n' || character == u'\r') {
        Tap(Vk::Return);
        return true;
    }
    // A negative scan means the layout has no key for the character. Otherwise the low byte is the
    // key, and flag bits say which modifiers to hold.
    const short scan = UsKeyboardLayout::KeyScan(character);
    if (scan < 0) {
        return false;
    }
    std::vector<int> keys;
    // Modifiers are pressed before the key and released after it, with Ctrl outermost.
    if (scan & ShiftState::Control) {
        keys.push_back(Vk::Control);
    }
    if (scan & ShiftState::Shift) {
        keys.push_back(Vk::Shift);
    }
    keys.push_back(scan & 0xFF);
    for (const int key : keys) {
        Press(key);
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        Release(*key);
    }
    return true;
}

bool SimDesktop::TypeText(const QString& text) {
    bool allTyped = true;
    for (const QChar character : text) {
        // TypeChar is called first so one failure does not skip the characters after it.
        allTyped = TypeChar(character) && allTyped;
    }
    return allTyped;
}

void SimDesktop::Click(const QPoint& position) {
    MovePointer(position);
    MouseButton(MouseAction::LeftDown);
    MouseButton(MouseAction::LeftUp);
}

void SimDesktop::DeliverKey(int virtualKey, bool keyUp, bool synthetic) {
    // The table is updated before delivery, so the modifiers read below include this event: a
    // Shift press arrives with Shift down.
    KeyTable.Apply(virtualKey, keyUp, synthetic);
    const SimKeyEvent event{virtualKey, keyUp, synthetic};
    Keys.push_back(event);
    // With no foreground window the key is only logged.
    SimWindow* target = WindowList.Find(WindowList.Foreground());
    if (!target) {
        return;
    }
    if (target->IsOwn()) {
        // Without a handler, keys typed into the program's own windows are dropped.
        if (OwnWindowKeys) {
            OwnWindowKeys(*target->Widget, event);
        }
        return;
    }
    const SimKeyModifiers modifiers{KeyTable.IsDown(Vk::Shift), KeyTable.IsDown(Vk::Control),
                                    KeyTable.IsDown(Vk::Menu), KeyTable.CapsLockOn()};
    target->Application->ReceiveKey(event, modifiers);
}

bool SimDesktop::FocusWindow(WindowHandle window) {
    // Read before focusing, so refocusing the front window does not count as a focus move.
    const bool another = window != WindowList.Foreground();
    if (!WindowList.Focus(window))
        return false;
    if (another)
        KeyTable.FocusMoved();
    return true;
}

void SimDesktop::DeliverMouse(MouseAction action, bool synthetic) {
    // Mouse buttons go through the key table as key codes, which is where user clicks are counted.
    KeyTable.Apply(ButtonKeyOf(action), IsButtonRelease(action), synthetic);
    Mouse.Record(action, synthetic);
    if (action == MouseAction::LeftDown) {
        // A left press over an application window focuses it without calling FocusMoved; a press
        // over no application changes nothing.
        if (const WindowHandle window = WindowList.ApplicationAt(Mouse.Position())) {
            WindowList.Focus(window);
        }
    }
}

void SimDesktop::ForgetLogs() {
    // Swapping with an empty vector frees the storage, not just the elements.
    std::vector<SimKeyEvent>().swap(Keys);
    Mouse.ForgetLog();
    for (const WindowHandle window : WindowList.OpenWindows()) {
        SimWindow* found = WindowList.Find(window);
        if (found && !found->IsOwn()) {
            found->Application->ForgetKeyLog();
        }
    }
}

QByteArray SimDesktop::TakeImage(WindowHandle window) {
    // Window 0 means the whole screen; an unknown handle returns empty bytes and logs no capture.
    if (window != 0 && WindowList.Find(window) == nullptr) {
        return {};
    }
    Capture capture{window, {}};
    for (const WindowHandle shown : WindowList.OpenWindows()) {
        const SimWindow* found = WindowList.Find(shown);
        // Records which of the program's own windows were visible at the moment of the capture.
        if (found->IsOwn() && found->Widget->isVisible()) {
            capture.OwnWindowsShown.append(found->Title());
        }
    }
    CaptureLog.push_back(capture);
    const auto image = Images.find(window);
    // When no image was set, the capture is still logged but returns empty bytes.
    return image == Images.end() ? QByteArray() : image->second;
}

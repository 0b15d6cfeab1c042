#pragma once

// The program's controls as a screen reader reaches them: over AT-SPI, the accessibility bus of the
// desktop. AccessibilityBus starts a private D-Bus session bus with at-spi2-core's bus launcher for
// one test (so that nothing of the machine's own desktop takes part); a Qt program started with its
// ProgramEnvironment() shows its widgets there. AccessibleTree finds a control of that program by its
// role and the name a user reads (a button's caption, a box's label, a window's title), reads its
// text, and does its action as a screen reader's user does. Every call on the bus has a timeout.

#include "ChildProcess.h"
#include "WaitFor.h"

#include <QDBusConnection>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace x11test {

// The roles the tests look for, by their AT-SPI numbers.
enum class AccessibleRole : unsigned {
    Alert = 2,
    CheckBox = 7,
    Dialog = 16,
    Frame = 23,
    Label = 29,
    ListItem = 32,
    MenuBar = 34,
    MenuItem = 35,
    PushButton = 43,
    RadioButton = 44,
    Text = 61,
    Window = 69,
    Application = 75,
};

class AccessibilityBus {
public:
    struct StartResult {
        std::unique_ptr<AccessibilityBus> Bus;
        std::string Problem;       // why there is no bus
        bool ToolsMissing = false; // dbus-daemon or at-spi2-core is not installed: the tests skip
    };
    // Starts the session bus and the accessibility bus and waits (bounded) until both answer.
    static StartResult Start();

    AccessibilityBus() = default; // an empty bus; Start makes running ones
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // What a Qt program needs in its environment to show its widgets on this bus.
    QProcessEnvironment ProgramEnvironment() const;
    const QString& SessionAddress() const { return sessionAddress_; }
    const QString& AccessibilityAddress() const { return accessibilityAddress_; }

private:
    QTemporaryDir folder_; // the session bus's socket and configuration, the launcher's runtime folder
    QString sessionAddress_;
    QString accessibilityAddress_;
    ChildProcess sessionBus_;
    ChildProcess launcher_;
};

// One object on the accessibility bus: its owner's connection and its path.
struct Accessible {
    QString Service;
    QString Path;
};

class AccessibleTree {
public:
    // Connects to the accessibility bus; `pump` handles the test's own events while it waits.
    AccessibleTree(const AccessibilityBus& bus, std::function<void()> pump);
    ~AccessibleTree();
    AccessibleTree(const AccessibleTree&) = delete;
    AccessibleTree& operator=(const AccessibleTree&) = delete;

    bool Connected() const;

    // Waits until the application of process `pid` answers on the bus; false on timeout. The
    // searches below look in that application only.
    bool WaitForApplication(qint64 pid, int timeoutMs = DefaultTimeoutMs);

    // The first accessible of the application with that role and name (depth first, shown or not; the
    // menu bar's menus only for a menu item); nullopt when there is none.
    std::optional<Accessible> Find(AccessibleRole role, const QString& name) const;
    // The same, among the descendants of `within` (a dialog's own button, say).
    std::optional<Accessible> FindWithin(const Accessible& within, AccessibleRole role,
                                         const QString& name) const;
    // Waits until an accessible of that role and name is showing on the screen.
    std::optional<Accessible> WaitUntilShowing(AccessibleRole role, const QString& name,
                                               int timeoutMs = DefaultTimeoutMs) const;

    QString Name(const Accessible& accessible) const;
    QString Description(const Accessible& accessible) const;
    std::optional<AccessibleRole> Role(const Accessible& accessible) const;
    // Where it is on the screen, in pixels; nullopt when it did not answer.
    std::optional<QRect> Extents(const Accessible& accessible) const;
    // Where the character at `offset` of its text is on the screen, in pixels; nullopt when it has no
    // text or did not answer. (Qt's plain text boxes report every character on their first line.)
    std::optional<QRect> CharacterExtents(const Accessible& accessible, int offset) const;
    // Whether it is shown on the screen now (its window shown and itself not hidden).
    bool Showing(const Accessible& accessible) const;
    // Its whole text, line breaks as "\n"; nullopt when it has no text or did not answer.
    std::optional<QString> Text(const Accessible& accessible) const;
    // Replaces its whole text as a screen reader's user does (AT-SPI's EditableText); false when it is
    // not editable or did not answer.
    bool SetText(const Accessible& accessible, const QString& text) const;
    // Does the action of that name ("Press" for a button); false when it has none or it failed.
    bool DoAction(const Accessible& accessible, const QString& actionName) const;
    // Asks for the action and does not wait for its answer: for a control whose action opens a modal
    // dialog, which answers only once the dialog is closed. False when it has no such action.
    bool StartAction(const Accessible& accessible, const QString& actionName) const;

private:
    // The index of the action of that name; -1 when there is none or it did not answer.
    int ActionIndex(const Accessible& accessible, const QString& actionName) const;
    std::optional<Accessible> Search(const Accessible& from, AccessibleRole role, const QString& name,
                                     bool showingOnly) const;

    QDBusConnection connection_;
    std::function<void()> pump_;
    QString service_; // the application's connection
};

} // namespace x11test

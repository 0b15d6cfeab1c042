#pragma once

// Starts the test target application (a window with a plain text editor, see TargetApp.cpp) and reads
// back what it reports: its window, whether it has the focus, its text and the clicks it received.

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace x11test {

struct TargetClick {
    QPoint Position; // screen pixels
    int Button = 0;  // Qt::MouseButton value
};

struct TargetState {
    bool Valid = false; // false until the application has written its first report
    std::uint64_t Window = 0;
    bool Active = false;
    QString Text;
    QRect Editor; // the editor's text area on the screen
    std::vector<TargetClick> Clicks;
    QStringList FunctionKeys; // the function keys pressed in the application ("F11"), in order
};

class TargetApp {
public:
    // Starts the application with its window titled `title`; `pump` handles the test's own events
    // while waiting.
    TargetApp(const QString& title, std::function<void()> pump);
    ~TargetApp();
    TargetApp(const TargetApp&) = delete;
    TargetApp& operator=(const TargetApp&) = delete;

    TargetState State() const;
    // Waits until the report satisfies the condition; false on timeout.
    bool WaitUntil(const std::function<bool(const TargetState&)>& condition, int timeoutMs = 10000) const;
    // Waits until the window is shown and has the focus.
    bool WaitUntilActive(int timeoutMs = 10000) const;
    std::uint64_t Window() const { return State().Window; }

private:
    QTemporaryDir folder_;
    QString statePath_;
    std::function<void()> pump_;
    std::unique_ptr<QProcess> process_;
};

// The window manager names `window` as the active window on the root window of the display
// (`displayName`, or the one DISPLAY names).
bool WindowManagerNamesActive(unsigned long window, const std::string& displayName = {});

} // namespace x11test

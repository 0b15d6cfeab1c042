/*
 * Runs the target application as a child process and reads back the JSON report it writes to a
 * file in this object's own temporary folder. State parses that file afresh on every call, and
 * WaitUntil polls State through WaitFor while the pump handles the test's events. WaitUntilActive
 * also checks the window manager's _NET_ACTIVE_WINDOW property on the root window, opening a
 * display connection for each check.
 */
#include "TargetAppDriver.h"

#include "WaitFor.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace x11test {
namespace {

constexpr int StopTimeoutMs = 5000;

QRect RectOf(const QJsonArray& values) {
    return {values.at(0).toInt(), values.at(1).toInt(), values.at(2).toInt(), values.at(3).toInt()};
}

} // namespace

// statePath_ is built from folder_, so folder_ must stay declared before statePath_ for it to
// exist first.
TargetApp::TargetApp(const QString& title, std::function<void()> pump)
    : statePath_(folder_.filePath(QStringLiteral("state.json"))), pump_(std::move(pump)),
      process_(std::make_unique<QProcess>()) {
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    process_->start(QStringLiteral(ZADEDUZA_TARGET_APP_PATH),
                    {QStringLiteral("--title"), title, QStringLiteral("--state"), statePath_});
}

TargetApp::~TargetApp() {
    process_->terminate();
    // Asks the process to stop, then kills it if it has not exited within the timeout.
    if (!process_->waitForFinished(StopTimeoutMs)) {
        process_->kill();
        process_->waitForFinished(StopTimeoutMs);
    }
}

TargetState TargetApp::State() const {
    TargetState state;
    QFile file(statePath_);
    // Before the application writes its first report there is no file, and the state stays
    // invalid.
    if (!file.open(QIODevice::ReadOnly))
        return state;
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    // A report that does not parse as a JSON object also leaves Valid false.
    if (report.isEmpty())
        return state;
    state.Valid = true;
    // The window id arrives as a decimal string; a missing or non-numeric value gives 0.
    state.Window = report["window"].toString().toULongLong();
    state.Active = report["active"].toBool();
    state.Text = report["text"].toString();
    state.Editor = RectOf(report["editor"].toArray());
    for (const QJsonValue& click : report["clicks"].toArray()) {
        const QJsonArray values = click.toArray();
        // Each click is an array of x, y and button, for example [120, 45, 1].
        state.Clicks.push_back({QPoint(values.at(0).toInt(), values.at(1).toInt()), values.at(2).toInt()});
    }
    for (const QJsonValue& key : report["functionKeys"].toArray())
        state.FunctionKeys << key.toString();
    return state;
}

bool TargetApp::WaitUntil(const std::function<bool(const TargetState&)>& condition, int timeoutMs) const {
    return WaitFor([&] { return condition(State()); }, pump_, timeoutMs);
}

// The window has the focus, and the window manager says so on the root window: a program that follows
// the window in front learns of it from there, before any key sent afterwards (the window manager may
// name the window a moment after giving it the focus).
bool TargetApp::WaitUntilActive(int timeoutMs) const {
    return WaitUntil(
        [](const TargetState& state) {
            return state.Valid && state.Active && state.Window != 0 && WindowManagerNamesActive(state.Window);
        },
        timeoutMs);
}

bool WindowManagerNamesActive(unsigned long window, const std::string& displayName) {
    const std::unique_ptr<Display, int (*)(Display*)> display(
        XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str()), XCloseDisplay);
    if (!display)
        return false;
    const Atom property = XInternAtom(display.get(), "_NET_ACTIVE_WINDOW", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display.get(), DefaultRootWindow(display.get()), property, 0, 1,
                                         False, XA_WINDOW, &type, &format, &count, &after, &data) == Success;
    // Xlib returns format-32 items as C longs, hence the read through unsigned long.
    const bool named = read && data != nullptr && count == 1 && format == 32 &&
                       *reinterpret_cast<unsigned long*>(data) == window;
    if (data != nullptr)
        XFree(data);
    return named;
}

} // namespace x11test

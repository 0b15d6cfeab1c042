#pragma once

// The real zadeduza program on the test desktop: started on a program folder, its main window found
// among the window manager's clients, closed the way a user closes it, stopped when dropped.

#include <QProcess>
#include <QString>

#include <functional>
#include <memory>
#include <string>

struct _XDisplay; // Xlib's Display, kept out of this header

namespace x11test {

// Fills `folderPath` with the shipped program folder; a `displayMode` of 0 or more replaces the
// settings line's field 19 (0 shows the coming expansion in place, 2 shows it nowhere). False when a
// file could not be copied or written.
bool SeedProgramFolder(const QString& folderPath, int displayMode = -1);
// Replaces field `field` (counted from 1) of the settings line of the database at `path`; false when the
// file cannot be read or written or has fewer fields.
bool ReplaceSettingsField(const QString& path, int field, const QByteArray& value);

class ProgramUnderTest {
public:
    // Starts `zadeduza --folder folderPath` on the display, with the variables of `extraEnvironment`
    // added to the test's own; `pump` handles the test's
    // own events while it waits. With an `outputPath`, what the program writes to its standard output
    // and error goes to that file instead of the test's.
    ProgramUnderTest(const std::string& displayName, const QString& folderPath, std::function<void()> pump,
                     const QProcessEnvironment& extraEnvironment = {}, const QString& outputPath = {});
    // Ends the program if it still runs (terminate, then kill).
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    qint64 ProcessId() const { return process_->processId(); }
    bool Running() const { return process_->state() != QProcess::NotRunning; }

    // Waits until the program's main window (titled "Zadeduza") is managed and viewable; false on
    // timeout or when the program ended first.
    bool WaitUntilMainWindowMapped(int timeoutMs = 15000);
    unsigned long MainWindow() const { return mainWindow_; }
    // The main window's caption as the window manager shows it.
    QString Caption() const;
    bool WaitForCaption(const QString& caption, int timeoutMs = 10000) const;

    // Asks the main window to close as the window manager's close button does (WM_DELETE_WINDOW).
    void AskToClose() const;
    // Waits until the program has ended; false on timeout.
    bool WaitForExit(int timeoutMs = 10000) const;
    // The exit code once it ended normally, -1 when it crashed or runs.
    int ExitCode() const;

private:
    unsigned long FindMainWindow() const;

    struct Closer {
        void operator()(_XDisplay* display) const;
    };
    std::unique_ptr<_XDisplay, Closer> display_;
    std::function<void()> pump_;
    std::unique_ptr<QProcess> process_;
    unsigned long mainWindow_ = 0;
};

} // namespace x11test

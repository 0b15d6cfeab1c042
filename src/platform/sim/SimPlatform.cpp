/*
 * Implements the Platform interface on a SimDesktop, passing each call to one of the desktop's
 * parts: keyboard, window table, clock, screen, clipboard, questions or programs. Time is virtual.
 * Sleep, ProcessEvents and WaitForEvents move the desktop clock forward instead of blocking, and
 * the last two then let Qt handle pending events. Every clipboard call first checks the
 * clipboard's failure switch and, when it is set, returns false or an empty value without touching
 * the content. Program starts and help-file opens are logged whether they succeed or not.
 */
#include "platform/sim/SimPlatform.h"

#include "platform/sim/SimDesktop.h"
#include "platform/sim/UsKeyboardLayout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>

#include <algorithm>

namespace {
// The virtual time one pass of event handling takes: 20000 yields make a second.
constexpr std::int64_t EventPassMicros = 50;
// MIME type under which SetClipboardImage stores the PNG bytes in a clipboard snapshot.
const QString ImageFormat = QStringLiteral("image/png");

// processEvents needs an application object, so without one only the clock moves and no Qt events
// are handled.
void HandleQtEvents() {
    if (QCoreApplication::instance()) {
        QCoreApplication::processEvents();
    }
}
} // namespace

short SimPlatform::GetAsyncKeyState(int virtualKey) {
    return Desktop.Keyboard().AsyncState(virtualKey);
}

short SimPlatform::GetKeyState(int virtualKey) {
    return Desktop.Keyboard().KeyState(virtualKey);
}

void SimPlatform::keybd_event(int virtualKey, bool keyUp) {
    Desktop.DeliverKey(virtualKey, keyUp, true);
}

short SimPlatform::VkKeyScanA(QChar character) {
    return UsKeyboardLayout::KeyScan(character);
}

int SimPlatform::CaretJumps() {
    return Desktop.Keyboard().CaretJumps();
}

std::optional<QRect> SimPlatform::CaretRectangle() {
    return Desktop.CaretRectangle();
}

bool SimPlatform::SecretFieldFocused() {
    // The program's own windows leave the answer to the application that was in front before them.
    SimWindows& windows = Desktop.WindowTable();
    // When one of the program's own windows is in front, FrontApplication walks the front-first
    // stacking order to the first open application window; otherwise the foreground window itself
    // is used.
    const WindowHandle application =
        Desktop.IsOwnWindow(windows.Foreground()) ? windows.FrontApplication() : windows.Foreground();
    const SimWindow* window = windows.Find(application);
    // Find returns null for handle 0 or a closed window, which gives false; the IsOwn test also
    // guards the Application pointer, which is null for own windows.
    return window != nullptr && !window->IsOwn() && window->Application->SecretField;
}

void SimPlatform::mouse_event(MouseAction action) {
    Desktop.DeliverMouse(action, true);
}

// Returns true whatever position is asked for.
bool SimPlatform::SetCursorPos(int x, int y) {
    Desktop.MovePointer(QPoint(x, y));
    return true;
}

QPoint SimPlatform::GetCursorPos() {
    return Desktop.Pointer();
}

WindowHandle SimPlatform::GetForegroundWindow() {
    return Desktop.Foreground();
}

bool SimPlatform::SetForegroundWindow(WindowHandle window) {
    return Desktop.WindowTable().Focus(window);
}

// HandleOf registers a widget the first time it is seen, so the flag can be set even on a window
// that had no handle yet.
void SimPlatform::SetWindowTopmost(QWidget& window) {
    SimWindows& windows = Desktop.WindowTable();
    if (SimWindow* found = windows.Find(windows.HandleOf(window))) {
        found->Topmost = true;
    }
}

WindowHandle SimPlatform::HandleOfWindow(QWidget& window) {
    return Desktop.WindowTable().HandleOf(window);
}

ApplicationIdentity SimPlatform::ApplicationOfWindow(WindowHandle window) {
    return Desktop.ApplicationOf(window);
}

bool SimPlatform::IsOwnWindow(WindowHandle window) {
    return Desktop.IsOwnWindow(window);
}

// FindByTitle gives 0 for an empty title or no prefix match, and Focus(0) fails, so the result is
// false in both cases.
bool SimPlatform::ActivateApplication(const QString& title) {
    SimWindows& windows = Desktop.WindowTable();
    return windows.Focus(windows.FindByTitle(title));
}

// Negative durations count as zero. Milliseconds are widened to 64 bits before being multiplied
// into microseconds, so large values cannot overflow int; for example, 1500 ms becomes 1500000 µs.
void SimPlatform::Sleep(int milliseconds) {
    Desktop.Clock().Advance(std::int64_t{std::max(milliseconds, 0)} * 1000);
}

// Charging each pass lets a loop that only yields still move time forward and so reach its
// deadlines.
void SimPlatform::ProcessEvents() {
    Desktop.Clock().Advance(EventPassMicros);
    HandleQtEvents();
}

void SimPlatform::WaitForEvents(int milliseconds) {
    // The bound is at least one event pass; for example, 0 ms gives 50 µs and 10 ms gives 10000
    // µs, so even a zero or negative timeout advances the clock.
    Desktop.Clock().AdvanceToNextAction(std::max(std::int64_t{milliseconds} * 1000, EventPassMicros));
    HandleQtEvents();
}

double SimPlatform::Timer() {
    return Desktop.Clock().TimeOfDay();
}

double SimPlatform::MonotonicSeconds() {
    return Desktop.Clock().ElapsedSeconds();
}

int SimPlatform::ScreenWidthTwips() {
    return Desktop.Screen().WidthTwips();
}

int SimPlatform::ScreenHeightTwips() {
    return Desktop.Screen().HeightTwips();
}

int SimPlatform::TwipsPerPixelX() {
    return Desktop.Screen().TwipsPerPixel;
}

// Both axes use the screen's single TwipsPerPixel, so pixels are square.
int SimPlatform::TwipsPerPixelY() {
    return Desktop.Screen().TwipsPerPixel;
}

QRect SimPlatform::WorkAreaTwips() {
    return Desktop.Screen().WorkAreaTwips();
}

QString SimPlatform::GetClipboardText() {
    const SimClipboard& clipboard = Desktop.Clipboard();
    // A failing clipboard reads as empty text, the same as an empty clipboard.
    return clipboard.Failing() ? QString() : clipboard.Text();
}

bool SimPlatform::ClearClipboard() {
    SimClipboard& clipboard = Desktop.Clipboard();
    if (clipboard.Failing()) {
        return false;
    }
    clipboard.Clear();
    return true;
}

bool SimPlatform::SetClipboardText(const QString& text) {
    SimClipboard& clipboard = Desktop.Clipboard();
    if (clipboard.Failing()) {
        return false;
    }
    clipboard.SetText(text);
    return true;
}

QByteArray SimPlatform::GetClipboardData(const QString& mimeType) {
    const SimClipboard& clipboard = Desktop.Clipboard();
    return clipboard.Failing() ? QByteArray() : clipboard.Data(mimeType);
}

ClipboardSnapshot SimPlatform::SaveClipboard() {
    const SimClipboard& clipboard = Desktop.Clipboard();
    // When the clipboard is failing, the snapshot is default-constructed.
    return clipboard.Failing() ? ClipboardSnapshot() : clipboard.Content();
}

bool SimPlatform::RestoreClipboard(const ClipboardSnapshot& snapshot) {
    SimClipboard& clipboard = Desktop.Clipboard();
    if (clipboard.Failing()) {
        return false;
    }
    clipboard.SetContent(snapshot);
    return true;
}

bool SimPlatform::SetClipboardImage(const QByteArray& png) {
    SimClipboard& clipboard = Desktop.Clipboard();
    // The bytes must decode as a PNG image. Data that does not decode is rejected and the
    // clipboard is left as it was.
    if (clipboard.Failing() || QImage::fromData(png, "PNG").isNull()) {
        return false;
    }
    // The new content is a snapshot whose only entry is the PNG under ImageFormat.
    clipboard.SetContent(ClipboardSnapshot{{{ImageFormat, png}}});
    return true;
}

QByteArray SimPlatform::CaptureWindowImage(WindowHandle window) {
    return Desktop.TakeImage(window);
}

MsgAnswer SimPlatform::MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title,
                              bool systemModal) {
    return Desktop.Questions().AskMessageBox(prompt, buttons, icon, title, systemModal);
}

std::optional<QString> SimPlatform::InputBox(const QString& prompt, const QString& title,
                                             const QString& defaultText) {
    return Desktop.Questions().AskInputBox(prompt, title, defaultText);
}

QString SimPlatform::GetOpenFileName(const FileDialogRequest& request) {
    // The kind chooses which scripted queue answers. An empty string means the dialog was
    // cancelled.
    return Desktop.Questions().AskFile(QuestionKind::OpenFile, request);
}

QString SimPlatform::GetSaveFileName(const FileDialogRequest& request) {
    return Desktop.Questions().AskFile(QuestionKind::SaveFile, request);
}

void SimPlatform::Beep() {
    Desktop.Questions().Beep();
}

bool SimPlatform::StartProgram(const QString& program, const QStringList& arguments) {
    SimPrograms& programs = Desktop.Programs();
    // An empty program name, or one the programs table marks as missing, fails. The attempt is
    // recorded either way, with the help-file flag false.
    const bool started = !program.isEmpty() && !programs.IsMissing(program);
    programs.Record({program, arguments, false, started});
    const QString title = programs.WindowTitleOf(program);
    // On success, if a window title is set for the program, a new application window with that
    // title is added and focused.
    if (started && !title.isEmpty()) {
        Desktop.FocusWindow(Desktop.AddApplication(title));
    }
    return started;
}

bool SimPlatform::OpenHelpFile(const QString& path) {
    SimPrograms& programs = Desktop.Programs();
    // A help file must not be marked missing and must also exist on the real filesystem. The
    // attempt is logged with no arguments and the help-file flag true.
    const bool opened = !programs.IsMissing(path) && QFileInfo::exists(path);
    programs.Record({path, {}, true, opened});
    return opened;
}

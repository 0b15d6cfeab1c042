#pragma once

#include "platform/sim/SimClipboard.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimKeyboard.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sim/SimPointer.h"
#include "platform/sim/SimPrograms.h"
#include "platform/sim/SimQuestions.h"
#include "platform/sim/SimScreen.h"
#include "platform/sim/SimWindows.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

// The simulated desktop, as a test controls it. It owns the whole desktop's state and the
// Platform the program is given; its own methods act as the user (keys, clicks, focus) and read
// what the program did. Only tests include this header.
class SimDesktop {
public:
    // Receives the keys that arrive while one of the program's own windows has the focus.
    using OwnWindowKeyHandler = std::function<void(QWidget& window, const SimKeyEvent& event)>;

    SimDesktop() = default;
    SimDesktop(const SimDesktop&) = delete;
    SimDesktop& operator=(const SimDesktop&) = delete;

    // The program's view of this desktop.
    ::Platform& Platform() { return ProgramView; }

    // --- Windows ---------------------------------------------------------------------------------
    // A new target application (a plain text editor) in a window covering the whole screen, or the
    // rectangle given. It does not take the focus; FocusWindow gives it.
    WindowHandle AddApplication(const QString& title);
    WindowHandle AddApplication(const QString& title, const QRect& rect);
    // The application in a window; throws std::invalid_argument for a window that is not an open
    // application's.
    SimApplication& Application(WindowHandle window);
    // The application that has the focus; nullptr when the focus is elsewhere.
    SimApplication* ForegroundApplication();
    WindowHandle Foreground() const { return WindowList.Foreground(); }
    // The user brings a window to the front (a click on its task-bar button, Alt + Tab): it gets the
    // focus. False when it is not open.
    bool FocusWindow(WindowHandle window);
    void CloseWindow(WindowHandle window) { WindowList.Close(window); }
    std::vector<WindowHandle> Windows() const { return WindowList.OpenWindows(); }
    // "" for windows that are not open.
    QString TitleOf(WindowHandle window) const;
    bool IsTopmost(WindowHandle window) const;
    bool IsOwnWindow(WindowHandle window) const;
    // The application a window belongs to (an application window: its title as class and, in lower
    // case with "-" for spaces, as instance and executable); empty names for other windows.
    ApplicationIdentity ApplicationOf(WindowHandle window) const;
    void SetApplicationOf(WindowHandle window, const ApplicationIdentity& application);
    // The first open window whose title begins with `title`; 0 when none.
    WindowHandle FindWindow(const QString& title) const { return WindowList.FindByTitle(title); }
    void SetWindowRect(WindowHandle window, const QRect& rect);
    // The seam for keys typed into the program's own windows; without a handler they go nowhere.
    void SetOwnWindowKeyHandler(OwnWindowKeyHandler handler) { OwnWindowKeys = std::move(handler); }
    // Where the application in front tells its caret is, in screen pixels (nullopt: it does not tell).
    void SetCaretRectangle(std::optional<QRect> rect) { Caret = rect; }
    std::optional<QRect> CaretRectangle() const { return Caret; }

    // --- Keys, as the user types them ---------------------------------------------------------
    void Press(int virtualKey) { DeliverKey(virtualKey, false, false); }
    void Release(int virtualKey) { DeliverKey(virtualKey, true, false); }
    void Tap(int virtualKey);
    // Presses the keys in order and releases them in reverse: Chord({Vk::Control, Vk::C}).
    void Chord(std::initializer_list<int> keys);
    // Types a character with the US layout's key, holding Shift (and Ctrl) where it needs them;
    // "\n" and "\r" tap Enter. False (nothing typed) for a character the layout lacks.
    bool TypeChar(QChar character);
    // Types each character; false when some character was skipped.
    bool TypeText(const QString& text);
    // The key table, read without asking (no "pressed" bit is cleared).
    bool IsDown(int virtualKey) const { return KeyTable.IsDown(virtualKey); }
    bool CapsLockOn() const { return KeyTable.CapsLockOn(); }
    // Every key event on the desktop, the user's and the program's, in order.
    const std::vector<SimKeyEvent>& KeyLog() const { return Keys; }
    // Empties the key and pointer logs of the desktop and its applications: a long run keeps only
    // what the program keeps.
    void ForgetLogs();

    // --- Pointer, as the user moves it ----------------------------------------------------------
    void MovePointer(const QPoint& position) { Mouse.MoveTo(position, ScreenSize); }
    void MouseButton(MouseAction action) { DeliverMouse(action, false); }
    // Moves the pointer there and clicks the left button.
    void Click(const QPoint& position);
    QPoint Pointer() const { return Mouse.Position(); }
    const std::vector<SimMouseEvent>& MouseLog() const { return Mouse.Log(); }
    SimScreen& Screen() { return ScreenSize; }

    // --- The other parts of the desktop ---------------------------------------------------------
    SimClipboard& Clipboard() { return ClipboardContent; }
    SimQuestions& Questions() { return QuestionScript; }
    SimPrograms& Programs() { return ProgramList; }
    SimClock& Clock() { return VirtualClock; }

    // --- Screen images ----------------------------------------------------------------------------
    // The PNG image a capture of the window gives (window 0: the whole screen); without one a capture
    // fails.
    void SetWindowImage(WindowHandle window, const QByteArray& png) { Images[window] = png; }
    // A capture the program took: of which window, and the titles of its own windows shown then.
    struct Capture {
        WindowHandle Window = 0;
        QStringList OwnWindowsShown;
    };
    const std::vector<Capture>& Captures() const { return CaptureLog; }
    // Used by SimPlatform: the image of an open window (or the screen), logged; empty when none.
    QByteArray TakeImage(WindowHandle window);

    // --- Used by SimPlatform ---------------------------------------------------------------------
    void DeliverKey(int virtualKey, bool keyUp, bool synthetic);
    void DeliverMouse(MouseAction action, bool synthetic);
    SimKeyboard& Keyboard() { return KeyTable; }
    SimWindows& WindowTable() { return WindowList; }

private:
    SimKeyboard KeyTable;
    SimWindows WindowList;
    SimClipboard ClipboardContent;
    SimPointer Mouse;
    SimScreen ScreenSize;
    SimQuestions QuestionScript;
    SimPrograms ProgramList;
    SimClock VirtualClock;
    std::vector<SimKeyEvent> Keys;
    std::map<WindowHandle, QByteArray> Images;
    std::vector<Capture> CaptureLog;
    OwnWindowKeyHandler OwnWindowKeys;
    std::optional<QRect> Caret;
    SimPlatform ProgramView{*this};
};

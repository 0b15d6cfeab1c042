#pragma once

#include "platform/VirtualKeys.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

// A window of the desktop: an X window id on the real desktop, a small number on the simulated one.
// 0 means no window.
using WindowHandle = std::uint64_t;

// Synthetic pointer buttons, as mouse_event takes them.
enum class MouseAction { LeftDown, LeftUp, RightDown, RightUp, MiddleDown, MiddleUp };

// The key code under which the key table keeps a pointer button.
inline constexpr int ButtonKeyOf(MouseAction action) {
    switch (action) {
    case MouseAction::LeftDown:
    case MouseAction::LeftUp:
        return Vk::LeftButton;
    case MouseAction::RightDown:
    case MouseAction::RightUp:
        return Vk::RightButton;
    case MouseAction::MiddleDown:
    case MouseAction::MiddleUp:
        return Vk::MiddleButton;
    }
    return 0;
}

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// Everything the clipboard held: each format (a MIME type) with its bytes, in the order offered.
// An empty list is an empty clipboard.
struct ClipboardSnapshot {
    std::vector<std::pair<QString, QByteArray>> Formats;
    bool IsEmpty() const { return Formats.empty(); }
};

// The names by which the desktop knows an application: its window's class (WM_CLASS: the instance and
// the class name), the name of its executable, and a name to show the user (the class name).
struct ApplicationIdentity {
    QString InstanceName;
    QString ClassName;
    QString Executable;
    QString DisplayName;
    bool IsKnown() const { return !InstanceName.isEmpty() || !ClassName.isEmpty() || !Executable.isEmpty(); }
    bool operator==(const ApplicationIdentity&) const = default;
};

// What an open or save dialog shows. Filters are Qt name filters ("Custom lists (*.clt)").
struct FileDialogRequest {
    QString Title;
    QStringList Filters;
    QString InitialFolder;
    QString ProposedName; // save dialogs: the name filled in
};

// The operations through which the program reaches the desktop and the other applications. The
// logic sees only this interface; `x11` is the real desktop, `sim` the simulated one of the tests.
// Nothing here throws: every operation says below what it gives when the desktop refuses.
class Platform {
public:
    virtual ~Platform() = default;

    // --- Keyboard ------------------------------------------------------------------------------
    // Bit 15 (value & 0x8000, the result is negative) while the key is down now; bit 0 when it was
    // pressed by the user since this key was last asked about. Asking clears bit 0. Generic Shift,
    // Ctrl and Alt (16, 17, 18) read the left and the right key together. Unknown keys read 0.
    // Presses the user makes faster than the program asks come one at a time, in the order made:
    // a press is shown only once the one before it was asked about or the program has yielded
    // (ProcessEvents, Sleep, WaitForEvents) a few times since.
    virtual short GetAsyncKeyState(int virtualKey) = 0;
    // For Vk::Capital: 1 when Caps Lock is on, -127 when it is on and its key is down, -128 when off
    // and down, 0 when off. Other keys: bit 15 while down, bit 0 toggled state where the key has one.
    virtual short GetKeyState(int virtualKey) = 0;
    // One synthetic press (keyUp false) or release of a key in the foreground application. The key
    // table shows it down and up before the next key-state question is answered, but never as
    // pressed: the program's own keys are not taken for the user's, and no user key is lost to them.
    virtual void keybd_event(int virtualKey, bool keyUp) = 0;
    // The key and shift state (ShiftState bits above the low byte) that type a character on the active
    // keyboard layout; -1 when no key of the layout types it.
    virtual short VkKeyScanA(QChar character) = 0;

    // --- Pointer -------------------------------------------------------------------------------
    // One synthetic button press or release at the pointer's position (shown down and up like the
    // program's own keys, never as pressed).
    virtual void mouse_event(MouseAction action) = 0;
    // Moves the pointer to a screen position in pixels; false when refused.
    virtual bool SetCursorPos(int x, int y) = 0;
    // The pointer's position in screen pixels; (0, 0) when it cannot be read.
    virtual QPoint GetCursorPos() = 0;
    // How many times so far the caret may have moved by other means than keys: the user pressed a
    // pointer button (the program's own presses do not count), or another window came to the front
    // (not one SetForegroundWindow brought: the caret there stands where it stood). Counted in order
    // with the keys, when the next key or click is shown to the key states.
    virtual int CaretJumps() = 0;
    // Where the text caret of the application in front stands, in screen pixels; nullopt where the
    // application or the desktop does not tell.
    virtual std::optional<QRect> CaretRectangle() { return std::nullopt; }
    // True while the focus of the desktop is in a password field of another application; the
    // program's own windows never change it. False where the desktop does not tell (no
    // accessibility bus). With a key waiting it may wait: up to 150 ms after a Tab for the
    // application to tell where its focus went, and up to a second for the answer about a field
    // that has just gained the focus; a key still without an answer counts as typed into a
    // password field.
    virtual bool SecretFieldFocused() { return false; }

    // --- Windows -------------------------------------------------------------------------------
    // The window that has the focus; 0 when none or unknown.
    virtual WindowHandle GetForegroundWindow() = 0;
    // Brings a window to the front and gives it the focus; false when the desktop refused or the
    // window is gone.
    virtual bool SetForegroundWindow(WindowHandle window) = 0;
    // Keeps one of the program's own windows above all others; showing it never takes the focus
    // from the application the user works in.
    virtual void SetWindowTopmost(QWidget& window) = 0;
    // The handle by which GetForegroundWindow names one of the program's own windows; 0 when the
    // window has none yet.
    virtual WindowHandle HandleOfWindow(QWidget& window) = 0;
    // True when the window is one of the program's own (the main window, a dialog, a message box, any
    // window this process shows); false for other applications' windows and where it cannot be told.
    virtual bool IsOwnWindow(WindowHandle /*window*/) { return false; }
    // The application a window belongs to; every name empty where the window is gone or the desktop
    // does not tell.
    virtual ApplicationIdentity ApplicationOfWindow(WindowHandle /*window*/) { return {}; }
    // Brings to the front the application whose main window title is `title` (a title that begins
    // with it counts too); false when no such window is found.
    virtual bool ActivateApplication(const QString& title) = 0;

    // --- Time ----------------------------------------------------------------------------------
    // A pause of at least `milliseconds`; window events are not handled meanwhile.
    virtual void Sleep(int milliseconds) = 0;
    // Handles the window events waiting now (clicks and menus of the program's own windows).
    virtual void ProcessEvents() = 0;
    // Handles window events, waiting until one arrives, a key event arrives, or `milliseconds`
    // have passed: the idle main loop's way of not burning the processor. `UntilAnEvent` waits with
    // no time limit; only where every change of the keys wakes the wait (KeysComeAsEvents).
    virtual void WaitForEvents(int milliseconds) = 0;
    static constexpr int UntilAnEvent = -1;
    // True where every key the user presses or releases wakes WaitForEvents; false where the keys
    // are read by looking, so that a wait must end by itself now and then to look again.
    virtual bool KeysComeAsEvents() const { return false; }
    // Seconds since local midnight, with fractions (jumps back at midnight).
    virtual double Timer() = 0;
    // Seconds from an arbitrary start, never going back.
    virtual double MonotonicSeconds() = 0;

    // --- Screen --------------------------------------------------------------------------------
    // Screen size in twips (1440 a logical inch) and twips per pixel at the screen's own DPI.
    virtual int ScreenWidthTwips() = 0;
    virtual int ScreenHeightTwips() = 0;
    virtual int TwipsPerPixelX() = 0;
    virtual int TwipsPerPixelY() = 0;
    // The part of the screen the desktop's panels leave to windows, in twips; the whole screen where
    // the desktop does not tell.
    virtual QRect WorkAreaTwips() { return {0, 0, ScreenWidthTwips(), ScreenHeightTwips()}; }

    // --- Clipboard (the desktop's CLIPBOARD selection) -----------------------------------------
    // Its text; "" when it holds none or cannot be read.
    virtual QString GetClipboardText() = 0;
    // Empties it; false when refused.
    virtual bool ClearClipboard() = 0;
    // Makes the text its whole content; false when refused.
    virtual bool SetClipboardText(const QString& text) = 0;
    // The bytes of one format (a MIME type) it holds; empty when it lacks the format or cannot be read.
    virtual QByteArray GetClipboardData(const QString& mimeType) = 0;
    // Every format it holds now; empty when it holds nothing or cannot be read.
    virtual ClipboardSnapshot SaveClipboard() = 0;
    // Puts back what SaveClipboard gave (an empty snapshot empties it); false when refused.
    virtual bool RestoreClipboard(const ClipboardSnapshot& snapshot) = 0;
    // Makes an image (PNG bytes) its whole content, offered in the image formats applications paste;
    // false when refused or when the bytes are no image.
    virtual bool SetClipboardImage(const QByteArray& png) = 0;

    // --- Screen images -------------------------------------------------------------------------
    // The PNG image of a window as it shows on the screen now, frame left out (window 0: the whole
    // screen); empty when the window is gone or not shown, or the desktop refused.
    virtual QByteArray CaptureWindowImage(WindowHandle window) = 0;

    // --- Questions -----------------------------------------------------------------------------
    // A modal message box; the button chosen (closing the box answers Cancel, or No where there is
    // no Cancel, or Ok). Every box stays above the other windows; systemModal also blocks every window
    // of the program until it is answered.
    virtual MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title,
                             bool systemModal = false) = 0;
    // A one-line text prompt; nullopt when cancelled.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText = {}) = 0;
    // File dialogs; the full path chosen, or "" when cancelled.
    virtual QString GetOpenFileName(const FileDialogRequest& request) = 0;
    virtual QString GetSaveFileName(const FileDialogRequest& request) = 0;
    // The desktop's warning sound.
    virtual void Beep() = 0;

    // --- Programs ------------------------------------------------------------------------------
    // Starts a program with its arguments, never through a shell; false when it cannot be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments = {}) = 0;
    // Opens a help file (or any document) in the desktop's viewer for it; false when refused.
    virtual bool OpenHelpFile(const QString& path) = 0;
};

#pragma once

// The real desktop: an X11 session reached through Xlib (keys, pointer, windows) and Qt (clipboard,
// questions). Made after the QApplication exists, on Qt's xcb platform.

#include "platform/Platform.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace x11 {
struct GlobalKey;
}

class X11Platform final : public Platform {
public:
    // The backend for the X display Qt uses; empty, with the reason in failureReason, when Qt does not
    // run on xcb, the display cannot be opened, or it lacks the XTEST or XKEYBOARD extension. Without
    // XInput2 the key table falls back to keymap snapshots taken at each question.
    static std::unique_ptr<X11Platform> Create(QString& failureReason);
    // True when the X display named by $DISPLAY accepts a connection; call before Qt starts, which
    // aborts the process when it cannot connect.
    static bool DisplayReachable();
    ~X11Platform() override;

    // Makes everything the server has handled so far (other clients' input included) visible to the
    // next key-state question.
    void SyncWithServer();
    // Grabs the program's global keys (see GlobalKeyGrabs), letting go of those grabbed before; gives the
    // names of those another program holds.
    QStringList GrabGlobalKeys(const std::vector<x11::GlobalKey>& keys);
    // False when the key table is fed by keymap snapshots instead of XInput2 raw events.
    bool KeysComeAsEvents() const override;

    short GetAsyncKeyState(int virtualKey) override;
    short GetKeyState(int virtualKey) override;
    void keybd_event(int virtualKey, bool keyUp) override;
    short VkKeyScanA(QChar character) override;

    void mouse_event(MouseAction action) override;
    bool SetCursorPos(int x, int y) override;
    QPoint GetCursorPos() override;
    int CaretJumps() override;
    // Not known yet on this desktop: no application is asked where its caret is.
    std::optional<QRect> CaretRectangle() override { return std::nullopt; }
    bool SecretFieldFocused() override;

    WindowHandle GetForegroundWindow() override;
    bool SetForegroundWindow(WindowHandle window) override;
    void SetWindowTopmost(QWidget& window) override;
    WindowHandle HandleOfWindow(QWidget& window) override;
    bool IsOwnWindow(WindowHandle window) override;
    ApplicationIdentity ApplicationOfWindow(WindowHandle window) override;
    bool ActivateApplication(const QString& title) override;

    void Sleep(int milliseconds) override;
    void ProcessEvents() override;
    void WaitForEvents(int milliseconds) override;
    double Timer() override;
    double MonotonicSeconds() override;

    int ScreenWidthTwips() override;
    int ScreenHeightTwips() override;
    int TwipsPerPixelX() override;
    int TwipsPerPixelY() override;
    QRect WorkAreaTwips() override;

    QString GetClipboardText() override;
    bool ClearClipboard() override;
    bool SetClipboardText(const QString& text) override;
    QByteArray GetClipboardData(const QString& mimeType) override;
    ClipboardSnapshot SaveClipboard() override;
    bool RestoreClipboard(const ClipboardSnapshot& snapshot) override;
    bool SetClipboardImage(const QByteArray& png) override;
    QByteArray CaptureWindowImage(WindowHandle window) override;

    MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title,
                     bool systemModal = false) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText = {}) override;
    QString GetOpenFileName(const FileDialogRequest& request) override;
    QString GetSaveFileName(const FileDialogRequest& request) override;
    void Beep() override;

    bool StartProgram(const QString& program, const QStringList& arguments = {}) override;
    bool OpenHelpFile(const QString& path) override;

private:
    struct Parts;
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    // Only Create can make one (the key is private).
    X11Platform(ConstructionKey, std::unique_ptr<Parts> parts);

private:
    void WaitForServerEvents(int milliseconds);
    // Sends a run of synthetic input and releases its server grab: every operation that may wait
    // for another client (Qt's own connection, the window manager, a clipboard owner) or for time
    // calls it first, so the grab never outlasts the run of keys it keeps together.
    void EndInputRun();

    std::unique_ptr<Parts> parts_;
};

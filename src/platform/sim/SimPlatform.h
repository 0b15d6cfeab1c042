/*
 * Declares SimPlatform, the Platform implementation backed entirely by a SimDesktop. It stores
 * only a reference to the desktop, so all simulated state lives there and the desktop must outlive
 * this object. The overrides fall into groups: keyboard; pointer, caret and secret-field checks;
 * windows; time; screen metrics; clipboard; modal questions; and starting programs.
 */
#pragma once

#include "platform/Platform.h"

class SimDesktop;

// The program's view of the simulated desktop: every platform operation acts on the SimDesktop
// that owns this object.
class SimPlatform final : public Platform {
public:
    // The desktop is held by reference, not copied, so several views can act on the same desktop.
    explicit SimPlatform(SimDesktop& desktop) : Desktop(desktop) {}

    short GetAsyncKeyState(int virtualKey) override;
    short GetKeyState(int virtualKey) override;
    void keybd_event(int virtualKey, bool keyUp) override;
    short VkKeyScanA(QChar character) override;

    void mouse_event(MouseAction action) override;
    bool SetCursorPos(int x, int y) override;
    QPoint GetCursorPos() override;
    int CaretJumps() override;
    std::optional<QRect> CaretRectangle() override;
    bool SecretFieldFocused() override;

    WindowHandle GetForegroundWindow() override;
    bool SetForegroundWindow(WindowHandle window) override;
    void SetWindowTopmost(QWidget& window) override;
    WindowHandle HandleOfWindow(QWidget& window) override;
    bool IsOwnWindow(WindowHandle window) override;
    ApplicationIdentity ApplicationOfWindow(WindowHandle window) override;
    bool ActivateApplication(const QString& title) override;

    // The time calls run on the desktop's virtual clock; none of them waits in real time.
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

    // Both defaults here match their use in the implementation: a message box that is not
    // system-modal, and an input box with empty default text.
    MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title,
                     bool systemModal = false) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText = {}) override;
    QString GetOpenFileName(const FileDialogRequest& request) override;
    QString GetSaveFileName(const FileDialogRequest& request) override;
    void Beep() override;

    // With no arguments given, the start is logged with an empty argument list.
    bool StartProgram(const QString& program, const QStringList& arguments = {}) override;
    bool OpenHelpFile(const QString& path) override;

private:
    // A reference member makes the class non-assignable, and it cannot be re-pointed at another
    // desktop.
    SimDesktop& Desktop;
};

#pragma once

#include <QIcon>
#include <QObject>

#include <functional>
#include <memory>

class Autostart;
class Platform;
class QAction;
class QMenu;
class QSystemTrayIcon;

// What the tray icon reaches: the expander's state it shows, the program's actions its menu starts,
// and the autostart switch it carries.
struct TrayIconContext {
    // The expander acts now (the F9 state): the icon shows a pause mark while it does not.
    const bool& ExpanderRunning;
    std::function<bool()> MainWindowShown;
    std::function<void(bool show)> ShowMainWindow;
    // Pauses a running expander, resumes a paused one.
    std::function<void()> PauseOrResume;
    std::function<void()> ShowClipMenu;
    // Closes the program as closing its main window does.
    std::function<void()> Quit;
    Autostart& StartWithDesktop;
    Platform& Desktop;
};

// The program's icon in the desktop's system tray. Its menu shows or hides the main window, pauses
// and resumes the expander, opens the clip menu, switches "Start with the Desktop" and quits; a click
// on the icon shows or hides the main window. Where the desktop has no tray the icon stays unseen
// and the program works on without it; a tray started later shows it.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(TrayIconContext context);
    ~TrayIcon() override;

    // Shows the icon (in the tray there is, or the one that comes).
    void Show();
    // The expander's state changed: the icon and the pause item follow it.
    void ExpanderStateChanged();

    // The menu's item captions, the names a user (and a screen reader) reads, with their access keys.
    static const QString ShowItem;
    static const QString HideItem;
    static const QString PauseItem;
    static const QString ResumeItem;
    static const QString ClipMenuItem;
    static const QString AutostartItem;
    static const QString QuitItem;

    QMenu& Menu() { return *menu_; }
    // The menu's items as they are now, after UpdateMenu().
    QAction& ShowHideAction() { return *showHide_; }
    QAction& PauseAction() { return *pause_; }
    QAction& AutostartAction() { return *autostart_; }
    QAction& ClipMenuAction() { return *clipMenu_; }
    QAction& QuitAction() { return *quit_; }
    // Captions and checks from the program's state, as each time the menu opens.
    void UpdateMenu();
    // Switches the start with the desktop on or off (a failure is told); what the switch's item in
    // the tray menu does, and the Hold menu's too.
    void ToggleStartWithDesktop();
    // The tool tip the icon shows now.
    QString ToolTip() const;

private:
    void BuildMenu();
    void ShowHide_Triggered();
    void Pause_Triggered();
    void UpdateIcon();

    TrayIconContext context_;
    QIcon runningIcon_;
    QIcon pausedIcon_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    QAction* showHide_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* clipMenu_ = nullptr;
    QAction* autostart_ = nullptr;
    QAction* quit_ = nullptr;
    bool shownRunning_ = false;
};

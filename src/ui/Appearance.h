#pragma once

#include "ui/WindowPlacement.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class MainWindowEvents;
class Platform;
class ProgramFolder;
class TargetWindowTracker;
class frmColor;
class frmPFDisp;
class frmTip;
class frmZarozuv;
enum class ColourTarget;
struct Settings;

// The main window's appearance and the help around it: the colour window and the default colours, the
// font size, the remembered, default and start-up rectangles, the controls' layout on resize, the tip
// of the day, the introduction, the manual and the About box.
class Appearance : public QObject {
public:
    struct Context {
        Platform& Desktop;
        ProgramFolder& Folder;
        frmZarozuv& MainWindow;
        frmPFDisp& Panel;
        Settings& Setting;
        bool& SettingsChanged;
        const bool& ExpanderRunning;
        TargetWindowTracker& Target;
        QString WindowTitle;
        // Where the shipped program files are: the manual, when the folder lacks it.
        QString ShippedFolder;
        // The pick lists' part, empty until they are built: the colour of their two columns; showing
        // them beside the main window (true) or hiding them; their width in twips; whether the Pick
        // List or Symbols list mode stands in for the main window.
        std::function<void(int colourNumber)> SetPickColour = {};
        std::function<void(bool shown)> ShowPickList = {};
        std::function<int()> PickListWidthTwips = {};
        std::function<bool()> PickListModeActive = {};
        // The editor's short-form and expansion boxes follow the main window's font size.
        std::function<void(int points)> SetEditorFontSize = {};
    };

    explicit Appearance(Context context);
    ~Appearance() override;

    // Puts every handler below on the main window's events.
    void RegisterHandlers(MainWindowEvents& events);

    // Start-up: the remembered rectangle applied (the default one placed in the work area, any kept
    // wholly on the screen) and copied as the start-up rectangle; the display panel, never placed by the
    // user, beside the main window.
    void PlaceWindowsAtStart();
    // Start-up, once the main window is shown: its frame, known only now, kept on the screen.
    void MainWindowShown() { KeepMainWindowOnScreen(); }
    // Start-up, and the expander switch: the introduction at the end of the display box.
    void AppendIntroduction();
    // Start-up: the tip of the day, when it is switched on.
    void ShowTipAtStart();
    // Closing: the window's rectangle, when the user moved or sized it, becomes the remembered one.
    void RememberRectangleAtExit();
    // Closing: the colour and tip windows close with the main window.
    void CloseWindows();

    void mnuAdjustColor_Click();
    void mnuDefCol_Click();
    void mnuDefPickColor_Click();
    void mnuDefDispColor_Click();
    void SetFontSize(int points);
    void mnuReturnDefPos_Click();
    void mnuReturnStartup_Click();
    void mnuHowToUse_Click();
    // Opens the manual with the desktop's viewer, leaving every window of the program as it is.
    void OpenHelp();
    void mnuAboutDezidez_Click();
    void cmdIntro_Click();
    void Form_Resize();
    void ShowTip();

    frmColor& ColourWindow() { return *colour_; }
    frmTip& TipWindow() { return *tip_; }
    const WindowRect& StartRectangle() const { return start_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyRememberedRectangle();
    void SetRemembered(const WindowRect& rect);
    WindowRect Remembered() const;
    void MarkSettingsChanged();
    void ColourTargetChosen(ColourTarget target);
    void ApplyColour(ColourTarget target, int colourNumber);
    void ColourWindowClosed();
    void KeepMainWindowOnScreen();
    void PlacePanelBesideMainWindow();
    QString HelpFilePath() const;

    Context c_;
    std::unique_ptr<frmColor> colour_;
    std::unique_ptr<frmTip> tip_;
    WindowRect start_;
    // The colours now on the three surfaces: main window, pick list, display panel.
    int surfaceColours_[3] = {};
    bool panelShownBeforeColours_ = false;
    // Until the desktop has framed the main window, it is moved back wholly onto the work area.
    bool keepingOnScreen_ = false;
};

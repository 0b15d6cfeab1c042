#pragma once

#include <functional>
#include <utility>

class MainWindowEvents;
class Platform;
class frmPFDisp;
class frmZarozuv;
struct Settings;

// What the Hold menu's switches reach: the settings and program-wide flags they change, the windows
// they lay out, and the program's actions they start. The actions a switch needs from subsystems
// that may be missing may be left empty; they are then skipped.
struct HoldSwitchContext {
    Settings& Setting;
    bool& ExpanderRunning;
    bool& SettingsChanged;
    bool& PickList5Password;
    frmZarozuv& MainWindow;
    frmPFDisp& Panel;
    Platform& Desktop;
    // Asks for the owner's access code; true when it was typed.
    std::function<bool()> AskAccessCode;
    // Writes the database, with the settings line rebuilt when the argument is set.
    std::function<bool(bool rebuildSettings)> SaveDatabase;
    // Forgets the keys pressed since they were last asked about.
    std::function<void()> ClearKeyMemory;
    // The "Intr" button's action.
    std::function<void()> IntroductionAction;
    // Appends the introduction to the main display box.
    std::function<void()> AppendIntroduction;
    std::function<void()> HidePickList;
    // Lays the main window out again with the Calc Sheet row's height allowance (twips).
    std::function<void(int allowanceTwips)> LayOutMainWindow;
};

// The handlers of the Hold menu's switches: the simple switches, the expansion display modes, the
// expander switch and the two switches behind the access code.
class HoldSwitches {
public:
    explicit HoldSwitches(HoldSwitchContext context) : context_(std::move(context)) {}

    // The Calc Sheet row's height allowance while it is shown.
    static constexpr int CalcRowAllowance = 285;

    // Puts every handler below on the main window's events under its event name.
    void RegisterHandlers(MainWindowEvents& events);

    void mnuLookAheadOffOn_Click();
    void mnuAutoCaps_Click();
    void mnuAllLowerCase_Click();
    void mnuStartMin_Click();
    void mnuTipOfDay_Click();
    void mnuAltClip_Click();
    void DisplayInPlaceItem_Click();
    void UseDisplayPanelItem_Click();
    void NoExpansionDisplayItem_Click();
    void PanelAlwaysVisibleItem_Click();
    void mnuExpandOffOn_Click();
    void mnuProtect_Click();
    void mnuPWReq5_Click();

private:
    // A change of the user's settings is offered for saving, unless the command line placed the window.
    void MarkSettingsChanged();
    void ToggleLock(bool& lock);
    static void Run(const std::function<void()>& action);

    HoldSwitchContext context_;
};

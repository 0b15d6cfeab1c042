/*
 * Handlers for the Hold menu's switches, each flipping a setting or program-wide flag reached
 * through the context it was built with. RegisterHandlers binds every handler to its main-window
 * event, and a click then runs the handler with no argument. The display-mode handlers each turn
 * their own mode on with the other off, or both off, so none of them leaves both modes set; they
 * show or hide the panel to match. The two lock switches flip only after the access code is given,
 * then save the database. Optional actions left empty in the context are skipped through Run.
 */
#include "core/HoldSwitches.h"

#include "platform/Platform.h"
#include "settings/Settings.h"
#include "shortforms/AccessCode.h"
#include "ui/ArrangeMainWindow.h"
#include "ui/MainWindowEvents.h"
#include "ui/frmPFDisp.h"
#include "ui/frmZarozuv.h"

#include <utility>

namespace {
const QString WindowTitle = QStringLiteral("Zadeduza");
} // namespace

void HoldSwitches::RegisterHandlers(MainWindowEvents& events) {
    using E = MainWindowEvent;
    // Each event paired with the member function that serves it; the loop below registers them all
    // the same way.
    const std::pair<MainWindowEvent, void (HoldSwitches::*)()> handlers[] = {
        {E::mnuLookAheadOffOn_Click, &HoldSwitches::mnuLookAheadOffOn_Click},
        {E::mnuAutoCaps_Click, &HoldSwitches::mnuAutoCaps_Click},
        {E::mnuAllLowerCase_Click, &HoldSwitches::mnuAllLowerCase_Click},
        {E::mnuStartMin_Click, &HoldSwitches::mnuStartMin_Click},
        {E::mnuTipOfDay_Click, &HoldSwitches::mnuTipOfDay_Click},
        {E::mnuAltClip_Click, &HoldSwitches::mnuAltClip_Click},
        {E::DisplayInPlaceItem_Click, &HoldSwitches::DisplayInPlaceItem_Click},
        {E::UseDisplayPanelItem_Click, &HoldSwitches::UseDisplayPanelItem_Click},
        {E::NoExpansionDisplayItem_Click, &HoldSwitches::NoExpansionDisplayItem_Click},
        {E::PanelAlwaysVisibleItem_Click, &HoldSwitches::PanelAlwaysVisibleItem_Click},
        {E::mnuExpandOffOn_Click, &HoldSwitches::mnuExpandOffOn_Click},
        {E::mnuProtect_Click, &HoldSwitches::mnuProtect_Click},
        {E::mnuPWReq5_Click, &HoldSwitches::mnuPWReq5_Click},
    };
    for (const auto& [event, handler] : handlers) {
        // Structured bindings cannot be captured by a C++17 lambda, so the init-capture copies the
        // member pointer; the event's int argument is ignored.
        events.Handle(event, [this, handler = handler](int) { (this->*handler)(); });
    }
}

void HoldSwitches::mnuLookAheadOffOn_Click() {
    context_.Setting.LookAhead = !context_.Setting.LookAhead;
    MarkSettingsChanged();
    Run(context_.ClearKeyMemory);
}

void HoldSwitches::mnuAutoCaps_Click() {
    context_.Setting.AutoCaps = !context_.Setting.AutoCaps;
    MarkSettingsChanged();
}

void HoldSwitches::mnuAllLowerCase_Click() {
    context_.Setting.AllLowerCase = !context_.Setting.AllLowerCase;
    MarkSettingsChanged();
}

// Sets SettingsChanged directly, so this switch counts as changed even when the command line
// placed the window, unlike those using MarkSettingsChanged.
void HoldSwitches::mnuStartMin_Click() {
    context_.Setting.StartInPickListMode = !context_.Setting.StartInPickListMode;
    context_.SettingsChanged = true;
}

void HoldSwitches::mnuTipOfDay_Click() {
    context_.Setting.ShowTipOfDay = !context_.Setting.ShowTipOfDay;
    context_.SettingsChanged = true;
}

// Not marked as changed: the question at exit compares UseCalcSheet with its value at start.
void HoldSwitches::mnuAltClip_Click() {
    Settings& setting = context_.Setting;
    setting.UseCalcSheet = !setting.UseCalcSheet;
    // The allowance is 285 twips while the Calc Sheet row is shown and 0 once it is hidden; the
    // window is then arranged for the current expander state.
    if (context_.LayOutMainWindow) {
        context_.LayOutMainWindow(setting.UseCalcSheet ? CalcRowAllowance : 0);
    }
    ArrangeMainWindow(context_.MainWindow, setting, context_.ExpanderRunning);
}

void HoldSwitches::DisplayInPlaceItem_Click() {
    Settings& setting = context_.Setting;
    // Turning in-place display on turns panel mode off and hides the panel; turning it off leaves
    // panel mode untouched.
    if (setting.DisplayInPlaceMode) {
        setting.DisplayInPlaceMode = false;
    } else {
        setting.DisplayInPlaceMode = true;
        setting.DisplayPanelMode = false;
        context_.Panel.HidePanel();
    }
    MarkSettingsChanged();
}

void HoldSwitches::UseDisplayPanelItem_Click() {
    Settings& setting = context_.Setting;
    // Turning the panel on also clears in-place mode, so both modes are never set together by
    // these handlers.
    if (setting.DisplayPanelMode) {
        setting.DisplayPanelMode = false;
        context_.Panel.HidePanel();
    } else {
        setting.DisplayPanelMode = true;
        context_.Panel.ShowPanel();
        setting.DisplayInPlaceMode = false;
    }
    MarkSettingsChanged();
}

void HoldSwitches::NoExpansionDisplayItem_Click() {
    context_.Setting.DisplayInPlaceMode = false;
    context_.Setting.DisplayPanelMode = false;
    context_.Panel.HidePanel();
    MarkSettingsChanged();
}

void HoldSwitches::PanelAlwaysVisibleItem_Click() {
    Settings& setting = context_.Setting;
    // Clearing auto-hide (always visible) shows the panel at once; setting it leaves the panel as
    // it stands.
    if (setting.PanelAutoHide) {
        setting.PanelAutoHide = false;
        context_.Panel.ShowPanel();
    } else {
        setting.PanelAutoHide = true;
    }
    context_.SettingsChanged = true;
}

void HoldSwitches::mnuExpandOffOn_Click() {
    // The running flag and the saved setting always take the same value. Example: running true
    // gives turnOn false, so the introduction action runs instead of the label clear.
    const bool turnOn = !context_.ExpanderRunning;
    context_.ExpanderRunning = turnOn;
    context_.Setting.ExpanderEnabled = turnOn;
    if (turnOn) {
        context_.Panel.SetLabel(QString());
        Run(context_.ClearKeyMemory);
    } else {
        Run(context_.IntroductionAction);
    }
    // These last steps run whichever way the switch went.
    ArrangeMainWindow(context_.MainWindow, context_.Setting, context_.ExpanderRunning);
    Run(context_.AppendIntroduction);
    Run(context_.HidePickList);
}

void HoldSwitches::mnuProtect_Click() {
    ToggleLock(context_.Setting.ProtectedMode);
}

void HoldSwitches::mnuPWReq5_Click() {
    ToggleLock(context_.PickList5Password);
}

void HoldSwitches::ToggleLock(bool& lock) {
    // The lock flips only when the callback exists and reports the code typed; with no callback
    // the wrong-code message is shown and nothing changes.
    if (context_.AskAccessCode && context_.AskAccessCode()) {
        lock = !lock;
        if (context_.SaveDatabase) {
            // The argument asks for the settings line to be rebuilt, so the flipped lock is
            // written with it.
            context_.SaveDatabase(true);
        }
        return;
    }
    context_.Desktop.MsgBox(WrongAccessCodeMessage, MsgButtons::Ok, MsgIcon::Information, WindowTitle);
}

void HoldSwitches::MarkSettingsChanged() {
    // Only ever sets the flag; nothing here clears it.
    if (!context_.Setting.PositionFromCommandLine) {
        context_.SettingsChanged = true;
    }
}

void HoldSwitches::Run(const std::function<void()>& action) {
    // An empty std::function would throw std::bad_function_call if called, so unwired actions are
    // skipped.
    if (action) {
        action();
    }
}

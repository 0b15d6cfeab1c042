#pragma once

#include "core/Program.h"

class Appearance;
class ApplicationRulesKeeper;
class ApplicationRulesWindow;
class ClipCapture;
class ClipMenu;
class KeystrokeOutput;
class PickLists;
class SpacesKeysEvents;
class TrayIcon;
class WordCapture;
class InPlacePreview;
class frmPFDisp;
class frmPassword;
class frmArea;
class frmEdit;
class frmZarozuv;

// The program as a scenario test sees it: its life, its parts and its program-wide values, to
// drive and to look at. Program keeps them private and lets this view, its friend, reach them; a
// test that sets a value (a setting, SettingsChanged) does what the user could have done.
class ProgramProbe {
public:
    explicit ProgramProbe(Program& program)
        : Setting(program.Setting), Database(program.Database), Dictionary(program.Dictionary),
          SettingsChanged(program.SettingsChanged), ExpanderRunning(program.ExpanderRunning),
          DefineMode(program.DefineMode), CapsLockOn(program.CapsLockOn), Counters(program.Counters),
          Clips(program.Clips), program_(program) {}

    bool Start() { return program_.Start(); }
    bool RunPass() { return program_.RunPass(); }
    bool AnyWindowOpen() const { return program_.AnyWindowOpen(); }
    void RestoreMainWindow() { program_.RestoreMainWindow(); }
    void EndProgramNow() { program_.EndProgramNow(); }
    StoreOutcome StoreShortForm(StoreMode mode, const QString& expected, const QString& shortForm,
                                const QString& expansion) {
        return program_.StoreShortForm(mode, expected, shortForm, expansion);
    }

    // The parts, once the program has started.
    Platform& GetPlatform() { return program_.platform_; }
    frmZarozuv& MainWindow() { return *program_.mainWindow_; }
    frmPFDisp& Panel() { return *program_.panel_; }
    InPlacePreview& Preview() { return *program_.preview_; }
    WordCapture& Capture() { return *program_.capture_; }
    ClipMenu& ClipsMenu() { return *program_.clipMenu_; }
    ClipCapture& ClipsCapture() { return *program_.clipCapture_; }
    TrayIcon& Tray() { return *program_.tray_; }
    SpacesKeysEvents& SpacesKeys() { return *program_.spacesKeys_; }
    KeystrokeOutput& Output() { return *program_.output_; }
    frmArea& Area() { return *program_.area_; }
    PickLists& Picks() { return *program_.pickLists_; }
    frmPassword& Password() { return *program_.password_; }
    bool& PickList5Password() { return program_.PickList5Password; }
    Appearance& Looks() { return *program_.appearance_; }
    WindowHandle TargetWindow() const { return program_.target_.TargetWindow(); }
    frmEdit& Editor() { return *program_.editor_; }
    ApplicationRulesKeeper& ApplicationRules() { return *program_.applicationRules_; }
    ApplicationRulesWindow& RulesWindow() { return *program_.rulesWindow_; }

    Settings& Setting;
    ShortFormDatabase& Database;
    DictionaryConfig& Dictionary;
    bool& SettingsChanged;
    bool& ExpanderRunning;
    bool& DefineMode;
    bool& CapsLockOn;
    TypingCounters& Counters;
    ClipStore& Clips;

private:
    Program& program_;
};

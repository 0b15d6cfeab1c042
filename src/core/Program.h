#pragma once

#include "clips/ClipStore.h"
#include "expander/TypingCounters.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/TargetWindowTracker.h"
#include "settings/DictionaryConfig.h"
#include "settings/HotkeyTable.h"
#include "settings/Settings.h"
#include "shortforms/DatabaseKeeper.h"
#include "shortforms/SessionRecovery.h"
#include "shortforms/ShortFormDatabase.h"
#include "shortforms/ShortFormStore.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class Appearance;
class ApplicationRulesKeeper;
class ApplicationRulesWindow;
class CalcCommands;
class ClipCapture;
class ClipMenu;
class DictionaryLookUp;
class ExpansionDisplay;
class Hotkeys;
class HoldSwitches;
class SpacesKeysEvents;
class StatisticsEvents;
class KeystrokeOutput;
class MainLoop;
class MainWindowClipView;
class PickLists;
class Autostart;
class TrayIcon;
class SelectionSort;
class WindowCopy;
class frmArea;
class WordCapture;
class InPlacePreview;
class frmPFDisp;
class frmPassword;
class frmZarozuv;
class frmEdit;
class FileMenu;
class ShortFormHandlers;

// The running program: it owns the settings, the subsystems and the windows, and reaches the
// desktop only through the Platform it is given. It wires the parts together: each part is given
// a context of exactly what it uses, and nothing else reaches the program. A test makes a fresh
// Program on the simulated desktop; nothing is shared between two of them.
class Program {
public:
    // `folderPath` is the program folder; `commandLine` the program's command-line fields.
    Program(Platform& platform, QString folderPath, QString commandLine);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up up to the main loop. False when the program cannot run (the reason has been shown
    // to the user); the program folder is then left exactly as it was.
    bool Start();
    // One pass of the main loop; false when no window of the program is open any more.
    bool RunPass();
    // The main loop, until no window of the program is open any more.
    void RunMainLoop();
    // Start and main loop: the whole life of the program; gives the process exit code.
    int Run();

    // True while one of the program's windows is open.
    bool AnyWindowOpen() const;
    // A second start asked for the main window: restore and raise it.
    void RestoreMainWindow();
    // Ends the program at once, as after the database was replaced: the windows close without the
    // closing questions, and nothing is saved.
    void EndProgramNow();

    // Given, once start-up has read the hotkey table, the global keys in use: the real desktop grabs
    // them so that they act once and do not reach the application. Gives the names of the keys it
    // could not have (another program holds them). Unset: nothing is grabbed.
    std::function<QStringList(const std::vector<KeyChord>&)> GrabGlobalKeys;

private:
    // The scenario tests' view of the program: its parts and values, to drive and inspect them.
    friend class ProgramProbe;

    void CreateWindowsAndSubsystems();
    void CreateMainWindowAndHoldMenu();
    void CreateClipSubsystem();
    void CreateHotkeysAndCommands();
    void CreateMainLoop();
    void CreateTypingAids();
    void CreateTools();
    void CreatePickListWindow();
    void CreateShortFormTools();
    void RegisterClipControls();
    void ShowWindows();
    void ReadDictionaryConfig();
    void ApplySettingsToWindows();
    void SetEditorFontSize(int points);
    void TakeKeyboardState();
    void CheckFolderWritable();
    // Reads Hotkeys.txt, tells of its faults and of keys another program holds, once.
    void LoadGlobalKeys();
    // The global keys in use, without those an application keeps for itself where short forms do
    // not expand when `applicationKeysToo` is false.
    std::vector<KeyChord> GlobalKeysInUse(bool applicationKeysToo) const;
    // The rules for applications: the keeper, the Hold menu's items and the rules window.
    void CreateApplicationRules();
    // An application where short forms do not expand came to the front (or left it): the global keys
    // that are its own keys are left to it meanwhile.
    void ApplicationPauseChanged(bool paused);
    void LoadClipFile();
    void CreateTrayIcon();
    // The tray's pause item: pauses a running expander as F9 does; resumes a paused one, and switches
    // on one the Hold menu switched off as the Hold menu's switch does.
    void PauseOrResumeExpander();
    void ShowMainWindow(bool show);

    // Closing the main window: remember what must be remembered and offer to save.
    void Form_Unload();
    // Stores, replaces or deletes a short form: see DatabaseKeeper::StoreShortForm.
    StoreOutcome StoreShortForm(StoreMode mode, const QString& expected, const QString& shortForm,
                                const QString& expansion);
    // Asks for the owner's access code; true when it was typed.
    bool AskAccessCode();
    // The clip store changed: the clip file is written at once, so that no clip is lost to a crash.
    void ClipsChanged();

    // Program-wide values, by the names the program's design gives them.
    static inline const QString WindowTitle = QStringLiteral("Zadeduza");
    Settings Setting;
    ShortFormDatabase Database;
    DictionaryConfig Dictionary;
    bool SettingsChanged = false;
    bool ExpanderRunning = false;
    bool CapsLockOn = false;
    bool DefineMode = false;
    TypingCounters Counters;
    ClipStore Clips;
    // Choosing pick list 5 asks for the access code; on at every start where an access code is set up,
    // not kept in the settings.
    bool PickList5Password = true;
    // The last pick-list entry typed: F8 types it again.
    QString LastPickText;

    Platform& platform_;
    ProgramFolder folder_;
    QString commandLine_;
    TargetWindowTracker target_;
    DatabaseKeeper databaseKeeper_;
    SessionRecovery recovery_;
    std::unique_ptr<frmZarozuv> mainWindow_;
    std::unique_ptr<frmPFDisp> panel_;
    std::unique_ptr<InPlacePreview> preview_;
    std::unique_ptr<frmPassword> password_;
    std::unique_ptr<HoldSwitches> holdSwitches_;
    std::unique_ptr<KeystrokeOutput> output_;
    std::unique_ptr<ExpansionDisplay> display_;
    std::unique_ptr<WordCapture> capture_;
    std::unique_ptr<MainLoop> loop_;
    std::unique_ptr<MainWindowClipView> clipView_;
    std::unique_ptr<ClipMenu> clipMenu_;
    std::unique_ptr<ClipCapture> clipCapture_;
    std::unique_ptr<Hotkeys> hotkeys_;
    std::unique_ptr<DictionaryLookUp> dictionaryLookUp_;
    std::unique_ptr<CalcCommands> calcCommands_;
    std::unique_ptr<Autostart> autostart_;
    std::unique_ptr<TrayIcon> tray_;
    std::unique_ptr<SpacesKeysEvents> spacesKeys_;
    std::unique_ptr<StatisticsEvents> statistics_;
    std::unique_ptr<WindowCopy> windowCopy_;
    std::unique_ptr<SelectionSort> selectionSort_;
    std::unique_ptr<frmArea> area_;
    std::unique_ptr<PickLists> pickLists_;
    std::unique_ptr<Appearance> appearance_;
    std::unique_ptr<frmEdit> editor_;
    std::unique_ptr<ShortFormHandlers> shortFormHandlers_;
    std::unique_ptr<FileMenu> fileMenu_;
    std::unique_ptr<ApplicationRulesKeeper> applicationRules_;
    std::unique_ptr<ApplicationRulesWindow> rulesWindow_;
    bool mainWindowOpen_ = false;
    bool endingNow_ = false;
};

/*
 * Builds the running program and drives its start-up and close. The constructor only sets up the
 * database keeper and session recovery. Start() then creates every window and subsystem, wiring
 * each through a context and lambdas that call back into Program, before anything is read from the
 * folder. It loads the database, settings and clips, shows the windows, grabs the global keys and
 * takes the keyboard state. The main loop then runs until the main window closes, and Form_Unload
 * saves the clips, offers to save the database and finishes recovery, unless EndProgramNow asked
 * to end without saving.
 */
#include "core/Program.h"

#include "calcsheet/CalcMenuEvents.h"
#include "clips/ClipCapture.h"
#include "clips/ClipFile.h"
#include "clips/ClipHandlers.h"
#include "clips/ClipMenu.h"
#include "clips/MainWindowClipView.h"
#include "core/CalcCommands.h"
#include "core/HoldSwitches.h"
#include "core/Hotkeys.h"
#include "core/MainLoop.h"
#include "core/ProgramDisplay.h"
#include "core/ProgramFolderSetup.h"
#include "expander/InPlacePreview.h"
#include "expander/SpacesKeysEvents.h"
#include "expander/StatisticsEvents.h"
#include "expander/WordCapture.h"
#include "picklists/PickLists.h"
#include "picklists/frmPick.h"
#include "platform/KeyMemory.h"
#include "platform/VirtualKeys.h"
#include "settings/CommandLine.h"
#include "settings/HotkeysFile.h"
#include "settings/SettingsLine.h"
#include "shortforms/AccessCode.h"
#include "shortforms/FileMenu.h"
#include "shortforms/ShortFormHandlers.h"
#include "shortforms/frmEdit.h"
#include "shortforms/frmPassword.h"
#include "tools/DictionaryLookUp.h"
#include "tools/SelectionSort.h"
#include "tools/WindowCopy.h"
#include "tools/frmArea.h"
#include "typing/KeystrokeOutput.h"
#include "ui/Appearance.h"
#include "ui/ApplicationRulesKeeper.h"
#include "ui/ApplicationRulesWindow.h"
#include "ui/ArrangeMainWindow.h"
#include "ui/Autostart.h"
#include "ui/HoldMenu.h"
#include "ui/TrayIcon.h"
#include "ui/frmPFDisp.h"
#include "ui/frmZarozuv.h"

#include <QCheckBox>
#include <QFileInfo>

namespace {
// The dictionary setup file, read from the program folder by ReadDictionaryConfig and parsed into
// Dictionary.
const QString DictionaryFileName = QStringLiteral("DAZora.txt");
} // namespace

// Members are initialised in declaration order, so Setting, Database and the other program-wide
// values come before platform_, and folder_ comes before databaseKeeper_ and recovery_ that are
// given it. The recovery lambda reaches databaseKeeper_, which is declared and built before
// recovery_.
Program::Program(Platform& platform, QString folderPath, QString commandLine)
    : platform_(platform), folder_(std::move(folderPath)), commandLine_(std::move(commandLine)),
      target_(platform), databaseKeeper_({.Desktop = platform,
                                          .Folder = folder_,
                                          .Database = Database,
                                          .Setting = Setting,
                                          .SettingsChanged = SettingsChanged,
                                          .ExpanderRunning = ExpanderRunning,
                                          .DefineMode = DefineMode,
                                          .WindowTitle = WindowTitle}),
      recovery_({.Desktop = platform,
                 .Folder = folder_,
                 .Database = Database,
                 .Setting = Setting,
                 .SettingsLineToSave = [this] { return databaseKeeper_.SettingsLineToSave(); },
                 .WindowTitle = WindowTitle}) {}

// Defined here, not in the header, because the unique_ptr members point to classes that the header
// only forward-declares; their destructors need the complete types included above.
Program::~Program() = default;

// Exit code 1 when start-up fails, and the main loop never runs then; 0 once the loop has
// returned.
int Program::Run() {
    if (!Start()) {
        return 1;
    }
    RunMainLoop();
    return 0;
}

bool Program::Start() {
    // Parsed first but used only by ReadSettings, after the database has loaded.
    const CommandLine commandLine = CommandLine::Parse(commandLine_);

    // Every window and subsystem exists before any file is read, because the later steps call into
    // them.
    CreateWindowsAndSubsystems();

    // Only one copy works on a folder: a temporary file there now is left from a write that a crash
    // or a power cut interrupted.
    folder_.RemoveStaleTemporaries();
    // Read before LoadGlobalKeys, whose GlobalKeysInUse consults Dictionary.DictionaryAvailable.
    ReadDictionaryConfig();
    // On failure nothing else is done: no recovery offer, no settings, no windows shown; Run then
    // returns 1.
    if (!databaseKeeper_.Load()) {
        return false;
    }
    // Comes before ReadSettings, which takes its settings from Database.SettingsLine.
    recovery_.OfferRestore();
    // The screen size in twips lets ReadSettings judge the saved window places against this
    // screen.
    const ScreenTwips screen{platform_.ScreenWidthTwips(), platform_.ScreenHeightTwips()};
    Setting = ReadSettings(Database.SettingsLine, commandLine, screen);
    // The expander starts as the settings say; later the main loop's ExpanderStateChanged follows
    // its changes.
    ExpanderRunning = Setting.ExpanderEnabled;
    // Pick list 5 is locked at start only where an owner has an access code to open it: without one
    // the lock would hide the list from its own user for good.
    PickList5Password = Setting.AccessNumber != 0;
    // The windows take their fonts, colours and places before PlaceWindowsAtStart and before any
    // is shown.
    ApplySettingsToWindows();
    appearance_->PlaceWindowsAtStart();
    // Registered after the box took its start state: the command line may differ from the box.
    RegisterClipControls();
    ShowWindows();
    appearance_->MainWindowShown();

    // Runs after the windows are shown, so any question it asks has a visible main window.
    databaseKeeper_.ConvertIfOld();
    LoadClipFile();
    pickLists_->RefreshPickList(false, true);

    // Arranged after the pick lists were refreshed and before pick list mode may hide the main
    // window.
    ArrangeMainWindow(*mainWindow_, Setting, ExpanderRunning);
    if (Setting.StartInPickListMode) {
        pickLists_->EnterPickListMode(false);
    }
    appearance_->AppendIntroduction();
    // The start state is taken once database, settings and clips are all loaded; recovery then
    // begins, and the main loop's AfterEvents calls recovery_.Track() after each pass.
    databaseKeeper_.RememberStartState();
    recovery_.Begin();
    CheckFolderWritable();
    CreateTrayIcon();
    appearance_->ShowTipAtStart();
    // Keys are grabbed only after the tray icon exists and the dictionary is known; the
    // application rules load afterwards.
    LoadGlobalKeys();
    applicationRules_->Load(!Setting.ProtectedMode);

    // Last, after every start-up message box, so that no key pressed while they were open is
    // remembered.
    TakeKeyboardState();
    return true;
}

void Program::ReadDictionaryConfig() {
    const QString dictionaryText = folder_.ReadProgramFile(DictionaryFileName);
    // A program that is missing, or is no program (a file that cannot be run), is no dictionary.
    Dictionary = DictionaryConfig::Parse(dictionaryText, [this](const QString& path) {
        // The configured path is taken through folder_.FilePath, so a path in the file is looked
        // up from the program folder.
        const QFileInfo program(folder_.FilePath(path));
        return program.isFile() && program.isExecutable();
    });
}

void Program::LoadClipFile() {
    // The name the unreadable clip file was kept as; empty when nothing was set aside, and then no
    // message is shown.
    const QString aside = SetAsideForeignClipFile(folder_);
    if (!aside.isEmpty()) {
        platform_.MsgBox(
            QStringLiteral("The clip file %1 held no clips Zadeduza can read. It has been kept as %2, "
                           "and your clips are kept in a new clip file from now on.")
                .arg(folder_.FilePath(ClipFile::FileName), folder_.FilePath(aside)),
            MsgButtons::Ok, MsgIcon::Exclamation, WindowTitle);
    }
    // Runs whether or not a file was set aside; after a set-aside it starts from the new clip
    // file.
    LoadClips(folder_, Clips);
}

// The global keys as the user chose them in the program folder, grabbed so that they act once.
void Program::LoadGlobalKeys() {
    // Filled by LoadHotkeys with one text per line it could not use, and joined with line breaks
    // in the message.
    QStringList problems;
    // The third argument is false in protected mode.
    hotkeys_->Table = LoadHotkeys(folder_, problems, !Setting.ProtectedMode);
    if (!problems.isEmpty()) {
        platform_.MsgBox(
            QStringLiteral("Some lines of %1 cannot be used; their keys are as usual:\n\n%2")
                .arg(folder_.FilePath(QString::fromLatin1(HotkeyTable::FileName)), problems.join(u'\n')),
            MsgButtons::Ok, MsgIcon::Exclamation, WindowTitle);
    }
    // Unset (as on the simulated desktop), no key is grabbed and no refusal can be reported.
    if (!GrabGlobalKeys) {
        return;
    }
    // At start every key in use is asked for, application keys included.
    const QStringList refused = GrabGlobalKeys(GlobalKeysInUse(true));
    if (!refused.isEmpty()) {
        // QString::arg with several arguments replaces each %2; with refused = {"F8"} the text
        // reads "Another program holds F8: Zadeduza still acts on it, but the application you type
        // in gets it too".
        platform_.MsgBox(QStringLiteral("Another program holds %1: Zadeduza still acts on %2, but the "
                                        "application you type in gets %2 too. To choose other keys, or "
                                        "none, change %3 and start Zadeduza again.")
                             .arg(refused.join(QStringLiteral(", ")),
                                  refused.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"),
                                  folder_.FilePath(QString::fromLatin1(HotkeyTable::FileName))),
                         MsgButtons::Ok, MsgIcon::Information, WindowTitle);
    }
}

std::vector<KeyChord> Program::GlobalKeysInUse(bool applicationKeysToo) const {
    std::vector<KeyChord> inUse;
    // Each of the HotkeyActionCount actions is checked in table order, so the result follows that
    // order.
    for (int i = 0; i < HotkeyActionCount; ++i) {
        const HotkeyAction action = HotkeyTable::ActionAt(i);
        // The dictionary key does nothing where no dictionary program is set up: the application keeps it.
        const bool serves = action != HotkeyAction::Dictionary || Dictionary.DictionaryAvailable;
        // Example: with applicationKeysToo false, an action that Hotkeys::IsApplicationKey marks
        // is left out even when in use; with true it is kept.
        const bool left = !applicationKeysToo && Hotkeys::IsApplicationKey(action);
        // A key enters the list only when all three hold: it is set in use, it serves, and it is
        // not left to the application.
        if (hotkeys_->InUse(action) && serves && !left) {
            inUse.push_back(hotkeys_->Table.Of(action));
        }
    }
    return inUse;
}

// A folder that cannot be written is told at once, not at the end of a day's work.
void Program::CheckFolderWritable() {
    // On failure the program still runs; only the message is shown, with the folder's last error.
    if (!folder_.CheckWritable()) {
        platform_.MsgBox(
            QStringLiteral("Zadeduza cannot write in its folder %1:\n%2\n\nIt runs, but the short "
                           "forms, settings and clips of this session cannot be saved until the "
                           "folder can be written.")
                .arg(folder_.Path(), folder_.LastError()),
            MsgButtons::Ok, MsgIcon::Exclamation, WindowTitle);
    }
}

// The keys pressed before the start are forgotten, and Caps Lock's state is taken as it is.
void Program::TakeKeyboardState() {
    // The key memory is cleared before Caps Lock is read and cleared fully after.
    KeyMemory::ClearKeyMemory(platform_);
    const short capsLock = platform_.GetKeyState(Vk::Capital);
    // Only the two values 1 and -127 count as on; any other value, 0 included, leaves CapsLockOn
    // false.
    CapsLockOn = capsLock == 1 || capsLock == -127;
    KeyMemory::ClearKeyMemoryAll(platform_);
}

void Program::ShowWindows() {
    // mainWindowOpen_ becomes true here, so AnyWindowOpen, which the main loop is given, is true
    // from now on.
    mainWindow_->show();
    mainWindowOpen_ = true;
    target_.AddOwnWindow(platform_.HandleOfWindow(*mainWindow_));
    // The panel is shown first and added as the program's own window even when it is hidden again
    // just after.
    panel_->ShowPanel();
    target_.AddOwnWindow(platform_.HandleOfWindow(*panel_));
    // Example: DisplayPanelMode true with PanelAutoHide false leaves the panel showing; any other
    // pair hides it.
    if (Setting.PanelAutoHide || !Setting.DisplayPanelMode) {
        panel_->HidePanel();
    }
}

void Program::CreateWindowsAndSubsystems() {
    // Created first: the display, the calc menu, the clip view and every RegisterHandlers call
    // below need the main window, its events or the panel.
    CreateMainWindowAndHoldMenu();
    preview_ = std::make_unique<InPlacePreview>(platform_, Setting);
    auto display = std::make_unique<ProgramDisplay>(*mainWindow_, *panel_, *preview_, Setting);
    // The reference is taken before the move; only the pointer moves into display_, so SetClipMenu
    // reaches the same object through ProgramDisplay's own type.
    ProgramDisplay& programDisplay = *display;
    display_ = std::move(display);
    output_ = std::make_unique<KeystrokeOutput>(platform_, CapsLockOn);
    // Resolved at call time through target_, so it reaches whatever window is tracked as the
    // target then.
    output_->BringTargetToFront = [this] { target_.BringToFront(); };
    RegisterCalcMenuEvents(mainWindow_->Events(), {platform_, *output_, folder_});
    // Needs output_, so it comes after it; the hotkeys and calc commands need the clip menu and
    // capture it makes.
    CreateClipSubsystem();
    programDisplay.SetClipMenu(*clipMenu_);
    CreateTools();
    CreateHotkeysAndCommands();

    WordCaptureHooks hooks;
    hooks.CopyHotkeys = [this] { hotkeys_->CopyHotkeys(false); };
    hooks.PastePlainHotkey = [this] { hotkeys_->PastePlainHotkey(true); };
    // The clip menu toggles only when its key is in use; otherwise the hook does nothing.
    hooks.ClipMenuHotkey = [this] {
        if (hotkeys_->InUse(HotkeyAction::ClipMenu)) {
            hotkeys_->ToggleClipMenu();
        }
    };
    hooks.AccentKeys = [this] { hotkeys_->AccentKeys(); };
    hooks.RepeatPick = [this] { hotkeys_->RepeatPickHotkey(); };
    hooks.HideClipMenu = [this] { clipMenu_->HideClipMenu(); };
    hooks.WindowCopy = [this] { windowCopy_->Run(); };
    // Looks the word up only when the dictionary key is in use.
    hooks.LookUpInDictionary = [this](const QString& word) {
        if (hotkeys_->InUse(HotkeyAction::Dictionary)) {
            dictionaryLookUp_->LookUpInDictionary(word);
        }
    };
    // The keystroke is passed on, and SpacesKeysEvents' answer is given back to the word capture.
    hooks.CtrlSpaces = [this](int keyCode) { return spacesKeys_->CtrlSpaces(keyCode); };
    hooks.StoreShortForm = [this](StoreMode mode, const QString& expected, const QString& shortForm,
                                  const QString& expansion) {
        return StoreShortForm(mode, expected, shortForm, expansion);
    };
    // Created after output_, display_ and hotkeys_, which it is given or reaches through its
    // hooks.
    capture_ = std::make_unique<WordCapture>(
        WordCapture::Context{platform_, *output_, Database, Setting, *display_, Counters, CapsLockOn,
                             DefineMode, Dictionary.DictionaryAvailable, WindowTitle},
        std::move(hooks));
    // Lambdas here and above reach windowCopy_, editor_, pickLists_ and applicationRules_
    // unchecked; they are made by the calls below and must exist before any such lambda runs.
    CreateTypingAids();
    CreateShortFormTools();
    CreatePickListWindow();
    CreateApplicationRules();
    // Last, because its context needs capture_, display_ and hotkeys_.
    CreateMainLoop();
}

void Program::CreateTypingAids() {
    // The spaces keys act on the main window's events only once RegisterHandlers has set their
    // handlers.
    spacesKeys_ = std::make_unique<SpacesKeysEvents>(
        SpacesKeysEvents::Context{.Desktop = platform_,
                                  .Output = *output_,
                                  .Setting = Setting,
                                  .SettingsChanged = SettingsChanged,
                                  .DatabaseChanged = Database.DatabaseChanged,
                                  .Counters = Counters,
                                  .Target = target_});
    spacesKeys_->RegisterHandlers(mainWindow_->Events());
    // ActivatedThisSession is asked through capture_ at each call, not taken now.
    statistics_ = std::make_unique<StatisticsEvents>(StatisticsEvents::Context{
        .Desktop = platform_,
        .Setting = Setting,
        .SettingsChanged = SettingsChanged,
        .Counters = Counters,
        .Database = Database,
        .ActivatedThisSession = [this] { return capture_->ActivatedThisSession(); }});
    statistics_->RegisterHandlers(mainWindow_->Events());
}

void Program::CreateMainWindowAndHoldMenu() {
    mainWindow_ = std::make_unique<frmZarozuv>(platform_);
    // The handler that runs every closing step below when the main window unloads.
    mainWindow_->Events().Handle(MainWindowEvent::Form_Unload, [this](int) { Form_Unload(); });
    // The Hold menu's state is built at each click; with no autostart_ the autostart item reads
    // off.
    mainWindow_->Events().Handle(MainWindowEvent::mnuOptions_Click, [this](int) {
        ShowHoldMenuState(*mainWindow_,
                          {Setting, PickList5Password, autostart_ && autostart_->IsOn(),
                           applicationRules_->TargetName(), applicationRules_->TargetRule().Expand});
    });
    panel_ = std::make_unique<frmPFDisp>(platform_, Setting);
    password_ = std::make_unique<frmPassword>(platform_);
    // Its pick-list lambdas reach pickLists_ unchecked, so they must not run before
    // CreatePickListWindow.
    appearance_ = std::make_unique<Appearance>(Appearance::Context{
        .Desktop = platform_,
        .Folder = folder_,
        .MainWindow = *mainWindow_,
        .Panel = *panel_,
        .Setting = Setting,
        .SettingsChanged = SettingsChanged,
        .ExpanderRunning = ExpanderRunning,
        .Target = target_,
        .WindowTitle = WindowTitle,
        .ShippedFolder = ProgramFolderSetup::ShippedDataPath(),
        .SetPickColour = [this](int colourNumber) { pickLists_->Window().SetColour(colourNumber); },
        .ShowPickList =
            [this](bool shown) {
                if (shown) {
                    pickLists_->RefreshPickList(true, false);
                } else {
                    pickLists_->HidePickList();
                }
            },
        .PickListWidthTwips = [this] { return pickLists_->Window().WidthTwips(); },
        .PickListModeActive = [this] { return pickLists_->PickListMode || pickLists_->SymbolMode; },
        .SetEditorFontSize = [this](int points) { SetEditorFontSize(points); }});
    // Main window events such as Form_Resize go to Appearance from here on.
    appearance_->RegisterHandlers(mainWindow_->Events());
    holdSwitches_ = std::make_unique<HoldSwitches>(HoldSwitchContext{
        .Setting = Setting,
        .ExpanderRunning = ExpanderRunning,
        .SettingsChanged = SettingsChanged,
        .PickList5Password = PickList5Password,
        .MainWindow = *mainWindow_,
        .Panel = *panel_,
        .Desktop = platform_,
        .AskAccessCode = [this] { return AskAccessCode(); },
        .SaveDatabase =
            [this](bool rebuildSettings) { return databaseKeeper_.SaveDatabase(rebuildSettings); },
        .ClearKeyMemory = [this] { KeyMemory::ClearKeyMemory(platform_); },
        .IntroductionAction = [this] { appearance_->cmdIntro_Click(); },
        .AppendIntroduction = [this] { appearance_->AppendIntroduction(); },
        .HidePickList =
            [this] {
                // Checked, so that a call before the pick list window exists does nothing.
                if (pickLists_) {
                    pickLists_->HidePickList();
                }
            },
        // The main window's fit measures the rows it shows, the Calc Sheet's among them.
        .LayOutMainWindow = [this](int /*allowanceTwips*/) { appearance_->Form_Resize(); }});
    holdSwitches_->RegisterHandlers(mainWindow_->Events());
}

void Program::CreateClipSubsystem() {
    // Shared by the clip menu and the clip capture below; both are given this view of the main
    // window.
    clipView_ = std::make_unique<MainWindowClipView>(*mainWindow_);
    // Both clip parts report changes through this one lambda, which writes the clip file at once.
    auto clipsChanged = [this] { ClipsChanged(); };
    clipMenu_ = std::make_unique<ClipMenu>(ClipMenu::Context{.Desktop = platform_,
                                                             .Output = *output_,
                                                             .Store = Clips,
                                                             .Window = *clipView_,
                                                             .Setting = Setting,
                                                             .CapsLockOn = CapsLockOn,
                                                             .WindowTitle = WindowTitle,
                                                             .Target = target_,
                                                             .ClipsChanged = clipsChanged,
                                                             .PasteToPickList = [this](const QString& text) {
                                                                 // A paste before the pick list window exists is
                                                                 // dropped.
                                                                 if (pickLists_) {
                                                                     pickLists_->PasteToPickList(text);
                                                                 }
                                                             }});
    // KeepsClipsHere answers true while applicationRules_ is not yet made.
    clipCapture_ = std::make_unique<ClipCapture>(ClipCapture::Context{
        .Desktop = platform_,
        .Output = *output_,
        .Store = Clips,
        .Menu = *clipMenu_,
        .Window = *clipView_,
        .Setting = Setting,
        .Target = target_,
        .ClipsChanged = clipsChanged,
        .KeepsClipsHere = [this] { return !applicationRules_ || applicationRules_->KeepsClipsInTarget(); }});
}

void Program::CreateHotkeysAndCommands() {
    // The Hotkeys context needs the clip capture and menu made in CreateClipSubsystem.
    hotkeys_ = std::make_unique<Hotkeys>(
        Hotkeys::Context{.Desktop = platform_,
                         .Output = *output_,
                         .ClipsCapture = *clipCapture_,
                         .ClipsMenu = *clipMenu_,
                         .Target = target_,
                         .LastPickText = LastPickText,
                         .MainWindowMinimised = [this] { return mainWindow_->isMinimized(); },
                         .WindowCopy = [this] { windowCopy_->Run(); },
                         .OpenEditor = [this] { editor_->OpenFromMenu(); }});
    dictionaryLookUp_ = std::make_unique<DictionaryLookUp>(
        DictionaryLookUp::Context{.Desktop = platform_, .Output = *output_, .Dictionary = Dictionary});
    // Calc commands share the settings and database change flags with the other parts that set
    // them.
    calcCommands_ =
        std::make_unique<CalcCommands>(CalcCommands::Context{.Desktop = platform_,
                                                             .Output = *output_,
                                                             .MainWindow = *mainWindow_,
                                                             .ClipsCapture = *clipCapture_,
                                                             .ClipsMenu = *clipMenu_,
                                                             .Setting = Setting,
                                                             .SettingsChanged = SettingsChanged,
                                                             .DatabaseChanged = Database.DatabaseChanged,
                                                             .Target = target_});
}

void Program::CreateMainLoop() {
    // Every part it drives is made by now; only tray_ may still be missing when a state change
    // runs.
    loop_ = std::make_unique<MainLoop>(MainLoop::Context{
        .Desktop = platform_,
        .Setting = Setting,
        .ExpanderRunning = ExpanderRunning,
        .CapsLockOn = CapsLockOn,
        .WindowOpen = mainWindowOpen_,
        .Counters = Counters,
        .Capture = *capture_,
        .Display = *display_,
        .Target = target_,
        .Keys = *hotkeys_,
        .WindowTitle = WindowTitle,
        .AfterEvents = [this] { recovery_.Track(); },
        .ExpanderStateChanged =
            [this] {
                // F9: the bottom row follows the expander.
                ArrangeMainWindow(*mainWindow_, Setting, ExpanderRunning);
                // The tray icon may not exist, so it is told of the change only when it does.
                if (tray_) {
                    tray_->ExpanderStateChanged();
                }
                pickLists_->UpdateCaption();
            },
        .RecordStep = [this] { pickLists_->RecordStep(); },
        .PausedApplication = [this] { return applicationRules_->PausedApplication(); },
        .ApplicationPauseChanged = [this](bool paused) { ApplicationPauseChanged(paused); }});
}

void Program::RegisterClipControls() {
    // Called from Start after ApplySettingsToWindows, so the check box already holds its start
    // state.
    RegisterClipHandlers({.MainWindow = *mainWindow_,
                          .Capture = *clipCapture_,
                          .Menu = *clipMenu_,
                          .Output = *output_,
                          .Setting = Setting,
                          .Target = target_});
}

void Program::ClipsChanged() {
    // Writes the whole clip store each time a clip changes.
    SaveClips(folder_, Clips);
}

void Program::ApplySettingsToWindows() {
    mainWindow_->SetMainFontSize(Setting.MainFontSize);
    // The editor gets the main font size too.
    SetEditorFontSize(Setting.MainFontSize);
    panel_->SetColour(Setting.PanelColour);
    panel_->PlaceAt(Setting.PanelTop, Setting.PanelLeft);
    mainWindow_->SetDisplayColour(Setting.MainColour);
    // Sets the box from the setting before its handlers are registered, so this start value
    // reaches them only as the box's state.
    mainWindow_->chkIncWinClip->setChecked(Setting.CopyCtrlCToClipsBox);
    // Takes the rectangle as top, left, height, width, all in twips.
    mainWindow_->SetRectangleTwips(Setting.MainTop, Setting.MainLeft, Setting.MainHeight, Setting.MainWidth);
}

bool Program::RunPass() {
    // One pass, its result taken from the loop as it is.
    return loop_->RunPass();
}

void Program::RunMainLoop() {
    loop_->Run();
}

bool Program::AnyWindowOpen() const {
    // Only the main window counts: the flag is set in ShowWindows and cleared first thing in
    // Form_Unload.
    return mainWindowOpen_;
}

void Program::RestoreMainWindow() {
    // After the main window has unloaded, a second start's request does nothing.
    if (!mainWindowOpen_) {
        return;
    }
    mainWindow_->showNormal();
    mainWindow_->raise();
}

void Program::EndProgramNow() {
    // Set before close, so the Form_Unload that follows takes its early return.
    endingNow_ = true;
    mainWindow_->close();
}

void Program::Form_Unload() {
    // Cleared first, so the main loop sees no window open whatever the later steps do.
    mainWindowOpen_ = false;
    pickLists_->AbandonRecording();
    appearance_->RememberRectangleAtExit();
    appearance_->CloseWindows();
    panel_->hide();
    // Every other window is closed, and the main window is no longer tracked as the program's own,
    // on both paths.
    area_->close();
    editor_->close();
    rulesWindow_->close();
    target_.RemoveOwnWindow(platform_.HandleOfWindow(*mainWindow_));
    if (endingNow_) {
        // The database file was replaced: nothing of this session is written over it, and no change
        // is left to be offered back at the next start.
        recovery_.Discard();
        return;
    }
    // Otherwise the statistics are shown, clips saved, the database save offered, and recovery
    // finished last.
    statistics_->ShowAtClose();
    if (!SaveClips(folder_, Clips)) {
        // A failed save is told with the folder's last error; the close goes on.
        platform_.MsgBox(QStringLiteral("Your clips could not be saved to %1:\n%2")
                             .arg(folder_.FilePath(ClipFile::FileName), folder_.LastError()),
                         MsgButtons::Ok, MsgIcon::Exclamation, WindowTitle);
    }
    databaseKeeper_.OfferSaveOnExit();
    recovery_.Finish();
}

StoreOutcome Program::StoreShortForm(StoreMode mode, const QString& expected, const QString& shortForm,
                                     const QString& expansion) {
    // Forwarded whole to the database keeper; the word capture's hook reaches it through here.
    return databaseKeeper_.StoreShortForm(mode, expected, shortForm, expansion);
}

bool Program::AskAccessCode() {
    // Beside the pick list when it is shown (in pick list mode the main window is hidden).
    const QWidget& beside = pickLists_ && pickLists_->Window().isVisible()
                                ? static_cast<const QWidget&>(pickLists_->Window())
                                : static_cast<const QWidget&>(*mainWindow_);
    // The code to ask for is derived from Setting.AccessNumber at each call.
    return password_->AskAccessCode(AccessCode::CodeOf(Setting.AccessNumber), beside);
}

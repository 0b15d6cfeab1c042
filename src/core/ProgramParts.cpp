// The program's parts beside the expander: the short-form editor and its menus, the pick lists, the
// desktop tools, the tray icon and the rules for applications, each given what it needs of the others.
#include "core/Program.h"

#include "core/HoldSwitches.h"
#include "core/Hotkeys.h"
#include "core/ProgramFolderSetup.h"
#include "expander/WordCapture.h"
#include "picklists/PickListWiring.h"
#include "picklists/PickLists.h"
#include "picklists/frmPick.h"
#include "settings/ImageEditor.h"
#include "shortforms/FileMenu.h"
#include "shortforms/ShortFormHandlers.h"
#include "shortforms/frmEdit.h"
#include "shortforms/frmPassword.h"
#include "tools/DictionaryLookUp.h"
#include "tools/SelectionSort.h"
#include "tools/ToolHandlers.h"
#include "tools/WindowCopy.h"
#include "tools/frmArea.h"
#include "typing/KeystrokeOutput.h"
#include "ui/Appearance.h"
#include "ui/ApplicationRulesKeeper.h"
#include "ui/ApplicationRulesWindow.h"
#include "ui/Autostart.h"
#include "ui/HoldMenu.h"
#include "ui/MainWindowEvent.h"
#include "ui/TrayIcon.h"
#include "ui/frmZarozuv.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

namespace {

// A help file of the program folder; one the folder lacks (it was filled by an older version) is opened
// where the program's files are shipped.
QString HelpFilePath(const ProgramFolder& folder, const QString& name) {
    return folder.Exists(name) ? folder.FilePath(name) : ProgramFolderSetup::ShippedDataPath() + u'/' + name;
}

// Shows or hides the main window; shown again, it leaves the focus with the application the user works in.
void ShowMainWindowQuietly(QWidget& window, bool shown) {
    const bool quiet = window.testAttribute(Qt::WA_ShowWithoutActivating);
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.setVisible(shown);
    window.setAttribute(Qt::WA_ShowWithoutActivating, quiet);
}

} // namespace

void Program::CreateShortFormTools() {
    editor_ = std::make_unique<frmEdit>(frmEdit::Context{
        .Desktop = platform_,
        .Database = Database,
        .Setting = Setting,
        .ExpanderRunning = ExpanderRunning,
        .CapsLockOn = CapsLockOn,
        .DictionaryAvailable = Dictionary.DictionaryAvailable,
        .Panel = *panel_,
        .StoreShortForm =
            [this](StoreMode mode, const QString& expected, const QString& shortForm,
                   const QString& expansion) { return StoreShortForm(mode, expected, shortForm, expansion); },
        .SaveDatabase =
            [this](bool rebuildSettings) { return databaseKeeper_.SaveDatabase(rebuildSettings); },
        .TypedWord = [this] { return capture_->TypedWord(); },
        // The word was typed in the window the editor was opened from.
        .QueueReplacement =
            [this](const QString& text) { capture_->QueueReplacement(text, target_.TargetWindow()); },
        .Target = target_,
        .LookUpInDictionary = [this](const QString& word) { dictionaryLookUp_->LookUpInDictionary(word); },
        .WindowShown =
            [this](bool shown) {
                const WindowHandle handle = platform_.HandleOfWindow(*editor_);
                shown ? target_.AddOwnWindow(handle) : target_.RemoveOwnWindow(handle);
            },
        // A save in the editor shows at once in the pick list or symbols list on the screen.
        .PickListMode = [this] { return pickLists_ && pickLists_->Window().isVisible(); },
        .RefreshPickList = [this] { pickLists_->RefreshShownList(); }});
    shortFormHandlers_ = std::make_unique<ShortFormHandlers>(ShortFormHandlers::Context{
        platform_, *mainWindow_, Database, Setting, SettingsChanged, CapsLockOn, *editor_});
    shortFormHandlers_->RegisterHandlers(mainWindow_->Events());
    fileMenu_ = std::make_unique<FileMenu>(FileMenu::Context{
        .Desktop = platform_,
        .MainWindow = *mainWindow_,
        .Folder = folder_,
        .Database = Database,
        .Setting = Setting,
        .StoreShortForm =
            [this](StoreMode mode, const QString& expected, const QString& shortForm,
                   const QString& expansion) { return StoreShortForm(mode, expected, shortForm, expansion); },
        .SettingsLineToSave = [this] { return databaseKeeper_.SettingsLineToSave(); },
        .OfferSaveOnExit = [this] { databaseKeeper_.OfferSaveOnExit(); },
        .EndProgramNow = [this] { EndProgramNow(); },
        .WindowTitle = WindowTitle,
        .StartFolder = QDir::homePath()});
    fileMenu_->RegisterHandlers(mainWindow_->Events());
}

void Program::CreatePickListWindow() {
    pickLists_ = CreatePickLists(PickListWiring{
        .Desktop = platform_,
        .Output = *output_,
        .Setting = Setting,
        .ExpanderRunning = ExpanderRunning,
        .Database = Database,
        .LastPickText = LastPickText,
        .PickList5Password = PickList5Password,
        .MainWindow = *mainWindow_,
        .Target = target_,
        .WindowTitle = WindowTitle,
        .StoreEntry =
            [this](const QString& shortForm, const QString& expansion) {
                return StoreShortForm(StoreMode::N, {}, shortForm, expansion);
            },
        .SaveDatabase =
            [this](bool rebuildSettings) { return databaseKeeper_.SaveDatabase(rebuildSettings); },
        .AskAccessCode = [this] { return AskAccessCode(); },
        .HideAccessPrompt = [this] { password_->hide(); },
        .CountTyping =
            [this](int typed, int saved) {
                Counters.TypedCount += typed;
                Counters.SavedCount += saved;
            },
        .ShowMainWindow = [this] { RestoreMainWindow(); }});
    pickLists_->EditEntry = [this](const QString& shortForm) {
        editor_->OpenOnShortForm(shortForm, [this] { pickLists_->RefreshShownList(); });
    };
    // The list's own "?" leaves the list where it is (in pick list mode it is the only window shown).
    pickLists_->ShowHelp = [this] { appearance_->OpenHelp(); };
    pickLists_->ShowIntroduction = [this] {
        mainWindow_->ShowInDisplay(QString());
        appearance_->AppendIntroduction();
    };
}

void Program::CreateTools() {
    windowCopy_ = std::make_unique<WindowCopy>(WindowCopy::Context{
        .Desktop = platform_,
        .Target = target_,
        .MainWindowMinimised = [this] { return mainWindow_->isMinimized(); },
        .ShowMainWindow = [this](bool shown) { ShowMainWindowQuietly(*mainWindow_, shown); },
        .ImageEditor =
            [this] {
                const ImageEditor editor = ImageEditor::Read(folder_, ImageEditor::OnPath);
                return std::pair{editor.Program, editor.Arguments};
            },
        .ImageFolder = {},
        .WindowTitle = WindowTitle});
    selectionSort_ = std::make_unique<SelectionSort>(
        SelectionSort::Context{.Desktop = platform_, .Output = *output_, .Target = target_});
    area_ = std::make_unique<frmArea>(
        frmArea::Context{.Desktop = platform_,
                         .HelpFilePath = HelpFilePath(folder_, QStringLiteral("MAHelp.html")),
                         .BeforeHelp = [this] { pickLists_->HidePickList(); }});
    RegisterToolHandlers({*mainWindow_, *windowCopy_, *selectionSort_, *area_,
                          [this] { target_.AddOwnWindow(platform_.HandleOfWindow(*area_)); }});
}

void Program::CreateTrayIcon() {
    // The session starts the program as it runs now, on the same folder.
    QStringList command{QCoreApplication::applicationFilePath()};
    if (folder_.Path() != ProgramFolderSetup::DefaultPath()) {
        command << QStringLiteral("--folder") << folder_.Path();
    }
    autostart_ = std::make_unique<Autostart>(Autostart::DefaultConfigHome(), command);
    tray_ = std::make_unique<TrayIcon>(TrayIconContext{
        .ExpanderRunning = ExpanderRunning,
        .MainWindowShown = [this] { return mainWindow_->isVisible() && !mainWindow_->isMinimized(); },
        .ShowMainWindow = [this](bool show) { ShowMainWindow(show); },
        .PauseOrResume = [this] { PauseOrResumeExpander(); },
        .ShowClipMenu =
            [this] {
                ShowMainWindow(true);
                hotkeys_->ToggleClipMenu();
            },
        .Quit = [this] { mainWindow_->close(); },
        .StartWithDesktop = *autostart_,
        .Desktop = platform_});
    tray_->Show();
    mainWindow_->Events().Handle(MainWindowEvent::StartWithDesktopItem_Click, [this](int) {
        tray_->ToggleStartWithDesktop();
        // The click ticked or cleared the item itself: it shows what the switch is now.
        mainWindow_->MenuItem(MainWindowEvent::StartWithDesktopItem_Click)->setChecked(autostart_->IsOn());
    });
}

void Program::PauseOrResumeExpander() {
    if (ExpanderRunning) {
        ExpanderRunning = false; // the main loop's next pass enters the suspended mode, as after F9
    } else if (Setting.ExpanderEnabled) {
        ExpanderRunning = true; // the suspended mode's next pass resumes
    } else {
        holdSwitches_->mnuExpandOffOn_Click();
    }
}

void Program::ShowMainWindow(bool show) {
    if (show) {
        RestoreMainWindow();
    } else if (mainWindowOpen_) {
        mainWindow_->hide();
    }
}

// The editor's short-form and expansion boxes are read in the main window's font size.
void Program::SetEditorFontSize(int points) {
    for (QLineEdit* box : {editor_->txtShFm, editor_->txtExpTo}) {
        QFont font = box->font();
        font.setPointSize(points);
        box->setFont(font);
    }
}

void Program::CreateApplicationRules() {
    applicationRules_ = std::make_unique<ApplicationRulesKeeper>(ApplicationRulesKeeper::Context{
        .Desktop = platform_, .Folder = folder_, .Target = target_, .WindowTitle = WindowTitle});
    output_->MethodHere = [this] { return applicationRules_->MethodForTarget(); };
    rulesWindow_ = std::make_unique<ApplicationRulesWindow>(platform_);
    rulesWindow_->RulesChanged = [this](const ApplicationRules& rules) {
        applicationRules_->SetRules(rules);
    };
    MainWindowEvents& events = mainWindow_->Events();
    events.Handle(MainWindowEvent::ExpandInApplicationItem_Click, [this](int) {
        applicationRules_->ToggleExpandInTarget();
        // An open rules window shows the change, so that its next change does not undo it.
        if (rulesWindow_->isVisible()) {
            rulesWindow_->ShowRules(applicationRules_->Rules());
        }
        ShowApplicationRuleItem(*mainWindow_, applicationRules_->TargetName(),
                                applicationRules_->TargetRule().Expand);
    });
    events.Handle(MainWindowEvent::ApplicationRulesItem_Click,
                  [this](int) { rulesWindow_->ShowRules(applicationRules_->Rules()); });
}

void Program::ApplicationPauseChanged(bool paused) {
    hotkeys_->ApplicationKeysLeft = paused;
    if (GrabGlobalKeys) {
        GrabGlobalKeys(GlobalKeysInUse(!paused)); // keys refused now were told of at start
    }
}

/*
 * Carries out the File menu's commands on the shared Context: refreshing the menu items before
 * they show, exporting and importing the database file, switching between the Original and the
 * Custom database, and adding or removing a custom list. Each command asks through the Desktop and
 * returns at the first cancel or failure, telling any failure in a message box. A successful
 * import or switch calls EndProgramNow, so the next start reads the new working file. A switch
 * first runs the save offered at exit and stops while the session's changes stay unsaved. A custom
 * list reads the replacement records before it runs and writes them back only when the run changed
 * them.
 */
#include "shortforms/FileMenu.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "settings/Settings.h"
#include "shortforms/CustomList.h"
#include "shortforms/DatabaseFiles.h"
#include "shortforms/ListReplacements.h"
#include "shortforms/ShortFormDatabase.h"
#include "ui/MainWindowEvents.h"
#include "ui/frmZarozuv.h"

#include <QAction>
#include <QFileInfo>

namespace {

// File dialog filters shared by export and import; the first one is the .dta database type.
const QStringList DatabaseFilters{QStringLiteral("DTA file (*.dta)"), QStringLiteral("All files (*)")};
const QStringList CustomListFilters{QStringLiteral("Custom List file (*.clt)"),
                                    QStringLiteral("All files (*)")};

const QString ImportQuestion =
    QStringLiteral("This command will replace the current short forms database with the\n"
                   "one in the file you will choose. Have you exported the current database\n"
                   "so you can restore it if you need to? If not, click 'Cancel' and do so now.\n"
                   "After loading the new database, Zadeduza will close. On reloading\n"
                   "Zadeduza, the imported database will be used.");

const QString WrongTypeMessage =
    QStringLiteral("You can only import a database of the same type,\n"
                   "Original or Custom, as the type Zadeduza is now using.\n"
                   "Change to the other type from the File menu, and try again.");

const QString OriginalQuestion =
    QStringLiteral("This will reload Zadeduza's Original database of short forms.\n"
                   "On clicking OK, Zadeduza will close. When you run\n"
                   "Zadeduza after this, it will load with the Original database.\n"
                   "If you want to keep using the Custom short form\n"
                   "database, click Cancel.");

const QString CustomQuestion = QStringLiteral("This will load Zadeduza's Custom short forms database.\n"
                                              "On clicking OK, Zadeduza will close. When you run\n"
                                              "Zadeduza after this, it will load with the Custom database.\n"
                                              "If you want to keep using the Original short form\n"
                                              "database, click Cancel.");

// Sets caption, check and enabled state together, since each switch item changes all three at
// once.
void SetItem(QAction* item, const QString& caption, bool checked, bool enabled) {
    item->setText(caption);
    item->setChecked(checked);
    item->setEnabled(enabled);
}

} // namespace

// The int argument of each event is ignored; both custom-list items go to CustomList and differ
// only in the mode text.
void FileMenu::RegisterHandlers(MainWindowEvents& events) {
    using enum MainWindowEvent;
    events.Handle(mnuFile_Click, [this](int) { this->mnuFile_Click(); });
    events.Handle(mnuExport_Click, [this](int) { this->mnuExport_Click(); });
    events.Handle(mnuImport_Click, [this](int) { this->mnuImport_Click(); });
    events.Handle(mnuOriginalDB_Click, [this](int) { this->mnuOriginalDB_Click(); });
    events.Handle(mnuCustomDB_Click, [this](int) { this->mnuCustomDB_Click(); });
    events.Handle(mnuCustListAdd_Click, [this](int) { CustomList(QStringLiteral("Add")); });
    events.Handle(mnuCustListRemove_Click, [this](int) { CustomList(QStringLiteral("Remove")); });
}

// Compares the type read from the settings line at start, so it does not change during the session
// even after a switch, which ends the program anyway.
bool FileMenu::OriginalInUse() const {
    return context_.Setting.DatabaseType == OriginalDatabaseType;
}

// An information box whose title falls back to the window title when none is given; the buttons
// default to OK and Cancel.
MsgAnswer FileMenu::Tell(const QString& text, MsgButtons buttons, const QString& title) {
    return context_.Desktop.MsgBox(text, buttons, MsgIcon::Information,
                                   title.isEmpty() ? context_.WindowTitle : title);
}

// In protected mode export, import and both switch items are disabled. The item of the database in
// use is checked and disabled. For example, with the Original in use and unprotected,
// mnuOriginalDB reads "Using Original database", checked and disabled, while mnuCustomDB is
// unchecked and enabled.
void FileMenu::mnuFile_Click() {
    frmZarozuv& window = context_.MainWindow;
    const bool unprotected = !context_.Setting.ProtectedMode;
    window.mnuExport->setEnabled(unprotected);
    window.mnuImport->setEnabled(unprotected);
    const bool original = OriginalInUse();
    SetItem(window.mnuOriginalDB,
            original ? QStringLiteral("Using Original database")
                     : QStringLiteral("Change to &Original database"),
            original, !original && unprotected);
    SetItem(window.mnuCustomDB,
            original ? QStringLiteral("Change to &Custom database") : QStringLiteral("Using Custom database"),
            !original, original && unprotected);
}

// Writes the working database, unsaved changes included, to a file the user names, proposing
// DatabaseFileName.
void FileMenu::mnuExport_Click() {
    const QString path =
        context_.Desktop.GetSaveFileName({.Title = QStringLiteral("Choose a folder to save to"),
                                          .Filters = DatabaseFilters,
                                          .InitialFolder = context_.StartFolder,
                                          .ProposedName = DatabaseFileName});
    // An empty path means the dialog was cancelled.
    if (path.isEmpty() || !MayExportOver(path)) {
        return;
    }
    // The short forms as the user has them now, the changes not yet saved included.
    const DatabaseFileOutcome outcome =
        ExportDatabase(context_.Database, context_.SettingsLineToSave(), context_.Folder, path);
    if (!outcome.Ok) {
        context_.Desktop.MsgBox(QStringLiteral("The short forms database could not be exported to %1:\n%2")
                                    .arg(path, outcome.Error),
                                MsgButtons::Ok, MsgIcon::Exclamation, context_.WindowTitle);
    }
}

// Canonical paths are compared, so two spellings of the same file still match. A chosen file that
// does not exist yet is let through before any comparison. If the parked file is missing, its
// canonical path is empty and cannot equal the chosen one.
bool FileMenu::MayExportOver(const QString& path) {
    // The other database, parked in the program folder, is the only copy of it.
    const QString parked = OriginalInUse() ? CustomDatabaseFileName : OriginalDatabaseFileName;
    const QFileInfo chosen(path);
    if (!chosen.exists() ||
        chosen.canonicalFilePath() != QFileInfo(context_.Folder.FilePath(parked)).canonicalFilePath()) {
        return true;
    }
    // With the Original in use this reads "...holds your Custom database... Replace it with the
    // Original database...".
    const QString question =
        QStringLiteral("%1 holds your %2 database, which is not in use now. Replace it with the %3 "
                       "database you are using? Its short forms would be lost.")
            .arg(path, OriginalInUse() ? QStringLiteral("Custom") : QStringLiteral("Original"),
                 OriginalInUse() ? QStringLiteral("Original") : QStringLiteral("Custom"));
    return context_.Desktop.MsgBox(question, MsgButtons::OkCancel, MsgIcon::Exclamation,
                                   context_.WindowTitle) == MsgAnswer::Ok;
}

// The order is confirm, choose, read the first line, check the file, check its type, compose the
// backup, import, report and end. Each check returns before anything is replaced.
void FileMenu::mnuImport_Click() {
    if (Tell(ImportQuestion, MsgButtons::OkCancel, QStringLiteral("Zadeduza Import")) != MsgAnswer::Ok) {
        return;
    }
    const QString path =
        context_.Desktop.GetOpenFileName({.Title = QStringLiteral("Choose shortforms database to import"),
                                          .Filters = DatabaseFilters,
                                          .InitialFolder = context_.StartFolder,
                                          .ProposedName = {}});
    if (path.isEmpty()) {
        return;
    }
    const QString firstLine = GetFirstLineOfFile(context_.Folder, path);
    // FileErrorText is the value GetFirstLineOfFile gives when the file cannot be read.
    if (firstLine == FileErrorText) {
        Tell(QStringLiteral("Short forms database not found."));
        return;
    }
    // A file that is no database at all is told as such, not as one of the wrong type.
    if (const DatabaseFileOutcome check = CheckDatabaseFile(context_.Folder, path); !check.Ok) {
        TellNotImported(check.Error);
        return;
    }
    // A file whose first line contains the Original type is an Original database. It must match
    // the type in use: with the Custom in use such a file gets WrongTypeMessage.
    if (firstLine.contains(OriginalDatabaseType) != OriginalInUse()) {
        Tell(WrongTypeMessage);
        return;
    }
    // The database replaced is kept as the user has it now, changes not yet saved included.
    const QString backup = ComposeDatabaseText(context_.SettingsLineToSave(), context_.Database);
    // The backup text goes to ImportDatabase, and the message names ImportBackupFileName in the
    // program folder as where it was kept.
    const DatabaseFileOutcome outcome = ImportDatabase(context_.Folder, path, backup);
    if (!outcome.Ok) {
        TellNotImported(outcome.Error);
        return;
    }
    context_.Desktop.MsgBox(QStringLiteral("The database %1 is imported; Zadeduza will use it when it starts "
                                           "again. The database it replaced is kept as %2.")
                                .arg(path, context_.Folder.FilePath(ImportBackupFileName)),
                            MsgButtons::Ok, MsgIcon::Information, context_.WindowTitle);
    // Ends without the save offered at exit: the session's changes are already in the backup, not
    // in the imported database.
    context_.EndProgramNow();
}

void FileMenu::TellNotImported(const QString& error) {
    context_.Desktop.MsgBox(
        QStringLiteral("The database was not imported, and nothing was replaced.\n\n%1").arg(error),
        MsgButtons::Ok, MsgIcon::Exclamation, context_.WindowTitle);
}

void FileMenu::mnuOriginalDB_Click() {
    mnuFile_Click(); // a click on a checkable item changed its check: put it back
    if (OriginalInUse() || context_.Setting.ProtectedMode) {
        return;
    }
    if (!SaveBeforeSwitch()) {
        return;
    }
    // The working database is parked as the Custom file and the Original file is brought in, with
    // the Original type written into its settings line.
    Switch(CustomDatabaseFileName, OriginalDatabaseFileName, OriginalDatabaseType,
           QStringLiteral("Load Original Database"), OriginalQuestion);
}

// Unlike the switch to the Original, this first checks that the Custom file exists, because it is
// only created by an export under that name.
void FileMenu::mnuCustomDB_Click() {
    mnuFile_Click();
    if (!OriginalInUse() || context_.Setting.ProtectedMode) {
        return;
    }
    // Checked before the save offer, so a missing Custom file costs the user no questions.
    if (GetFirstLineOfFile(context_.Folder, CustomDatabaseFileName) == FileErrorText) {
        Tell(QStringLiteral("Custom database 'RIdeviru.dta' not found in Zadeduza folder\n\n"
                            "To start a Custom database, export the database under the name "
                            "RIdeviru.dta into %1, then choose this item again: the Custom database "
                            "begins as a copy of the one in use.")
                 .arg(context_.Folder.Path()),
             MsgButtons::Ok);
        return;
    }
    if (!SaveBeforeSwitch()) {
        return;
    }
    Switch(OriginalDatabaseFileName, CustomDatabaseFileName, CustomDatabaseType,
           QStringLiteral("Load Custom Database"), CustomQuestion);
}

bool FileMenu::SaveBeforeSwitch() {
    context_.OfferSaveOnExit();
    // Short forms of this session that could not be saved would stay behind with the database
    // parked now, and the program ends: no switch then (the failure has been told).
    return !context_.Database.DatabaseChanged;
}

// The confirmation comes after the save offer, so a Cancel here still leaves the session's saved
// changes in the working file. A failed SwitchDatabase leaves the program running on the current
// database.
void FileMenu::Switch(const QString& parkAs, const QString& bringIn, const QString& bringInType,
                      const QString& title, const QString& question) {
    if (Tell(question, MsgButtons::OkCancel, title) != MsgAnswer::Ok) {
        return;
    }
    const DatabaseFileOutcome outcome = SwitchDatabase(context_.Folder, parkAs, bringIn, bringInType);
    if (!outcome.Ok) {
        context_.Desktop.MsgBox(
            QStringLiteral("The database was not changed: Zadeduza goes on with the one it "
                           "uses now.\n\n%1")
                .arg(outcome.Error),
            MsgButtons::Ok, MsgIcon::Exclamation, context_.WindowTitle);
        return;
    }
    context_.EndProgramNow();
}

// The mode must be exactly "Add" to add a list; any other text removes one.
void FileMenu::CustomList(const QString& mode) {
    const bool adding = mode == u"Add";
    const QString path = context_.Desktop.GetOpenFileName(
        {.Title = QStringLiteral("Choose a Custom List to ") +
                  (adding ? QStringLiteral("Add") : QStringLiteral("Remove")),
         .Filters = CustomListFilters,
         .InitialFolder = context_.StartFolder,
         .ProposedName = {}});
    if (path.isEmpty()) {
        return;
    }
    frmZarozuv& window = context_.MainWindow;
    const QString progress = CustomListProgressText(adding);
    // ProcessEvents lets the display repaint before the file is read and the run starts.
    window.ShowInDisplay(progress);
    context_.Desktop.ProcessEvents();
    const QString text = context_.Folder.ReadProgramFile(path);
    // ReadProgramFile gives this text in place of the contents when the file cannot be read.
    if (text == u"File not found!") {
        window.ShowInDisplay(QStringLiteral("List not found"));
        Tell(QStringLiteral("Custom List not found."), MsgButtons::Ok);
        return;
    }
    // A missing or unreadable replacements file gives empty text and so no records; adding then
    // starts a new stack, and removing finds nothing to put back.
    ListReplacements replacements =
        ListReplacements::FromText(context_.Folder.ReadText(ListReplacements::FileName).value_or(QString()));
    // The progress callback repaints the display with the count of lines done on each call. The
    // replacements are passed by pointer, so the run can add and take records.
    const CustomListResult result =
        RunCustomList(context_.Database, text,
                      {.Adding = adding,
                       .Store = context_.StoreShortForm,
                       .Progress =
                           [&](int lines) {
                               window.ShowInDisplay(progress + u' ' + QString::number(lines));
                               context_.Desktop.ProcessEvents();
                           },
                       .Replacements = &replacements});
    // Written only after a Remember or Take changed the records. A failed write is told, but the
    // database changes of the run stay.
    if (replacements.Changed() &&
        !context_.Folder.WriteText(ListReplacements::FileName, replacements.ToText(), true)) {
        context_.Desktop.MsgBox(
            QStringLiteral("What the list replaced could not be written to %1:\n%2\n\n"
                           "Removing the list later would delete those short forms instead of putting "
                           "the earlier ones back.")
                .arg(context_.Folder.FilePath(ListReplacements::FileName), context_.Folder.LastError()),
            MsgButtons::Ok, MsgIcon::Exclamation, context_.WindowTitle);
    }
    // A file of one line is a header alone: the progress text must not stay as if work went on.
    window.ShowInDisplay(result.Ran
                             ? result.Report
                             : QStringLiteral("The list holds no line after its first: nothing was done."));
}

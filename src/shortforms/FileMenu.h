#pragma once

#include "platform/Platform.h"
#include "shortforms/ShortFormStore.h"

#include <QString>

#include <functional>

class MainWindowEvents;
class ProgramFolder;
class ShortFormDatabase;
class frmZarozuv;
struct Settings;

// The File menu: export and import of the database, the switch between the Original and the Custom
// database, and the custom lists. A switch or an import replaces the working database and ends the
// program at once; the next start loads the new file, its settings line included.
class FileMenu {
public:
    struct Context {
        Platform& Desktop;
        frmZarozuv& MainWindow;
        ProgramFolder& Folder;
        ShortFormDatabase& Database;
        const Settings& Setting;
        // UpdateShortForm, with a refusal shown to the user.
        std::function<StoreOutcome(StoreMode, const QString&, const QString&, const QString&)> StoreShortForm;
        // The settings line that saving now would write.
        std::function<QString()> SettingsLineToSave;
        // The question about the session's changes, and the saving, as at the program's end.
        std::function<void()> OfferSaveOnExit;
        // Ends the program at once: no questions, nothing saved.
        std::function<void()> EndProgramNow;
        QString WindowTitle;
        // Where the file dialogs start.
        QString StartFolder;
    };

    explicit FileMenu(Context context) : context_(std::move(context)) {}

    void RegisterHandlers(MainWindowEvents& events);

    void mnuFile_Click();
    void mnuExport_Click();
    void mnuImport_Click();
    void mnuOriginalDB_Click();
    void mnuCustomDB_Click();
    // Adds ("Add") or removes (any other mode) the short forms of a custom list the user chooses.
    void CustomList(const QString& mode);

private:
    // Which database is in use: the type in the working database's settings line as read at start
    // ("--" the Original). A switch writes the type of the database it brings in into it.
    bool OriginalInUse() const;
    MsgAnswer Tell(const QString& text, MsgButtons buttons = MsgButtons::OkCancel, const QString& title = {});
    // The offer to save made at exit; false when the session's short forms are still unsaved.
    bool SaveBeforeSwitch();
    void Switch(const QString& parkAs, const QString& bringIn, const QString& bringInType,
                const QString& title, const QString& question);
    void TellNotImported(const QString& error);
    // False when the user keeps the parked other database that the export would write over.
    bool MayExportOver(const QString& path);

    Context context_;
};

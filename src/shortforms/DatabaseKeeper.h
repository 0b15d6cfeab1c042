#pragma once

#include "shortforms/ShortFormStore.h"

#include <QString>

#include <utility>

class Platform;
class ProgramFolder;
class ShortFormDatabase;
struct Settings;

// The short-form database in its file in the program folder: read at start, converted once from the
// old entries, a short form stored, the database written with the settings line, and the question at
// exit about the session's changes. A file that cannot be read is reported and left as it is.
class DatabaseKeeper {
public:
    struct Context {
        Platform& Desktop;
        ProgramFolder& Folder;
        ShortFormDatabase& Database;
        Settings& Setting;
        bool& SettingsChanged;
        const bool& ExpanderRunning;
        // In Define Mode a refused short form is told by a beep rather than a message box.
        const bool& DefineMode;
        QString WindowTitle;
    };

    explicit DatabaseKeeper(Context context) : context_(std::move(context)) {}

    // Reads the database; false, after telling the user why, when it is not usable.
    bool Load();
    // A database from before the settings line's end marker gets its entries converted and is saved.
    void ConvertIfOld();
    // The values the question at exit compares are taken as they are now, right after start-up.
    void RememberStartState();
    // Stores, replaces or deletes a short form (an empty expansion deletes). A refusal is shown in
    // an information box, or as a beep in Define Mode; mode "N" then forgets the keys pressed meanwhile.
    StoreOutcome StoreShortForm(StoreMode mode, const QString& expected, const QString& shortForm,
                                const QString& expansion);
    // Asks about and performs the saving at exit.
    void OfferSaveOnExit();
    // Writes the database (and the settings line when rebuildSettings is set) to the program
    // folder; a failed write is reported and may be retried. True when written.
    bool SaveDatabase(bool rebuildSettings);

    // The settings line that saving now would write: rebuilt from the settings when they changed
    // during this session (and the window's place was not given on the command line), else as loaded.
    QString SettingsLineToSave() const;

private:
    // The values that the question at exit compares with their state right after start-up.
    struct StartState {
        bool CopyCtrlCToClips = false;
        bool ExpanderRunning = false;
        bool UseCalcSheet = false;
        bool operator==(const StartState&) const = default;
    };

    StartState Now() const;
    void ShowDatabaseError(const QString& problem);

    Context context_;
    StartState startState_;
};

/*
 * Connects the database file functions to the running program through the references held in
 * Context. Load and ConvertIfOld run at start, and RememberStartState records three values, which
 * OfferSaveOnExit later compares with their current values to decide whether to ask about
 * settings. StoreShortForm passes each change to UpdateShortForm and reports any refusal. Saving,
 * whether from ConvertIfOld or at exit, goes through SaveDatabase. It picks a rebuilt settings
 * line or the loaded one, and repeats a failed write while the user answers Yes.
 */
#include "shortforms/DatabaseKeeper.h"

#include "platform/KeyMemory.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "settings/Settings.h"
#include "settings/SettingsLine.h"
#include "shortforms/DatabaseFile.h"
#include "shortforms/OldEntryConversion.h"
#include "shortforms/ShortFormDatabase.h"

bool DatabaseKeeper::Load() {
    const DatabaseFileOutcome outcome = LoadDatabase(context_.Folder, context_.Database);
    if (!outcome.Ok) {
        ShowDatabaseError(outcome.Error);
    }
    return outcome.Ok;
}

void DatabaseKeeper::ShowDatabaseError(const QString& problem) {
    context_.Desktop.MsgBox(
        QStringLiteral("Zadeduza cannot start: its short-form database %1 is not usable.\n\n%2\n\n"
                       "The file has been left as it is. Put back a good copy (or remove the "
                       "folder's files to start again from the shipped database) and start "
                       "Zadeduza again.")
            .arg(context_.Folder.FilePath(DatabaseFileName), problem),
        MsgButtons::Ok, MsgIcon::Critical, context_.WindowTitle);
}

void DatabaseKeeper::ConvertIfOld() {
    // A settings line holding the end marker belongs to an already converted database, so
    // conversion runs only once.
    if (context_.Database.SettingsLine.contains(EndMarker)) {
        return;
    }
    ConvertOldEntries(context_.Database);
    // When the file cannot be written now, the converted entries stay in memory and are saved at
    // exit with everything else.
    SaveDatabase(true);
}

DatabaseKeeper::StartState DatabaseKeeper::Now() const {
    const Settings& setting = context_.Setting;
    return {setting.CopyCtrlCToClips, context_.ExpanderRunning, setting.UseCalcSheet};
}

QString DatabaseKeeper::SettingsLineToSave() const {
    const Settings& setting = context_.Setting;
    // Either a change flagged by the settings or a difference in the three start values counts as
    // changed.
    const bool changed = context_.SettingsChanged || Now() != startState_;
    return changed && !setting.PositionFromCommandLine ? BuildSettingsLine(setting)
                                                       : context_.Database.SettingsLine;
}

void DatabaseKeeper::RememberStartState() {
    startState_ = Now();
}

StoreOutcome DatabaseKeeper::StoreShortForm(StoreMode mode, const QString& expected, const QString& shortForm,
                                            const QString& expansion) {
    Platform& platform = context_.Desktop;
    StoreOutcome outcome = UpdateShortForm(context_.Database, mode, expected, shortForm, expansion);
    if (!outcome.Message.isEmpty()) {
        if (context_.DefineMode) {
            platform.Beep();
        } else {
            platform.MsgBox(outcome.Message, MsgButtons::Ok, MsgIcon::Information, context_.WindowTitle);
        }
    }
    // The key memory is cleared after every store in mode N, whether or not it was refused.
    if (mode == StoreMode::N) {
        KeyMemory::ClearKeyMemory(platform);
    }
    return outcome;
}

void DatabaseKeeper::OfferSaveOnExit() {
    // In protected mode nothing is asked and nothing is saved at exit.
    if (context_.Setting.ProtectedMode) {
        return;
    }
    bool rebuildSettings = false;
    if (Now() != startState_ || context_.SettingsChanged) {
        rebuildSettings =
            context_.Desktop.MsgBox(QStringLiteral("Save changes to settings made during this session?"),
                                    MsgButtons::YesNo, MsgIcon::Question,
                                    context_.WindowTitle + QStringLiteral(": Save Changes?"),
                                    true) == MsgAnswer::Yes;
    }
    // A save happens when the entries changed or the user chose to keep the settings; answering No
    // with unchanged entries writes nothing.
    if (context_.Database.DatabaseChanged || rebuildSettings) {
        SaveDatabase(rebuildSettings);
    }
}

bool DatabaseKeeper::SaveDatabase(bool rebuildSettings) {
    const Settings& setting = context_.Setting;
    // With the window's place from the command line, the loaded line is kept even when a rebuild
    // is asked for, so that place is not written into the file.
    const QString settingsLine = rebuildSettings && !setting.PositionFromCommandLine
                                     ? BuildSettingsLine(setting)
                                     : context_.Database.SettingsLine;
    DatabaseFileOutcome outcome;
    // The settings line is chosen once before the loop, so each retry writes the same text.
    while (!(outcome = ::SaveDatabase(context_.Database, settingsLine, context_.Folder)).Ok) {
        const MsgAnswer answer = context_.Desktop.MsgBox(
            QStringLiteral("Your short forms and settings could not be saved to %1:\n%2\n\n"
                           "Free some space or fix the folder, then choose Yes to try again. "
                           "No leaves the file as it was before this session's changes.")
                .arg(context_.Folder.FilePath(DatabaseFileName), outcome.Error),
            MsgButtons::YesNo, MsgIcon::Critical, context_.WindowTitle, true);
        if (answer != MsgAnswer::Yes) {
            return false;
        }
    }
    if (rebuildSettings) {
        // Only a written rebuilt line clears the flag; a save that keeps the loaded line leaves
        // pending settings changes marked.
        context_.SettingsChanged = false;
    }
    return true;
}

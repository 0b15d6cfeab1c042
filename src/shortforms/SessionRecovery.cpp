#include "shortforms/SessionRecovery.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "settings/Settings.h"
#include "shortforms/DatabaseDifference.h"
#include "shortforms/DatabaseFile.h"

bool SessionRecovery::OfferRestore() {
    ProgramFolder& folder = context_.Folder;
    if (!folder.Exists(FileName)) {
        return false;
    }
    ShortFormDatabase recovered;
    const std::optional<QString> text = folder.ReadText(FileName);
    if (!text || !LoadDatabaseText(*text, recovered).Ok) {
        // Written atomically, it cannot be torn; one that cannot be read is not ours to guess at.
        return false;
    }
    const DatabaseDifference difference = CompareDatabases(context_.Database, recovered);
    if (difference.Empty()) {
        folder.Remove(FileName);
        return false;
    }
    const MsgAnswer answer = context_.Desktop.MsgBox(
        QStringLiteral("Zadeduza did not close normally last time, and these changes of that session were "
                       "not saved:\n\n%1\nRestore them now?")
            .arg(difference.Describe()),
        MsgButtons::YesNo, MsgIcon::Question, context_.WindowTitle + QStringLiteral(": Restore Changes?"),
        true);
    if (answer != MsgAnswer::Yes) {
        folder.Remove(FileName);
        return false;
    }
    RestoreFrom(recovered);
    return true;
}

// The recovered database replaces the loaded one and is saved; when it cannot be saved now, the
// recovery file stays and the changes are saved at exit.
void SessionRecovery::RestoreFrom(const ShortFormDatabase& recovered) {
    ShortFormDatabase& database = context_.Database;
    database.LetterGroups = recovered.LetterGroups;
    database.DatabaseChanged = true;
    if (SaveDatabase(database, recovered.SettingsLine, context_.Folder).Ok) {
        context_.Folder.Remove(FileName);
    } else {
        database.SettingsLine = recovered.SettingsLine;
    }
}

void SessionRecovery::Begin() {
    Keep(context_.SettingsLineToSave());
}

bool SessionRecovery::ChangedSinceKept(const QString& settingsLine) const {
    const auto& groups = context_.Database.LetterGroups;
    for (int index = 0; index < LetterCount; ++index) {
        if (groups[index].constData() != keptGroups_[index].constData() ||
            groups[index].size() != keptGroups_[index].size()) {
            return true;
        }
    }
    return settingsLine != keptSettingsLine_;
}

void SessionRecovery::Keep(const QString& settingsLine) {
    keptGroups_ = context_.Database.LetterGroups;
    keptSettingsLine_ = settingsLine;
}

void SessionRecovery::Track() {
    // In Protected Mode nothing of the session is saved at exit, so nothing is kept for a crash either.
    if (finished_ || context_.Setting.ProtectedMode) {
        return;
    }
    const QString settingsLine = context_.SettingsLineToSave();
    if (!ChangedSinceKept(settingsLine)) {
        return;
    }
    const ShortFormDatabase& database = context_.Database;
    const bool unsaved = database.DatabaseChanged || settingsLine != database.SettingsLine;
    if (!unsaved) {
        Keep(settingsLine);
        RemoveFile();
        return;
    }
    // A failed write is tried again at the next change (a folder that cannot be written has been
    // reported at start).
    if (context_.Folder.WriteText(FileName, ComposeDatabaseText(settingsLine, database), true)) {
        fileWritten_ = true;
    }
    Keep(settingsLine);
}

void SessionRecovery::Finish() {
    finished_ = true;
    // Short forms that the exit could not save stay in the file for the next start.
    if (context_.Database.DatabaseChanged) {
        return;
    }
    RemoveFile();
}

void SessionRecovery::Discard() {
    finished_ = true;
    RemoveFile();
}

void SessionRecovery::RemoveFile() {
    if (fileWritten_ && context_.Folder.Remove(FileName)) {
        fileWritten_ = false;
    }
}

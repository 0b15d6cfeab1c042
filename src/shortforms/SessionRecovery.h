#pragma once

#include "shortforms/ShortFormDatabase.h"

#include <QString>

#include <array>
#include <functional>

class Platform;
class ProgramFolder;
struct Settings;

// Keeps the session's unsaved short forms and settings safe from a crash, a killed session or a
// power cut. The database and the settings are saved only when the program closes (and asks); until
// then every change is written at once to a recovery file beside the database, in the database's
// own format, atomically and readable by the user only. A normal close removes the file; the next
// start after a run that did not close normally offers to restore what it holds.
//
// Changes are found whatever made them: a letter group that changed no longer shares its text with
// the copy kept here (the texts are shared until written to), and the settings line that saving
// would write is compared with the one last kept. The check costs a few comparisons a pass.
class SessionRecovery {
public:
    struct Context {
        Platform& Desktop;
        ProgramFolder& Folder;
        ShortFormDatabase& Database;
        const Settings& Setting;
        // The settings line that saving now would write (DatabaseKeeper::SettingsLineToSave).
        std::function<QString()> SettingsLineToSave;
        QString WindowTitle;
    };

    static inline const QString FileName = QStringLiteral("DOrArure.rcv");

    explicit SessionRecovery(Context context) : context_(std::move(context)) {}

    // Right after the database is loaded: when a recovery file holds changes, says what they are and
    // offers them back. Restored changes are saved to the database at once. True when restored.
    bool OfferRestore();
    // From now on the database and settings as they are count as kept.
    void Begin();
    // After each pass's window events: writes the recovery file when anything changed since.
    void Track();
    // The program closed normally (the question at exit has been answered): the file goes.
    void Finish();
    // The database file was replaced by another database: the changes kept were made to the old one
    // and are not offered at the next start.
    void Discard();

private:
    bool ChangedSinceKept(const QString& settingsLine) const;
    void Keep(const QString& settingsLine);
    void RemoveFile();
    void RestoreFrom(const ShortFormDatabase& recovered);

    Context context_;
    std::array<QString, LetterCount> keptGroups_;
    QString keptSettingsLine_;
    bool fileWritten_ = false;
    bool finished_ = false;
};

#pragma once

#include "shortforms/ShortFormDatabase.h"

#include <QString>

class ProgramFolder;

// The database file: the settings line, the 26 letter groups a to z one after the other, and one
// CR LF at the end; Windows-1252 (or UTF-8 behind a byte-order mark when a character needs it).
inline const QString DatabaseFileName = QStringLiteral("DOrArure.dta");

// The largest database file read: 64 MiB, some 1.5 million short forms. A larger file is refused
// with a message (and left as it is) rather than taking the memory and the time of the desktop.
inline constexpr qint64 MaxDatabaseBytes = 64LL * 1024 * 1024;

// How a load or save went; Error says what is wrong, in words for a message box.
struct DatabaseFileOutcome {
    bool Ok = false;
    QString Error;
};

// Splits a database file's text into the settings line and the letter groups. A text without a
// CR LF after the settings line, or that lacks a letter group, or holds groups out of order, or text
// between the settings line and group a, is refused (line ends of a lone LF are read as CR LF, and
// the database is then marked changed so that it is written back with CR LF) with a message naming what is
// wrong; the database is then left as it was, and the file must not be overwritten.
DatabaseFileOutcome LoadDatabaseText(const QString& text, ShortFormDatabase& database);
// Reads DOrArure.dta from the folder and loads it; the error names the file.
DatabaseFileOutcome LoadDatabase(const ProgramFolder& folder, ShortFormDatabase& database);

// The file's text: the settings line, the groups a to z, one final CR LF.
QString ComposeDatabaseText(const QString& settingsLine, const ShortFormDatabase& database);

// Writes DOrArure.dta with this settings line (a freshly built one, or database.SettingsLine to keep
// the line as loaded), atomically and readable by the user only. On success
// the settings line becomes the database's and DatabaseChanged is cleared. A database whose groups
// are not all there (never loaded, or a failed load) is refused, so a bad file is never replaced by
// an incomplete one.
DatabaseFileOutcome SaveDatabase(ShortFormDatabase& database, const QString& settingsLine,
                                 ProgramFolder& folder);

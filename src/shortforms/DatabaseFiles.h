#pragma once

#include "shortforms/DatabaseFile.h"

#include <QString>

class ProgramFolder;
class ShortFormDatabase;

// The database files beside the working one: the parked Original and Custom databases, exported
// copies, imported ones, and the copy an import keeps of the database it replaced.
inline const QString OriginalDatabaseFileName = QStringLiteral("RIzada.dta");
inline const QString CustomDatabaseFileName = QStringLiteral("RIdeviru.dta");
inline const QString ImportBackupFileName = QStringLiteral("DOrArure-before-import.dta");

// What GetFirstLineOfFile gives for a file that cannot be read.
inline const QString FileErrorText = QStringLiteral("FileError");
// The database type of the Original database, in its settings line.
inline const QString OriginalDatabaseType = QStringLiteral("--");

// The file's first line (up to its first line end), or "FileError" when it cannot be read.
QString GetFirstLineOfFile(const ProgramFolder& folder, const QString& path);

// Writes the database as it stands in memory, with this settings line, to `path` (a full path or a
// name in the folder): atomically, readable by the user only.
DatabaseFileOutcome ExportDatabase(const ShortFormDatabase& database, const QString& settingsLine,
                                   ProgramFolder& folder, const QString& path);

// Reads a database file and loads it into a scratch database: Ok when the program could start on it,
// else an error that names what is wrong.
DatabaseFileOutcome CheckDatabaseFile(const ProgramFolder& folder, const QString& path);

// Makes the file at `from` the working database, byte for byte, after checking it loads. The
// database being replaced is first written to DOrArure-before-import.dta (from `backupText`, the
// database as the user has it now). Every file is written atomically and readable by the user only.
// On any failure the working database is left as it was.
DatabaseFileOutcome ImportDatabase(ProgramFolder& folder, const QString& from, const QString& backupText);

// The database type a custom database gets when it is switched in with another type in its
// settings line (a copy exported from the Original keeps the Original's "--").
inline const QString CustomDatabaseType = QStringLiteral("++");

// The Original/Custom switch: checks that the parked database `bringIn` loads, parks the working
// database as `parkAs`, and copies `bringIn` over the working database. The database brought in is
// marked with the type of what it is, `bringInType` ("--" for the Original, else the Custom type),
// so that the next start knows which database is in use: when its settings line says otherwise,
// that type is written into it (else its bytes are copied as they are). A failure before the last
// step leaves the working database as it was; the error says what failed.
DatabaseFileOutcome SwitchDatabase(ProgramFolder& folder, const QString& parkAs, const QString& bringIn,
                                   const QString& bringInType);

// True when a settings line's database type is the Original's.
bool IsOriginalType(const QString& databaseType);

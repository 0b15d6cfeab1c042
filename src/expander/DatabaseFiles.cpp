/*
 * Reads, checks, exports, imports and switches short-form database files in the program folder. A
 * check loads the file into a scratch database, so a file that fails to load never replaces the
 * database file. Import and switch both check first. They then keep the current state, as a backup
 * text or a parked copy, before copying the new file over the database file with user-only writes.
 * Every step returns an outcome whose error text names the file or the write that failed.
 */
#include "expander/DatabaseFiles.h"

#include "expander/ShortFormDatabase.h"
#include "platform/ProgramFolder.h"
#include "platform/TextCodec.h"

#include <QFile>

#include <optional>

namespace {

// How much of a file GetFirstLineOfFile reads.
constexpr qint64 FirstLineLimit = 64 * 1024;

DatabaseFileOutcome Failure(const QString& error) {
    return {false, error};
}

// Copies a file's bytes over another, atomically and readable by the user only.
DatabaseFileOutcome CopyPrivately(ProgramFolder& folder, const QString& from, const QString& to) {
    // The raw bytes are copied, so the file's text is written back without being decoded.
    const std::optional<QByteArray> bytes = folder.ReadBytes(from);
    if (!bytes) {
        return Failure(QStringLiteral("\"%1\" cannot be read.").arg(folder.FilePath(from)));
    }
    if (!folder.WriteBytes(to, *bytes, true)) {
        return Failure(folder.LastError());
    }
    return {true, {}};
}

} // namespace

QString GetFirstLineOfFile(const ProgramFolder& folder, const QString& path) {
    QFile file(folder.FilePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        // A failure to open or read gives FileErrorText in place of a line.
        return FileErrorText;
    }
    // A settings line is short: the head of the file is enough, however long the file.
    const QByteArray head = file.read(FirstLineLimit);
    if (file.error() != QFileDevice::NoError) {
        return FileErrorText;
    }
    const QString text = TextCodec::Decode(head);
    qsizetype end = text.indexOf(u'\r');
    const qsizetype lineFeed = text.indexOf(u'\n');
    // The line ends at whichever of CR or LF comes first: "a\nb\r" gives "a".
    if (end < 0 || (lineFeed >= 0 && lineFeed < end)) {
        end = lineFeed;
    }
    // When neither appears in the first 64 KB, the whole head that was read is returned.
    return end < 0 ? text : text.left(end);
}

DatabaseFileOutcome ExportDatabase(const ShortFormDatabase& database, const QString& settingsLine,
                                   ProgramFolder& folder, const QString& path) {
    if (!folder.WriteText(path, ComposeDatabaseText(settingsLine, database), true)) {
        return Failure(folder.LastError());
    }
    return {true, {}};
}

DatabaseFileOutcome CheckDatabaseFile(const ProgramFolder& folder, const QString& path) {
    const QString fullPath = folder.FilePath(path);
    // The size is checked before reading, so an oversized file is never loaded; the MB figures are
    // rounded down, so a file of 5.9 MB reports 5.
    if (const qint64 length = folder.FileLength(path); length > MaxDatabaseBytes) {
        return Failure(QStringLiteral("\"%1\" is %2 MB long, more than the %3 MB that Zadeduza reads.")
                           .arg(fullPath)
                           .arg(length / (1024 * 1024))
                           .arg(MaxDatabaseBytes / (1024 * 1024)));
    }
    const std::optional<QString> text = folder.ReadText(path);
    if (!text) {
        return Failure(QStringLiteral("\"%1\" cannot be read.").arg(fullPath));
    }
    ShortFormDatabase scratch;
    DatabaseFileOutcome outcome = LoadDatabaseText(*text, scratch);
    if (!outcome.Ok) {
        outcome.Error = QStringLiteral("\"%1\" is not a short-forms database Zadeduza can use: %2")
                            .arg(fullPath, outcome.Error);
    }
    return outcome;
}

DatabaseFileOutcome ImportDatabase(ProgramFolder& folder, const QString& from, const QString& backupText) {
    if (DatabaseFileOutcome check = CheckDatabaseFile(folder, from); !check.Ok) {
        return check;
    }
    if (!folder.WriteText(ImportBackupFileName, backupText, true)) {
        return Failure(folder.LastError());
    }
    return CopyPrivately(folder, from, DatabaseFileName);
}

DatabaseFileOutcome SwitchDatabase(ProgramFolder& folder, const QString& parkAs, const QString& bringIn) {
    if (DatabaseFileOutcome check = CheckDatabaseFile(folder, bringIn); !check.Ok) {
        return check;
    }
    // The current database is parked before it is overwritten; if parking fails, the database file
    // is left as it was.
    if (DatabaseFileOutcome parked = CopyPrivately(folder, DatabaseFileName, parkAs); !parked.Ok) {
        return parked;
    }
    return CopyPrivately(folder, bringIn, DatabaseFileName);
}

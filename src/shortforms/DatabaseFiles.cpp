/*
 * Handles the database files beside the working one: reading a file's first line, exporting,
 * checking, importing and switching between the parked Original and Custom databases. Before an
 * import or a switch replaces the working file, CheckDatabaseFile loads the candidate into a
 * throwaway database with the same checks as start-up, so a file that would not load is not copied
 * in. Every write passes true to ProgramFolder's write calls, and failures come back as message
 * texts in DatabaseFileOutcome. ImportDatabase and SwitchDatabase each write their backup or
 * parked copy before the working file is touched.
 */
#include "shortforms/DatabaseFiles.h"

#include "platform/ProgramFolder.h"
#include "platform/TextCodec.h"
#include "settings/SettingsLine.h"
#include "shortforms/ShortFormDatabase.h"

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
    // The bytes are copied without decoding, so the encoding and line ends stay as they were.
    const std::optional<QByteArray> bytes = folder.ReadBytes(from);
    if (!bytes) {
        return Failure(QStringLiteral("\"%1\" cannot be read.").arg(folder.FilePath(from)));
    }
    if (!folder.WriteBytes(to, *bytes, true)) {
        return Failure(folder.LastError());
    }
    return {true, {}};
}

// Where a text's first line ends: its first CR or LF, or its length.
qsizetype FirstLineEnd(const QString& text) {
    qsizetype end = text.indexOf(u'\r');
    const qsizetype lineFeed = text.indexOf(u'\n');
    // Whichever of CR and LF comes first ends the line: in "ab\ncd\r\n" the LF at 2 wins over the
    // CR at 5.
    if (end < 0 || (lineFeed >= 0 && lineFeed < end)) {
        end = lineFeed;
    }
    return end < 0 ? text.size() : end;
}

} // namespace

QString GetFirstLineOfFile(const ProgramFolder& folder, const QString& path) {
    QFile file(folder.FilePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return FileErrorText;
    }
    // A settings line is short: the head of the file is enough, however long the file.
    const QByteArray head = file.read(FirstLineLimit);
    // A read error after a successful open gives the same text as a failed open.
    if (file.error() != QFileDevice::NoError) {
        return FileErrorText;
    }
    // Only the head is decoded, so a first line longer than the limit comes back cut at it.
    const QString text = TextCodec::Decode(head);
    return text.left(FirstLineEnd(text));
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
    // The scratch database only serves the check; just the outcome is kept.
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
    // The backup is written first; if that write fails, the working file is not touched.
    if (!folder.WriteText(ImportBackupFileName, backupText, true)) {
        return Failure(folder.LastError());
    }
    return CopyPrivately(folder, from, DatabaseFileName);
}

bool IsOriginalType(const QString& databaseType) {
    return databaseType == OriginalDatabaseType;
}

DatabaseFileOutcome SwitchDatabase(ProgramFolder& folder, const QString& parkAs, const QString& bringIn,
                                   const QString& bringInType) {
    if (DatabaseFileOutcome check = CheckDatabaseFile(folder, bringIn); !check.Ok) {
        return check;
    }
    const std::optional<QByteArray> bytes = folder.ReadBytes(bringIn);
    if (!bytes) {
        return Failure(QStringLiteral("\"%1\" cannot be read.").arg(folder.FilePath(bringIn)));
    }
    QByteArray incoming = *bytes;
    QString text = TextCodec::Decode(incoming);
    const QString settingsLine = text.left(FirstLineEnd(text));
    // The settings line is rewritten only when the two types differ in being the Original's or
    // not. Two different custom types both count as not Original, so the bytes are copied as they
    // are.
    if (IsOriginalType(DatabaseTypeOfLine(settingsLine)) != IsOriginalType(bringInType)) {
        // Only the first line's characters are replaced and the rest of the text is kept, but the
        // whole text is encoded again, so its bytes may differ from the file's.
        incoming = TextCodec::Encode(
            text.replace(0, settingsLine.size(), WithDatabaseType(settingsLine, bringInType)));
    }
    // The working database is parked before it is overwritten; a failed park returns here and
    // leaves it in place.
    if (DatabaseFileOutcome parked = CopyPrivately(folder, DatabaseFileName, parkAs); !parked.Ok) {
        return parked;
    }
    if (!folder.WriteBytes(DatabaseFileName, incoming, true)) {
        return Failure(folder.LastError());
    }
    return {true, {}};
}

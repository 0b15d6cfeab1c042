/*
 * Reads and writes the database file's text: a settings line ended by CR LF, then 26 letter
 * groups, each starting with CR LF and its letter. LoadDatabaseText first turns lone LFs into CR
 * LF and checks how the settings line ends. It finds each group's start and checks that all are
 * present, that group a starts right at the settings line's end and that the groups are in order.
 * Only after every check passes does it write into the database, so a refused text leaves the
 * database as it was. ComposeDatabaseText joins the pieces with one final CR LF, and SaveDatabase
 * writes that only when CheckComplete passes.
 */
#include "shortforms/DatabaseFile.h"

#include "platform/ProgramFolder.h"

#include <QStringList>

#include <array>

namespace {

// Every entry, and so every group, begins with this break: group b looks like "\r\nb...\r\nb...".
const QString EntryBreak = QStringLiteral("\r\n");

// Index 0 gives 'a' and 25 gives 'z', matching the order of LetterGroups.
QChar LetterAt(int index) {
    return QChar(u'a' + index);
}

DatabaseFileOutcome Failure(const QString& error) {
    return {false, error};
}

QString MissingLettersError(const QStringList& missing) {
    if (missing.size() == 1) {
        return QStringLiteral(
                   "The database has no short forms for the letter %1: no line begins with \"%1\".")
            .arg(missing.front());
    }
    return QStringLiteral("The database has no short forms for the letters %1: no line begins with them.")
        .arg(missing.join(QStringLiteral(", ")));
}

// Where each group begins: the first CR LF followed by its letter; -1 when there is none.
std::array<qsizetype, LetterCount> GroupStarts(const QString& text, qsizetype from) {
    std::array<qsizetype, LetterCount> starts{};
    // Only the needle's third character is overwritten for each letter, so one string serves as
    // "\r\na", "\r\nb" and so on.
    QString needle = EntryBreak + u'a';
    for (int index = 0; index < LetterCount; ++index) {
        needle[2] = LetterAt(index);
        // The search starts at the settings line's CR, so group a can be found right there.
        starts[index] = text.indexOf(needle, from);
    }
    return starts;
}

QString CheckGroupStarts(const std::array<qsizetype, LetterCount>& starts, qsizetype settingsEnd) {
    QStringList missing;
    for (int index = 0; index < LetterCount; ++index) {
        if (starts[index] < 0) {
            missing << LetterAt(index);
        }
    }
    if (!missing.isEmpty()) {
        return MissingLettersError(missing);
    }
    // Group a must begin at the settings line's own CR; anything else means text stands between
    // them.
    if (starts[0] != settingsEnd) {
        return QStringLiteral("The database has text between its settings line and its first short form "
                              "of the letter a.");
    }
    for (int index = 1; index < LetterCount; ++index) {
        // Example: if the first "\r\nc" is at 500 and the first "\r\nb" at 900, the message says
        // the letter c stands before the letter b.
        if (starts[index] < starts[index - 1]) {
            return QStringLiteral("The letter groups of the database are out of order: the first short form "
                                  "of the letter %1 stands before the first of the letter %2.")
                .arg(LetterAt(index))
                .arg(LetterAt(index - 1));
        }
    }
    return {};
}

QString CheckSettingsLine(const QString& text, qsizetype settingsEnd) {
    if (text.isEmpty()) {
        return QStringLiteral("The database is empty.");
    }
    if (settingsEnd < 0) {
        return QStringLiteral("The database has no CR LF line end after its settings line.");
    }
    // The CR that ends the settings line must be followed by an LF; a lone CR survives the LF
    // conversion and is refused here.
    if (settingsEnd + 1 >= text.size() || text[settingsEnd + 1] != u'\n') {
        return QStringLiteral("The settings line of the database ends in a CR without LF.");
    }
    return {};
}

// What the file needs to be loaded back: a settings line on one line, and every group present.
QString CheckComplete(const QString& settingsLine, const ShortFormDatabase& database) {
    // A break inside the settings line would end the saved file's first line early, and the next
    // load would refuse the rest as text before group a.
    if (settingsLine.contains(u'\r') || settingsLine.contains(u'\n')) {
        return QStringLiteral("The settings line holds a line break.");
    }
    for (int index = 0; index < LetterCount; ++index) {
        // Each loaded group starts with CR LF and its letter, so an empty group, or one never
        // loaded, fails here.
        if (!database.LetterGroups[index].startsWith(EntryBreak + LetterAt(index))) {
            return QStringLiteral("The letter group %1 has no short forms.").arg(LetterAt(index));
        }
    }
    return {};
}

// A line feed without a carriage return before it (a file saved by an editor that writes LF line
// ends) ends a line as CR LF does.
QString WithCrLfBreaks(const QString& text) {
    if (!text.contains(u'\n')) {
        return text;
    }
    QString result;
    // Reserves room for about one added CR per 16 characters.
    result.reserve(text.size() + text.size() / 16);
    QChar previous;
    for (const QChar character : text) {
        // Only an LF with no CR before it gets one: "a\nb\r\nc" becomes "a\r\nb\r\nc", and
        // existing CR LF pairs stay as they are.
        if (character == u'\n' && previous != u'\r') {
            result += u'\r';
        }
        result += character;
        previous = character;
    }
    return result;
}

} // namespace

DatabaseFileOutcome LoadDatabaseText(const QString& fileText, ShortFormDatabase& database) {
    const QString text = WithCrLfBreaks(fileText);
    // After the conversion, the first CR ends the settings line.
    const qsizetype settingsEnd = text.indexOf(u'\r');
    if (const QString error = CheckSettingsLine(text, settingsEnd); !error.isEmpty()) {
        return Failure(error);
    }
    const std::array<qsizetype, LetterCount> starts = GroupStarts(text, settingsEnd);
    if (const QString error = CheckGroupStarts(starts, settingsEnd); !error.isEmpty()) {
        return Failure(error);
    }
    for (int index = 0; index < LetterCount; ++index) {
        // Each group runs up to the next group's start; group z runs to the end of the text, so
        // the file's trailing line ends land in it and are chopped below.
        const qsizetype end = index + 1 < LetterCount ? starts[index + 1] : text.size();
        database.LetterGroups[index] = text.mid(starts[index], end - starts[index]);
    }
    // The file's last line end, and any empty lines an editor left after it, end no entry.
    QString& lastGroup = database.LetterGroups[LetterCount - 1];
    while (lastGroup.endsWith(EntryBreak)) {
        lastGroup.chop(2);
    }
    database.SettingsLine = text.left(settingsEnd);
    // A file whose line ends an editor changed is written back with CR LF at the next save.
    database.DatabaseChanged = text.size() != fileText.size();
    return {true, {}};
}

DatabaseFileOutcome LoadDatabase(const ProgramFolder& folder, ShortFormDatabase& database) {
    const QString path = folder.FilePath(DatabaseFileName);
    // The length is checked before reading, so an oversized file is never read into memory.
    if (const qint64 length = folder.FileLength(DatabaseFileName); length > MaxDatabaseBytes) {
        return Failure(
            QStringLiteral("The short-form database \"%1\" is %2 MB long, more than the %3 MB that "
                           "Zadeduza reads.")
                .arg(path)
                .arg(length / (1024 * 1024))
                .arg(MaxDatabaseBytes / (1024 * 1024)));
    }
    const std::optional<QString> text = folder.ReadText(DatabaseFileName);
    if (!text) {
        return Failure(QStringLiteral("The short-form database \"%1\" cannot be read.").arg(path));
    }
    DatabaseFileOutcome outcome = LoadDatabaseText(*text, database);
    if (!outcome.Ok) {
        outcome.Error =
            QStringLiteral("The short-form database \"%1\" is damaged: %2").arg(path, outcome.Error);
    }
    return outcome;
}

QString ComposeDatabaseText(const QString& settingsLine, const ShortFormDatabase& database) {
    QString text = settingsLine;
    for (const QString& group : database.LetterGroups) {
        text += group;
    }
    // Any CR LF left at the end of group z is chopped, so the file ends in exactly one.
    if (text.endsWith(EntryBreak)) {
        text.chop(2);
    }
    return text + EntryBreak;
}

DatabaseFileOutcome SaveDatabase(ShortFormDatabase& database, const QString& settingsLine,
                                 ProgramFolder& folder) {
    if (const QString error = CheckComplete(settingsLine, database); !error.isEmpty()) {
        return Failure(QStringLiteral("The short forms were not saved. %1").arg(error));
    }
    if (!folder.WriteText(DatabaseFileName, ComposeDatabaseText(settingsLine, database), true)) {
        return Failure(QStringLiteral("The short forms were not saved. %1").arg(folder.LastError()));
    }
    // The database takes on the settings line only after a successful write, so a failed save
    // keeps the one it had.
    database.SettingsLine = settingsLine;
    database.DatabaseChanged = false;
    return {true, {}};
}

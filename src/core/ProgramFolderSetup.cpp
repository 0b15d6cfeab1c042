/*
 * Decides where the program folder lives, finds the shipped data files, fills a new or empty
 * folder with copies of them, and splits the command line into the program's own options and the
 * remaining text. main calls ParseProgramArguments first, uses DefaultPath when no folder was
 * named, and calls Seed with ShippedDataPath before the Program is built on that folder.
 */
#include "core/ProgramFolderSetup.h"

#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ProgramFolderSetup {

QString DefaultPath() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base-directory rules require:
    // XDG_DATA_HOME=data gives ~/.local/share/zadeduza.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return base + QStringLiteral("/zadeduza");
}

QString ShippedDataPath() {
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zadeduza");
    // The installed folder counts only when it holds DOrArure.dta; an executable in /usr/bin looks
    // in /usr/bin/../share/zadeduza, cleaned to /usr/share/zadeduza.
    if (QFileInfo::exists(installed + QStringLiteral("/DOrArure.dta"))) {
        return QDir::cleanPath(installed);
    }
    // The build-time source data folder, which need not exist: Seed then reports it.
    return QStringLiteral(ZADEDUZA_SOURCE_DATA_DIR);
}

bool Seed(const QString& folderPath, const QString& shippedPath, QString* error) {
    QDir folder(folderPath);
    // Any entry, hidden ones included, counts as content: such a folder is kept untouched and
    // reported as success.
    if (folder.exists() && !folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        return true;
    }
    // mkpath also succeeds on an existing empty folder, which is then filled like a new one.
    if (!QDir().mkpath(folderPath)) {
        *error = QStringLiteral("The folder %1 could not be created.").arg(folderPath);
        return false;
    }
    QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir shipped(shippedPath);
    // The target is created before the shipped folder is checked, so a failure here leaves an
    // empty folder that the next start seeds again.
    if (shippedPath.isEmpty() || !shipped.exists()) {
        *error =
            QStringLiteral("The program's shipped files were not found (looked in \"%1\").").arg(shippedPath);
        return false;
    }
    ProgramFolder target(folderPath);
    // Only files at the shipped folder's top level are copied; subfolders are skipped.
    for (const QFileInfo& file : shipped.entryInfoList(QDir::Files)) {
        if (!target.CopyFile(file.absoluteFilePath(), file.fileName())) {
            *error = QStringLiteral("%1 could not be copied into %2: %3")
                         .arg(file.fileName(), folderPath, target.LastError());
            // A failed copy stops the loop and keeps the files copied so far; the folder is then
            // not empty, so a later Seed leaves it as it is.
            return false;
        }
        // Each copy gets owner read and write only, whatever bits the shipped file had.
        QFile::setPermissions(target.FilePath(file.fileName()), QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

} // namespace ProgramFolderSetup

namespace {

// A command-line field may be a negative number (a position left of the screen); any other argument
// that begins with "-" is meant as an option.
bool LooksLikeOption(const QString& argument) {
    // A lone "-" and anything not starting with a dash are plain fields.
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) {
        return false;
    }
    bool numeric = false;
    argument.toLongLong(&numeric);
    // "-120" parses as a number and stays a field; "-x" does not and is an option.
    return !numeric;
}

} // namespace

ProgramArguments ParseProgramArguments(const QStringList& arguments, const QString& folderFromEnvironment) {
    ProgramArguments result;
    // The environment's folder is the starting value; each --folder overrides it, so the last one
    // given wins.
    result.FolderPath = folderFromEnvironment;
    QStringList rest;
    bool optionsEnded = false;
    // Index 0 is the program's own name and is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded) {
            rest << argument;
        } else if (argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            result.ShowHelp = true;
        } else if (argument == QStringLiteral("--version") || argument == QStringLiteral("-V")) {
            result.ShowVersion = true;
        } else if (argument == QStringLiteral("--folder")) {
            if (i + 1 >= arguments.size()) {
                result.Error = QStringLiteral("--folder needs the path of a folder.");
                // Errors return at once with the fields parsed so far; main checks Error before
                // anything else.
                return result;
            }
            result.FolderPath = arguments[++i];
        } else if (argument.startsWith(QStringLiteral("--folder="))) {
            // 9 is the length of "--folder=", so "--folder=x/y" gives "x/y"; an empty value clears
            // FolderPath and so selects the default folder.
            result.FolderPath = argument.mid(9);
        } else if (LooksLikeOption(argument)) {
            result.Error = QStringLiteral("unknown option \"%1\". Try \"zadeduza --help\".").arg(argument);
            return result;
        } else {
            rest << argument;
        }
    }
    if (!result.FolderPath.isEmpty()) {
        // Made absolute against the current directory at start, so a relative path keeps naming
        // the same folder.
        result.FolderPath = QDir(result.FolderPath).absolutePath();
    }
    // After "--" every argument is kept, so "-- --x 10" yields "--x 10".
    result.CommandLineText = rest.join(QLatin1Char(' '));
    return result;
}

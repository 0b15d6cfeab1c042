#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its files, and how a new folder gets the shipped files.
namespace ProgramFolderSetup {
// $XDG_DATA_HOME/zadeduza, or ~/.local/share/zadeduza when XDG_DATA_HOME is not set.
QString DefaultPath();
// The folder of the files shipped with the program (the database, tips, samples): the installed
// share folder next to the executable when there is one, else the source tree's data folder.
QString ShippedDataPath();
// Fills a folder that does not exist yet, or is empty, with the shipped files, readable by the user
// only. A folder that holds anything is left exactly as it is. False, with the reason, on failure.
bool Seed(const QString& folderPath, const QString& shippedPath, QString* error);
} // namespace ProgramFolderSetup

// The program's own options, taken off the command line before the rest is read as the program's
// command-line fields: --folder DIR (or the environment's ZADEDUZA_FOLDER) names the program folder,
// -h/--help and -V/--version answer and end. Any other argument that begins with "-" and is not a
// number is an unknown option; after "--" every argument is a command-line field.
struct ProgramArguments {
    QString FolderPath;      // empty: the default folder
    QString CommandLineText; // the remaining arguments joined by single spaces
    QString Error;           // not empty when the arguments cannot be used
    bool ShowHelp = false;
    bool ShowVersion = false;
};
ProgramArguments ParseProgramArguments(const QStringList& arguments, const QString& folderFromEnvironment);

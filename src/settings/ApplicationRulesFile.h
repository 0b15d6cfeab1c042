#pragma once

#include "settings/ApplicationRules.h"

#include <QString>
#include <QStringList>

class ProgramFolder;

// Applications.txt as the program reads it at start.
struct LoadedApplicationRules {
    ApplicationRules Rules;
    // Lines that cannot be used, one sentence each; the other lines count.
    QStringList Problems;
    // A damaged file (unreadable, not text, or no line of it usable) is moved to this name in the
    // program folder, and the shipped rules are used; "" when the file was sound or missing.
    QString KeptAs;
};

// A missing file gives the shipped rules, and is written so that the user finds it (unless
// `writeIfMissing` is false: Protected Mode saves nothing).
LoadedApplicationRules LoadApplicationRules(ProgramFolder& folder, bool writeIfMissing = true);
// Writes the rules atomically; false (with the folder's LastError) when the folder refused.
bool SaveApplicationRules(ProgramFolder& folder, const ApplicationRules& rules);

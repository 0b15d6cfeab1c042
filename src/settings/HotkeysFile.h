#pragma once

#include "settings/HotkeyTable.h"

#include <QStringList>

class ProgramFolder;

// Hotkeys.txt in the program folder: read at start; where it is missing it is written (unless
// `writeIfMissing` is false: Protected Mode saves nothing) with every action on its usual key, so
// that the user finds it. A file with faults is left as the user wrote it.
HotkeyTable LoadHotkeys(ProgramFolder& folder, QStringList& problems, bool writeIfMissing = true);

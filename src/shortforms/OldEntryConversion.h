#pragma once

#include "shortforms/ShortFormDatabase.h"

// Re-stores every entry written in the older encoding, where the backspace marks after the short
// form's letters do not erase exactly those letters ("abt" TAB "abt¡out"), in the current one
// ("abt" TAB "abt¡¡¡about"), keeping its marker. Returns how many entries were re-stored. The caller
// runs it only when the settings line lacks the current end marker, and saves with a rebuilt
// settings line afterwards.
int ConvertOldEntries(ShortFormDatabase& database);

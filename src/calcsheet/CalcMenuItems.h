#pragma once

#include <QString>

class KeystrokeOutput;
class Platform;
class ProgramFolder;

// The Edit menu's help for writing calc sheets: its items type ready-made pieces of the Calc Sheet
// language, or whole sample sheets kept in the program folder, into the application last active.
// Brace groups of four characters in these texts are played as macro codes, so "[]{L1}" leaves the
// caret between the two brackets.
namespace CalcMenuItems {

// How long a sample sheet's item waits between reading its file and typing it, in seconds.
inline constexpr double SampleSheetPause = 0.05;

// Brings the target to the front and types the item's text.
void TypeItemText(KeystrokeOutput& output, const QString& text);

// Reads the sample sheet `fileName` from the program folder, waits a moment and types it like an
// item's text; a file that cannot be read types "File not found!".
void TypeSampleSheet(KeystrokeOutput& output, Platform& platform, const ProgramFolder& folder,
                     const QString& fileName);

} // namespace CalcMenuItems

#pragma once

#include "settings/CommandLine.h"
#include "settings/Settings.h"

#include <QString>

// The settings line: the first line of the database file, fields 1 to 24 separated by single spaces,
// then the trailer " OwnerText DatabaseType Reserved EndMarker". EndMarker begins with a keyword that
// the fields before it never hold.
inline constexpr char EndMarkerKeyword[] = "ZadeduzaLinuxEnd";
inline constexpr char EndMarker[] = "ZadeduzaLinuxEnd1";
inline constexpr int SettingsFieldCount = 24;

// Reads fields 1 to 24 in order, each followed at once by its command-line override, clamps the
// remembered rectangle after field 8, reads the trailer, and finally applies the command-line
// position. A field that is absent, not numeric or out of its range keeps its default.
Settings ReadSettings(const QString& line, const CommandLine& commandLine, const ScreenTwips& screen);

// Keeps the remembered main window reachable on this screen (read after field 8). A screen narrower
// than 15000 twips pulls a MainLeft beyond 0.78 of its width back to that and makes the window 0.22 of
// the width wide; a MainTop below 0 becomes 0.166 of the screen height. Beyond that, a size too small
// to grab returns to its default, and a window lying outside the screen comes back onto it. An unknown
// screen (zero size) changes nothing.
void ClampRememberedRectangle(Settings& settings, const ScreenTwips& screen);
// Puts a display panel (1995 x 360 twips) that would lie outside the screen back at 0 on that axis
// (read after field 13 and its command-line override).
void ClampPanelPosition(Settings& settings, const ScreenTwips& screen);

// The settings line for these settings: fields 1 to 24 and the trailer, one space between each.
// A MainTop below 0 is written as 0. Texts that would break the line up are made safe: spaces in
// DecimalPlaces are dropped, line breaks in OwnerText become spaces, and the database type and the
// reserved characters are kept to exactly two characters.
QString BuildSettingsLine(const Settings& settings);

// The database type a settings line holds, read as ReadSettings reads it ("--" is the Original).
QString DatabaseTypeOfLine(const QString& line);
// The settings line with its database type set to `type` (two characters). A line of this program
// changes in those two characters only; a line from elsewhere is rebuilt from what it holds.
QString WithDatabaseType(const QString& line, const QString& type);

#pragma once

#include <QString>

#include <vector>

// The texts of the clip menu: the overlay's lines and the help shown while the store is empty.
namespace ClipMenuText {

inline const QString PasteAll = QStringLiteral("»Paste All");
inline const QString PasteAllAsList = QStringLiteral("»Paste all as a list");
inline const QString ClearList = QStringLiteral("»Clear list");
// The number of lines above the first clip's line.
constexpr int LinesAboveClips = 4;

// A clip's one line: no trailing line end, leading empty lines replaced by "...", at most 1000
// characters and only its first line (each cut marked with "..."), Tabs as five spaces.
QString ClipLine(const QString& clip);
// The whole menu, its lines ending in CR LF; clip lines are in lower case when `lowerCase`.
QString Menu(const std::vector<QString>& clips, bool lowerCase);
// What the display box shows while there is no clip. While Ctrl + C and Ctrl + X are not kept
// (`historyOn` false) it says so first, and how to have them kept.
QString HelpText(bool historyOn = true);

} // namespace ClipMenuText

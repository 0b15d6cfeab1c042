#pragma once

#include <QString>

// What replaces a word the user has just typed in an application once the editor stored a new
// expansion for it: Backspaces (character 8) for what must go, then the expansion as it is typed (line
// break marks as CR, text codes evaluated, no marker). It is typed at the next word end, before the
// word-end key's own character, so one more Backspace takes that character away. The word's first
// letter stays when the expansion begins with it, unless that letter is a capital, a digit or one of
// the signs from ")" on (codes 41 to 90).
QString TypedWordReplacement(const QString& typedWord, const QString& expansion, bool lowerCase);

// The text the display panel shows for a stored expansion: its date codes evaluated, other codes as
// "#", line break marks and the marker kept.
QString PanelTextOfExpansion(const QString& expansion, bool lowerCase);

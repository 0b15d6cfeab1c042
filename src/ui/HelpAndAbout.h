#pragma once

#include <QString>

// The user's manual and the About box.
namespace HelpAndAbout {

// The manual in the program folder: one page of HTML, opened in the desktop's viewer.
inline const QString HelpFileName = QStringLiteral("VODero.html");
// The About box's title: the program's name, a space and this build's release (the one its text
// names).
QString AboutTitle(const QString& windowTitle);
// The release, the maker's notice and the contact line.
QString AboutText();

} // namespace HelpAndAbout

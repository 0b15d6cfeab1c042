#pragma once

#include <QString>

// The user's manual and the About box.
namespace HelpAndAbout {

// The manual in the program folder: one page of HTML, opened in the desktop's viewer.
inline const QString HelpFileName = QStringLiteral("VODero.html");
// The version the About box's title names; its text names this build's release too.
inline const QString AboutVersion = QStringLiteral("1.1");

// The About box's title: the program's name, a space and the version.
QString AboutTitle(const QString& windowTitle);
// The release, the maker's notice and the contact line.
QString AboutText();

} // namespace HelpAndAbout

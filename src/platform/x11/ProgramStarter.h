#pragma once

// Starting other programs and opening documents, never through a shell.

#include <QString>
#include <QStringList>

namespace x11 {

bool StartProgram(const QString& program, const QStringList& arguments);
// Opens a file in the desktop's viewer for its type; false when the file is missing or refused.
bool OpenDocument(const QString& path);

} // namespace x11

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ProgramFolder;

// The image editor in which Window Copy opens its pictures: a program and the arguments that come
// before the picture's path. The user names it in the file "ImageEditor.txt" of the program folder,
// one line: the program (a name on the PATH or a full path) and its arguments, separated by spaces,
// with double quotes around one that holds spaces. Without that line, the first of mtPaint,
// KolourPaint, Pinta and GIMP that is installed, else the desktop's viewer (xdg-open).
struct ImageEditor {
    QString Program;
    QStringList Arguments;

    static inline const QString FileName = QStringLiteral("ImageEditor.txt");

    // Tells whether a program of that name can be started (found on the PATH).
    using InstalledCheck = std::function<bool(const QString& program)>;
    static ImageEditor Read(const ProgramFolder& folder, const InstalledCheck& installed);
    // The editor found on the machine when the user named none.
    static ImageEditor Default(const InstalledCheck& installed);
    // A program is installed when it is found on the PATH (a full path: when it is executable).
    static bool OnPath(const QString& program);
};

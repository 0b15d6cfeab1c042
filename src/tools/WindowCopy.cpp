/*
 * Captures the target window as a PNG, puts it on the clipboard, saves it under a time-stamped
 * name in a folder only the user can enter, and opens it in the configured image editor. Run takes
 * these steps in order. A failed capture or save stops the run with a message. A clipboard or
 * editor failure is only reported.
 */
#include "tools/WindowCopy.h"

#include "platform/ProgramFolder.h"
#include "platform/TargetWindowTracker.h"
#include "platform/Waits.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

constexpr double PauseBeforeHiding = 0.1;
// Time for the window manager and the applications under the main window to redraw once it is hidden.
constexpr double PauseWhileHidden = 0.2;
constexpr double PauseWhenMinimised = 0.1;

// A folder of the user's own that no one else can enter: one made by another user, or a link, is refused.
bool MakePrivateFolder(const QString& path) {
    // mkpath also succeeds when the path already exists, so the folder is checked afterwards. It
    // must be a real directory, not a link, and owned by this user before its access is limited to
    // the owner.
    if (!QDir().mkpath(path)) {
        return false;
    }
    const QFileInfo folder(path);
    return !folder.isSymLink() && folder.isDir() && folder.ownerId() == ::getuid() &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString WindowCopy::DefaultImageFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The runtime location may be unset, and then the temporary folder is used.
    if (base.isEmpty()) {
        base = QDir::tempPath();
    }
    return base + QStringLiteral("/zadeduza-window-copies");
}

void WindowCopy::Run() {
    c_.Target.BringToFront();
    const QByteArray png = TakePicture();
    if (png.isEmpty()) {
        Tell(QStringLiteral("Window Copy could not take the picture of the window."));
        return;
    }
    // A clipboard failure is only reported; the picture is still saved and opened.
    if (!c_.Desktop.SetClipboardImage(png)) {
        Tell(QStringLiteral("Window Copy could not put the picture on the clipboard."));
    }
    const QString path = SavePicture(png);
    if (path.isEmpty()) {
        Tell(QStringLiteral("Window Copy could not save the picture in %1.")
                 .arg(c_.ImageFolder.isEmpty() ? DefaultImageFolder() : c_.ImageFolder));
        return;
    }
    lastImagePath_ = path;
    // The saved file's path is appended as the editor's last argument.
    auto [program, arguments] = c_.ImageEditor();
    if (!c_.Desktop.StartProgram(program, arguments << path)) {
        Tell(QStringLiteral(
                 "The image editor \"%1\" could not be started. The picture is on the clipboard and in "
                 "%2.\nTo choose another editor, name it in ImageEditor.txt in the program folder.")
                 .arg(program, path));
    }
}

// The main window is hidden while the picture is taken, so that it does not appear in it.
QByteArray WindowCopy::TakePicture() {
    Platform& desktop = c_.Desktop;
    // A minimised main window is not in the picture, so only a short pause is made. Otherwise the
    // window is hidden and shown again before the result is checked, even when the capture failed.
    const bool minimised = c_.MainWindowMinimised();
    if (!minimised) {
        WaitSeconds(desktop, PauseBeforeHiding);
        c_.ShowMainWindow(false);
        WaitSeconds(desktop, PauseWhileHidden);
    }
    const QByteArray png = desktop.CaptureWindowImage(c_.Target.TargetWindow());
    if (minimised) {
        WaitSeconds(desktop, PauseWhenMinimised);
    } else {
        c_.ShowMainWindow(true);
    }
    return png;
}

QString WindowCopy::SavePicture(const QByteArray& png) {
    const QString folderPath = c_.ImageFolder.isEmpty() ? DefaultImageFolder() : c_.ImageFolder;
    if (!MakePrivateFolder(folderPath)) {
        return {};
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    ProgramFolder folder(folderPath);
    QString name = QStringLiteral("Window Copy %1.png").arg(stamp);
    // Names carry the time to the second. A second copy made within the same second becomes "(2)",
    // the next "(3)", and so on.
    for (int number = 2; folder.Exists(name); ++number) {
        name = QStringLiteral("Window Copy %1 (%2).png").arg(stamp).arg(number);
    }
    // An empty path tells Run that the save failed.
    return folder.WriteBytes(name, png, true) ? folder.FilePath(name) : QString();
}

void WindowCopy::Tell(const QString& text) {
    c_.Desktop.MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, c_.WindowTitle);
}

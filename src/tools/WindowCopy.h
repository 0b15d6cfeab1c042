#pragma once

#include "platform/Platform.h"

#include <QString>
#include <QStringList>

#include <functional>

// Window copy: the picture of the window the user last worked in (the whole screen when that was the
// desktop) goes onto the clipboard as an image and into the user's image editor, as a PNG file in a
// private folder, ready to edit and save. The main window steps aside while the picture is taken.
class TargetWindowTracker;

class WindowCopy {
public:
    struct Context {
        Platform& Desktop;
        // The application the user works in (its window 0: the desktop), brought back to the front
        // before the copy.
        TargetWindowTracker& Target;
        // The main window: whether it is minimised, and hiding or showing it again.
        std::function<bool()> MainWindowMinimised;
        std::function<void(bool shown)> ShowMainWindow;
        // The image editor: the program and the arguments before the picture's path.
        std::function<std::pair<QString, QStringList>()> ImageEditor;
        // The folder that takes the pictures (created readable by the user only when missing); empty for
        // DefaultImageFolder() at the time of the copy.
        QString ImageFolder;
        QString WindowTitle;
    };

    explicit WindowCopy(Context context) : c_(std::move(context)) {}

    // Takes the picture, puts it on the clipboard and opens it in the image editor. A step that fails
    // is told in a message; the clipboard keeps the picture when only the editor failed.
    void Run();
    // The path of the last picture saved; "" before the first.
    const QString& LastImagePath() const { return lastImagePath_; }

    // The default folder for the pictures: the user's runtime folder (private to the user), else the
    // system's temporary folder, in a sub-folder of the program's.
    static QString DefaultImageFolder();

private:
    QByteArray TakePicture();
    // Writes the picture to a new file of the image folder; its path, or "" when it cannot be written.
    QString SavePicture(const QByteArray& png);
    void Tell(const QString& text);

    Context c_;
    QString lastImagePath_;
};

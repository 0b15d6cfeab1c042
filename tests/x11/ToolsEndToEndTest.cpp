// The desktop tools of the real program on a real X server: WCopy takes the picture of the window the
// user works in and hands it to the image editor, and the Edit menu's sort items sort the selection of
// the target application in place. The buttons and menu items are pressed over the accessibility bus.

#include "AccessibleProgramFixture.h"
#include "WaitFor.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <memory>

namespace x11test {
namespace {

class ToolsEndToEndTest : public AccessibleProgramFixture {
protected:
    void SetUp() override {
        AccessibleProgramFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(runtime_.isValid());
        // The pictures go to a runtime folder of the test's own.
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    }

    // A stub image editor: a script that writes the arguments it was started with, one a line.
    QString WriteStubEditor() {
        const QString path = stubs_.path() + QStringLiteral("/editor");
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return {};
        script.write(
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.part\" && mv \"$0.args.part\" \"$0.args\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile setting(folder_.path() + QStringLiteral("/ImageEditor.txt"));
        if (!setting.open(QIODevice::WriteOnly))
            return {};
        setting.write(path.toUtf8() + " --stub\r\n");
        return path;
    }

    // The window's rectangle on the screen.
    QRect WindowRect(unsigned long window) {
        Display* display = XOpenDisplay(DisplayName().c_str());
        if (display == nullptr)
            return {};
        XWindowAttributes attributes{};
        int x = 0, y = 0;
        Window child = 0;
        QRect rect;
        if (XGetWindowAttributes(display, window, &attributes) != 0 &&
            XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) != 0)
            rect = QRect(x, y, attributes.width, attributes.height);
        XCloseDisplay(display);
        return rect;
    }

    QTemporaryDir runtime_;
    QTemporaryDir stubs_;
};

TEST_F(ToolsEndToEndTest, WCopyHandsThePictureOfTheTargetWindowToTheImageEditor) {
    const QString editor = WriteStubEditor();
    ASSERT_FALSE(editor.isEmpty());
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    user_->Type(QStringLiteral("green river"));
    ExpectTargetText(QStringLiteral("green river"));

    ASSERT_NO_FATAL_FAILURE(Press(AccessibleRole::PushButton, QStringLiteral("WCopy")));
    QFile arguments(editor + QStringLiteral(".args"));
    ASSERT_TRUE(WaitFor([&] { return arguments.exists(); }, Pump(), 20000)) << "the editor was not started";
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(arguments.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("--stub"));
    EXPECT_TRUE(lines[1].startsWith(runtime_.path() + u'/')) << lines[1].toStdString();
    const QImage picture(lines[1]);
    ASSERT_FALSE(picture.isNull()) << lines[1].toStdString();
    EXPECT_EQ(QFile(lines[1]).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    // The picture is the target window's: its size, and its pixels where the main window, shown
    // again now, does not cover it.
    const QRect targetRect = WindowRect(target_->Window());
    ASSERT_EQ(picture.size(), targetRect.size());
    const QRect mainRect = WindowRect(program_->MainWindow()).adjusted(-40, -40, 40, 40);
    const QImage screenshot =
        QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(target_->Window())).toImage();
    ASSERT_EQ(screenshot.size(), picture.size());
    int compared = 0;
    int different = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (mainRect.contains(targetRect.topLeft() + QPoint(x, y)))
                continue;
            ++compared;
            different += picture.pixel(x, y) != screenshot.pixel(x, y) ? 1 : 0;
        }
    }
    ASSERT_GT(compared, picture.width() * picture.height() / 4) << "the main window covers the target";
    // The caret may blink between the two pictures.
    EXPECT_LT(different, compared / 100) << different << " of " << compared << " pixels differ";

    // The clipboard holds the picture.
    const QImage clipped = QImage::fromData(Platform().GetClipboardData(QStringLiteral("image/png")), "PNG");
    EXPECT_EQ(clipped.size(), picture.size());
    // Nothing was typed into the target.
    EXPECT_EQ(target_->State().Text.toStdString(), "green river");
}

TEST_F(ToolsEndToEndTest, TheSortItemsSortTheSelectionInPlace) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    user_->Type(QStringLiteral("pear\nApple\nbanana"));
    ExpectTargetText(QStringLiteral("pear\nApple\nbanana"));

    user_->TapWithControl(XK_a);
    ASSERT_NO_FATAL_FAILURE(
        Press(AccessibleRole::MenuItem, QStringLiteral("Sort Selection by Paragraph, Increasing")));
    ExpectTargetText(QStringLiteral("Apple\nbanana\npear"));

    user_->TapWithControl(XK_a);
    ASSERT_NO_FATAL_FAILURE(
        Press(AccessibleRole::MenuItem, QStringLiteral("Sort Selection by Paragraph, Decreasing")));
    ExpectTargetText(QStringLiteral("pear\nbanana\nApple"));
}

} // namespace
} // namespace x11test

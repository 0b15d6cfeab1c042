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

// The help's steps, literally: "Choose the unit the scale bar is marked in", "Type the length the scale
// bar stands for in Length of Scale on map", "Press Start and follow the instructions in the white box:
// click one end of the scale bar, then its other end, then the corners of the parcel in turn". A square
// one scale long on each side is one square unit in each unit.
TEST_F(ToolsEndToEndTest, AreaFromAMapMeasuresInEachUnitTheUserChooses) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    ASSERT_NO_FATAL_FAILURE(
        Press(AccessibleRole::MenuItem, QStringLiteral("Area from a Map (inc. Google Earth)")));
    const auto results = tree_->WaitUntilShowing(AccessibleRole::Text, QStringLiteral("Results"));
    ASSERT_TRUE(results) << "the Area from Map window is not shown";
    const auto instructions = tree_->WaitUntilShowing(AccessibleRole::Label, QStringLiteral("Instructions"));
    ASSERT_TRUE(instructions);
    // The map: the target's text area, which no window of the program covers.
    const QRect map = target_->State().Editor;
    ASSERT_GE(map.width(), 170);
    ASSERT_GE(map.height(), 170);
    const QPoint a = map.topLeft() + QPoint(30, 30);
    const QPoint b = a + QPoint(100, 0), c = a + QPoint(100, 100), d = a + QPoint(0, 100);

    auto clickOn = [this](AccessibleRole role, const QString& name) {
        const auto control = tree_->WaitUntilShowing(role, name);
        ASSERT_TRUE(control) << name.toStdString() << " is not shown";
        const auto place = tree_->Extents(*control);
        ASSERT_TRUE(place && place->isValid()) << name.toStdString();
        user_->ClickAt(place->center().x(), place->center().y());
    };
    // Each click once the white box asks for it.
    auto clickWhenAsked = [&](const QPoint& point, const QString& asked) {
        ASSERT_TRUE(WaitFor([&] { return tree_->Description(*instructions).trimmed().endsWith(asked); },
                            Pump(), 10000))
            << "the instructions say: " << tree_->Description(*instructions).toStdString();
        user_->ClickAt(point.x(), point.y());
    };

    struct Case {
        const char* Unit;
        const char* Area;
    };
    const Case cases[] = {{"miles", "\n1.00 square miles\n259.00 hectares\n640.00 acres"},
                          {"feet", "\n1.00 square feet\n"},
                          {"meters", "\n1.00 square meters\n"},
                          {"km", "\n1.00 square km\n100.00 hectares\n247.11 acres"},
                          {"nautical miles", "\n1.00 square NM\n342.99 hectares\n847.55 acres"}};
    for (const Case& unit : cases) {
        SCOPED_TRACE(unit.Unit);
        ASSERT_NO_FATAL_FAILURE(clickOn(AccessibleRole::RadioButton, QString::fromUtf8(unit.Unit)));
        ASSERT_NO_FATAL_FAILURE(clickOn(AccessibleRole::Text, QStringLiteral("Length of Scale on map:")));
        user_->TapWithControl(XK_a);
        user_->Type(QStringLiteral("1"));
        const auto length = tree_->Find(AccessibleRole::Text, QStringLiteral("Length of Scale on map:"));
        ASSERT_TRUE(length);
        ASSERT_TRUE(WaitFor([&] { return tree_->Text(*length) == QStringLiteral("1"); }, Pump(), 10000))
            << "the length box holds " << tree_->Text(*length).value_or(QString()).toStdString();
        ASSERT_NO_FATAL_FAILURE(clickOn(AccessibleRole::PushButton, QStringLiteral("Start")));
        ASSERT_NO_FATAL_FAILURE(clickWhenAsked(a, QStringLiteral("Click on one end of the map scale")));
        ASSERT_NO_FATAL_FAILURE(clickWhenAsked(b, QStringLiteral("Click on the other end of the map scale")));
        ASSERT_NO_FATAL_FAILURE(
            clickWhenAsked(a, QStringLiteral("Click on top left corner of area (Point A)")));
        ASSERT_NO_FATAL_FAILURE(
            clickWhenAsked(b, QStringLiteral("Click on top right corner of area (Point B)")));
        ASSERT_NO_FATAL_FAILURE(
            clickWhenAsked(c, QStringLiteral("Click on bottom right corner of area (Point C)")));
        ASSERT_NO_FATAL_FAILURE(
            clickWhenAsked(d, QStringLiteral("Click on bottom left corner of area (Point D)")));
        const QString area = QString::fromUtf8(unit.Area);
        EXPECT_TRUE(
            WaitFor([&] { return tree_->Text(*results).value_or(QString()).contains(area); }, Pump(), 10000))
            << "the results say: " << tree_->Text(*results).value_or(QString()).toStdString();
    }
}

} // namespace
} // namespace x11test

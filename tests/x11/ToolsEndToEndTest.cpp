// The desktop tools of the real program on a real X server: WCopy takes the picture of the window the
// user works in and hands it to the image editor, and the Edit menu's sort items sort the selection of
// the target application in place. The buttons and menu items are pressed over the accessibility bus.

#include "AccessibleTree.h"
#include "ProgramUnderTest.h"
#include "SimulatedUser.h"
#include "TargetAppDriver.h"
#include "WaitFor.h"
#include "X11Harness.h"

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

constexpr int TypingTimeoutMs = 30000;

class ToolsEndToEndTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(folder_.isValid() && runtime_.isValid());
        ASSERT_TRUE(SeedProgramFolder(folder_.path()));
        AccessibilityBus::StartResult started = AccessibilityBus::Start();
        if (started.ToolsMissing)
            GTEST_SKIP() << started.Problem;
        ASSERT_TRUE(started.Bus) << started.Problem;
        bus_ = std::move(started.Bus);
        environment_ = bus_->ProgramEnvironment();
        // The pictures go to a runtime folder of the test's own.
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    }
    void TearDown() override {
        tree_.reset();
        program_.reset();
        bus_.reset();
        X11Test::TearDown();
    }

    void StartProgramAndTarget() {
        program_ = std::make_unique<ProgramUnderTest>(DisplayName(), folder_.path(), Pump(), environment_);
        ASSERT_TRUE(program_->WaitUntilMainWindowMapped()) << "the program's main window did not appear";
        target_ = std::make_unique<TargetApp>(QStringLiteral("Editor"), Pump());
        ASSERT_TRUE(target_->WaitUntilActive()) << "the target application did not get the focus";
        user_ = std::make_unique<SimulatedUser>(DisplayName(), Pump(), std::chrono::milliseconds(40));
        ASSERT_TRUE(user_->Connected());
        tree_ = std::make_unique<AccessibleTree>(*bus_, Pump());
        ASSERT_TRUE(tree_->Connected()) << "no connection to the accessibility bus";
        ASSERT_TRUE(tree_->WaitForApplication(program_->ProcessId()))
            << "the program's controls did not come on the accessibility bus";
    }

    void Press(AccessibleRole role, const QString& name) {
        const auto control =
            role == AccessibleRole::MenuItem ? tree_->Find(role, name) : tree_->WaitUntilShowing(role, name);
        ASSERT_TRUE(control) << name.toStdString() << " is not there";
        ASSERT_TRUE(tree_->DoAction(*control, QStringLiteral("Press"))) << name.toStdString();
    }

    void ExpectTargetText(const QString& text) {
        target_->WaitUntil([&](const TargetState& state) { return state.Text == text; }, TypingTimeoutMs);
        EXPECT_EQ(target_->State().Text.toStdString(), text.toStdString());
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

    QTemporaryDir folder_;
    QTemporaryDir runtime_;
    QTemporaryDir stubs_;
    QProcessEnvironment environment_;
    std::unique_ptr<AccessibilityBus> bus_;
    std::unique_ptr<ProgramUnderTest> program_;
    std::unique_ptr<TargetApp> target_;
    std::unique_ptr<SimulatedUser> user_;
    std::unique_ptr<AccessibleTree> tree_;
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

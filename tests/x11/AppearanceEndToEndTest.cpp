// The program's windows on a real desktop with a window manager: the main window opens wholly on the
// screen (its frame counted), re-lays its controls when the window manager resizes it, and its menus,
// the tip of the day, the colour window and the About box are shown. A picture of each goes into the
// build folder's "screenshots" for a person to look at.

#include "AccessibleProgramFixture.h"
#include "WaitFor.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <vector>

namespace x11test {
namespace {

constexpr int ShowTipField = 14;

// The desktop's windows as the window manager keeps them, read over a connection of the test's own.
class Desktop {
public:
    explicit Desktop(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {}
    ~Desktop() {
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The first managed window with that title; 0 when none.
    Window FindByTitle(const QString& title) {
        for (const unsigned long window : Longs(DefaultRootWindow(display_), "_NET_CLIENT_LIST", XA_WINDOW)) {
            if (Title(window) == title)
                return window;
        }
        return 0;
    }

    // The window with the frame the window manager put around it, in screen pixels.
    std::optional<QRect> FrameRect(Window window) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, window, &attributes) == 0 || attributes.map_state != IsViewable)
            return std::nullopt;
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        const std::vector<unsigned long> extents = Longs(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (extents.size() != 4)
            return std::nullopt; // not framed yet
        const auto left = static_cast<int>(extents[0]);
        const auto right = static_cast<int>(extents[1]);
        const auto top = static_cast<int>(extents[2]);
        const auto bottom = static_cast<int>(extents[3]);
        return QRect(x - left, y - top, attributes.width + left + right, attributes.height + top + bottom);
    }

    QRect Screen() const {
        const int screen = DefaultScreen(display_);
        return {0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
    }

    // Asks the window manager to move and size a window, as a pager or a user's drag does.
    void MoveResize(Window window, const QRect& rect) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "_NET_MOVERESIZE_WINDOW", False);
        event.xclient.format = 32;
        constexpr long PositionAndSize = (1 << 8) | (1 << 9) | (1 << 10) | (1 << 11);
        constexpr long FromAPager = 2L << 12;
        event.xclient.data.l[0] = PositionAndSize | FromAPager;
        event.xclient.data.l[1] = rect.x();
        event.xclient.data.l[2] = rect.y();
        event.xclient.data.l[3] = rect.width();
        event.xclient.data.l[4] = rect.height();
        XSendEvent(display_, DefaultRootWindow(display_), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(display_, False);
    }

    // Closes a window as its frame's close button does.
    void Close(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XSync(display_, False);
    }

private:
    std::vector<unsigned long> Longs(Window window, const char* name, Atom type) {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 1024, False, type,
                               &actualType, &format, &count, &after, &data) == Success &&
            data != nullptr && format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + count);
        }
        if (data != nullptr)
            XFree(data);
        return values;
    }

    QString Title(Window window) {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        QString title;
        if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_NAME", False), 0, 1024, False,
                               XInternAtom(display_, "UTF8_STRING", False), &actualType, &format, &count,
                               &after, &data) == Success &&
            data != nullptr)
            title = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        if (data != nullptr)
            XFree(data);
        return title;
    }

    Display* display_;
};

class AppearanceEndToEndTest : public AccessibleProgramFixture {
protected:
    void SetUp() override {
        AccessibleProgramFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(
            ReplaceSettingsField(folder_.filePath(QStringLiteral("DOrArure.dta")), ShowTipField, "1"));
        desktop_ = std::make_unique<Desktop>(DisplayName());
        QDir().mkpath(QStringLiteral(ZADEDUZA_SCREENSHOT_DIR));
    }

    // Waits until the window with that title is framed wholly on the screen; its frame then.
    std::optional<QRect> WaitUntilWhollyOnScreen(const QString& title) {
        std::optional<QRect> frame;
        const bool onScreen = WaitFor(
            [&] {
                const Window window = desktop_->FindByTitle(title);
                frame = window != 0 ? desktop_->FrameRect(window) : std::nullopt;
                return frame && desktop_->Screen().contains(*frame);
            },
            Pump());
        if (!onScreen)
            ADD_FAILURE() << title.toStdString() << ": window frame not wholly on screen"
                          << (frame ? QStringLiteral(" (%1,%2 %3x%4)")
                                          .arg(frame->x())
                                          .arg(frame->y())
                                          .arg(frame->width())
                                          .arg(frame->height())
                                          .toStdString()
                                    : std::string(" (not framed)"));
        return onScreen ? frame : std::nullopt;
    }

    void Screenshot(const QString& name, const QRect& area) {
        // The desktop paints what was asked a moment ago: wait until two pictures in a row agree.
        QImage before;
        QImage now;
        WaitFor(
            [&] {
                before = now;
                now = QGuiApplication::primaryScreen()
                          ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                          .toImage();
                return !before.isNull() && before == now;
            },
            Pump(), 3000);
        const QString path = QStringLiteral(ZADEDUZA_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
        EXPECT_TRUE(now.save(path)) << path.toStdString();
    }

    std::optional<Accessible> Showing(AccessibleRole role, const QString& name) {
        return tree_->WaitUntilShowing(role, name);
    }

    std::unique_ptr<Desktop> desktop_;
};

TEST_F(AppearanceEndToEndTest, WindowsOpenWhollyOnScreenAndTheMainWindowFollowsAResize) {
    ASSERT_NO_FATAL_FAILURE(StartProgram());

    // The tip of the day comes at start; its OK closes it.
    const auto tipFrame = WaitUntilWhollyOnScreen(QStringLiteral("Zadeduza Tip of the Day"));
    ASSERT_TRUE(tipFrame);
    ASSERT_TRUE(Showing(AccessibleRole::Label, QStringLiteral("Tip 1")));
    Screenshot(QStringLiteral("tip-of-the-day"), *tipFrame);
    const auto ok = Showing(AccessibleRole::PushButton, QStringLiteral("OK"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(tree_->DoAction(*ok, QStringLiteral("Press")));
    EXPECT_TRUE(WaitFor([&] { return desktop_->FindByTitle(QStringLiteral("Zadeduza Tip of the Day")) == 0; },
                        Pump()))
        << "the tip window stayed";

    const auto mainFrame = WaitUntilWhollyOnScreen(QStringLiteral("Zadeduza"));
    ASSERT_TRUE(mainFrame);
    Screenshot(QStringLiteral("main-window"), *mainFrame);

    // Each menu of the menu bar, opened: the picture takes in the screen's width below the window's top.
    for (const char* menu : {"File", "Edit", "Hold", "Help"}) {
        const auto item = tree_->Find(AccessibleRole::MenuItem, QString::fromLatin1(menu));
        ASSERT_TRUE(item) << menu;
        EXPECT_TRUE(tree_->DoAction(*item, QStringLiteral("ShowMenu"))) << menu;
        Screenshot(QStringLiteral("menu-") + QString::fromLatin1(menu).toLower(),
                   QRect(desktop_->Screen().left(), mainFrame->y(), desktop_->Screen().width(), 700)
                       .intersected(desktop_->Screen()));
        tree_->DoAction(*item, QStringLiteral("ShowMenu")); // closes it again
    }

    // The colour window, from the Hold menu.
    const auto colours = tree_->Find(AccessibleRole::MenuItem, QStringLiteral("Change Colors of Windows"));
    ASSERT_TRUE(colours);
    EXPECT_TRUE(tree_->DoAction(*colours, QStringLiteral("Press")));
    const auto colourFrame = WaitUntilWhollyOnScreen(QStringLiteral("Adjust Color"));
    ASSERT_TRUE(colourFrame);
    EXPECT_TRUE(Showing(AccessibleRole::CheckBox, QStringLiteral("Display Panel")));
    Screenshot(QStringLiteral("colour-window"), colourFrame->united(*mainFrame));
    desktop_->Close(desktop_->FindByTitle(QStringLiteral("Adjust Color")));

    // The About box: a message box titled with the program's name and version.
    const auto about = tree_->Find(AccessibleRole::MenuItem, QStringLiteral("About Zadeduza"));
    ASSERT_TRUE(about);
    tree_->DoAction(*about, QStringLiteral("Press")); // may answer only once the box is closed
    const auto aboutFrame = WaitUntilWhollyOnScreen(QStringLiteral("Zadeduza " ZADEDUZA_VERSION));
    ASSERT_TRUE(aboutFrame);
    Screenshot(QStringLiteral("about-box"), *aboutFrame);
    desktop_->Close(desktop_->FindByTitle(QStringLiteral("Zadeduza " ZADEDUZA_VERSION)));
    EXPECT_TRUE(WaitFor(
        [&] { return desktop_->FindByTitle(QStringLiteral("Zadeduza " ZADEDUZA_VERSION)) == 0; }, Pump()));

    // The window manager makes the main window larger: the buttons follow its bottom edge.
    const auto copy = Showing(AccessibleRole::PushButton, QStringLiteral("Copy"));
    ASSERT_TRUE(copy);
    const QRect copyBefore = tree_->Extents(*copy).value_or(QRect());
    // The window's own size (without the frame), well inside the screen.
    const QRect larger(100, mainFrame->y(), mainFrame->width() + 150, mainFrame->height() + 120);
    desktop_->MoveResize(program_->MainWindow(), larger);
    EXPECT_TRUE(WaitFor(
        [&] {
            const QRect copyNow = tree_->Extents(*copy).value_or(QRect());
            return copyNow.y() >= copyBefore.y() + 100;
        },
        Pump()))
        << "the buttons stayed where they were";
    const auto frameAfter = WaitUntilWhollyOnScreen(QStringLiteral("Zadeduza"));
    ASSERT_TRUE(frameAfter);
    const QRect copyAfter = tree_->Extents(*copy).value_or(QRect());
    EXPECT_GT(copyAfter.bottom(), frameAfter->bottom() - 80);
    EXPECT_LE(copyAfter.bottom(), frameAfter->bottom());
    Screenshot(QStringLiteral("main-window-resized"), *frameAfter);

    // Closed, it keeps its new place; a question about the settings is answered No.
    program_->AskToClose();
    WaitFor(
        [&] {
            const Window question = desktop_->FindByTitle(QStringLiteral("Zadeduza: Save Changes?"));
            if (question != 0) {
                if (const auto no = tree_->Find(AccessibleRole::PushButton, QStringLiteral("No")))
                    tree_->DoAction(*no, QStringLiteral("Press"));
            }
            return !program_->Running();
        },
        Pump(), 15000);
    EXPECT_TRUE(program_->WaitForExit());
}

} // namespace
} // namespace x11test

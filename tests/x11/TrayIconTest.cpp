// The program's icon in a real system tray (wmdocker, a freedesktop.org tray, on the test desktop):
// it appears, and its menu's pause item stops and resumes expansion in a real target application.

#include "AccessibleTree.h"
#include "ChildProcess.h"
#include "ProgramUnderTest.h"
#include "SimulatedUser.h"
#include "TargetAppDriver.h"
#include "WaitFor.h"
#include "X11Harness.h"

#include <QTemporaryDir>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <memory>
#include <vector>

namespace x11test {
namespace {

constexpr int TypingTimeoutMs = 30000;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

bool HasProperty(Display* display, Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool has = XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 0, False,
                                        AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
                     type != None;
    if (data != nullptr)
        XFree(data);
    return has;
}

Window ParentOf(Display* display, Window window) {
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return None;
    if (children != nullptr)
        XFree(children);
    return parent == root ? None : parent;
}

std::optional<unsigned long> WindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> pid;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && count == 1 && format == 32)
        pid = *reinterpret_cast<unsigned long*>(data);
    if (data != nullptr)
        XFree(data);
    return pid;
}

void CollectWindows(Display* display, Window window, std::vector<Window>& windows) {
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        windows.push_back(children[i]);
        CollectWindows(display, children[i], windows);
    }
    if (children != nullptr)
        XFree(children);
}

// The program's icon docked in a tray: the program's window that speaks the tray's embedding protocol
// (_XEMBED_INFO) and sits, shown, inside another client's window; None while there is none (no tray
// yet, or the icon not docked and shown).
Window DockedIcon(Display* display, unsigned long pid) {
    std::vector<Window> windows;
    CollectWindows(display, DefaultRootWindow(display), windows);
    for (const Window window : windows) {
        XWindowAttributes attributes;
        const Window parent = ParentOf(display, window);
        if (parent != None && WindowPid(display, window) == pid && WindowPid(display, parent) != pid &&
            HasProperty(display, window, "_XEMBED_INFO") &&
            XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
            return window;
    }
    return None;
}

// The centre of a window on the screen.
QPoint CentreOf(Display* display, Window window) {
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = None;
    if (XGetWindowAttributes(display, window, &attributes))
        XTranslateCoordinates(display, window, DefaultRootWindow(display), attributes.width / 2,
                              attributes.height / 2, &x, &y, &child);
    return QPoint(x, y);
}

class TrayIconTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!ProgramInstalled("wmdocker"))
            GTEST_SKIP() << "wmdocker is not installed";
        // A session bus of the test's own: the program must not find the machine's desktop's
        // StatusNotifier host there and show its icon over D-Bus instead of in the test's tray.
        AccessibilityBus::StartResult started = AccessibilityBus::Start();
        if (started.ToolsMissing)
            GTEST_SKIP() << started.Problem;
        ASSERT_TRUE(started.Bus) << started.Problem;
        bus_ = std::move(started.Bus);
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(SeedProgramFolder(folder_.path(), 2)); // expansions shown nowhere
        // No display panel either: it stays on top in the screen's corner, where the tray comes up.
        ASSERT_TRUE(ReplaceSettingsField(folder_.path() + QStringLiteral("/DOrArure.dta"), 20, "0"));
        display_.reset(XOpenDisplay(DisplayName().c_str()));
        ASSERT_TRUE(display_);
    }
    void TearDown() override {
        program_.reset();
        tray_.Stop();
        bus_.reset();
        X11Test::TearDown();
    }

    // The program first; then the tray, which the program's icon docks in as it comes; then the
    // application the user types in. The window manager places each new window where it is free.
    void StartProgramTrayAndTarget() {
        program_ = std::make_unique<ProgramUnderTest>(DisplayName(), folder_.path(), Pump(),
                                                      bus_->ProgramEnvironment());
        ASSERT_TRUE(program_->WaitUntilMainWindowMapped()) << "the program's main window did not appear";
        tray_ = ChildProcess({"wmdocker", "-display", DisplayName()}, {});
        ASSERT_TRUE(WaitFor([&] { return Icon() != None; }, Pump())) << "no icon in the tray";
        target_ = std::make_unique<TargetApp>(QStringLiteral("Editor"), Pump());
        ASSERT_TRUE(target_->WaitUntilActive()) << "the target application did not get the focus";
        user_ = std::make_unique<SimulatedUser>(DisplayName(), Pump());
        ASSERT_TRUE(user_->Connected());
    }

    Window Icon() { return DockedIcon(display_.get(), static_cast<unsigned long>(program_->ProcessId())); }

    // The program's open pop-up menu: its shown window that the window manager does not manage.
    bool MenuOpen() {
        Display* display = display_.get();
        std::vector<Window> windows;
        CollectWindows(display, DefaultRootWindow(display), windows);
        for (const Window window : windows) {
            XWindowAttributes attributes;
            if (ParentOf(display, window) == None &&
                WindowPid(display, window) == static_cast<unsigned long>(program_->ProcessId()) &&
                XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
                attributes.override_redirect && attributes.width > 1)
                return true;
        }
        return false;
    }

    // A right click on the icon opens its menu, and the item's access key chooses it, as a user does
    // from the keyboard; the menu closes and the application has the keyboard again. (A pop-up menu
    // is no child of the application on the accessibility bus.)
    void ChooseFromTrayMenu(unsigned long accessKey) {
        const Window icon = Icon();
        ASSERT_NE(icon, None) << "the tray icon is gone";
        const QPoint centre = CentreOf(display_.get(), icon);
        user_->ClickAt(centre.x(), centre.y(), 3);
        ASSERT_TRUE(WaitFor([&] { return MenuOpen(); }, Pump())) << "the tray's menu did not open";
        user_->Tap(accessKey);
        ASSERT_TRUE(WaitFor([&] { return !MenuOpen(); }, Pump())) << "the tray's menu stayed";
    }

    void ExpectTargetText(const QString& text) {
        target_->WaitUntil([&](const TargetState& state) { return state.Text == text; }, TypingTimeoutMs);
        EXPECT_EQ(target_->State().Text.toStdString(), text.toStdString());
    }

    QTemporaryDir folder_;
    std::unique_ptr<AccessibilityBus> bus_;
    DisplayPtr display_;
    ChildProcess tray_;
    std::unique_ptr<ProgramUnderTest> program_;
    std::unique_ptr<TargetApp> target_;
    std::unique_ptr<SimulatedUser> user_;
};

TEST_F(TrayIconTest, TheTraysPauseItemStopsAndResumesExpansion) {
    ASSERT_NO_FATAL_FAILURE(StartProgramTrayAndTarget());

    user_->Type(QStringLiteral("abt "));
    ExpectTargetText(QStringLiteral("about "));

    ASSERT_NO_FATAL_FAILURE(ChooseFromTrayMenu(XK_p));
    EXPECT_TRUE(program_->WaitForCaption(QStringLiteral("Zadeduza: -X->")));
    ASSERT_TRUE(target_->WaitUntilActive()) << "the application lost the focus";
    user_->Type(QStringLiteral("abt "));
    ExpectTargetText(QStringLiteral("about abt "));

    ASSERT_NO_FATAL_FAILURE(ChooseFromTrayMenu(XK_r));
    EXPECT_TRUE(program_->WaitForCaption(QStringLiteral("Zadeduza")));
    // The access key went to the menu, not into the word the user types next at once.
    user_->Type(QStringLiteral("abt "));
    ExpectTargetText(QStringLiteral("about abt about "));
}

} // namespace
} // namespace x11test

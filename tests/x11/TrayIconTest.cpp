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
#include <optional>
#include <vector>

namespace x11test {
namespace {

constexpr int TypingTimeoutMs = 30000;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// The child of the root window that holds `window`.
Window TopLevelOf(Display* display, Window window) {
    while (window != None) {
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return None;
        if (children != nullptr)
            XFree(children);
        if (parent == root)
            return window;
        window = parent;
    }
    return None;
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

// The centre, on the screen, of the program's window docked in the tray that owns the tray selection;
// nullopt while there is none (no tray yet, or the icon not docked and shown).
std::optional<QPoint> DockedIconCentre(Display* display, unsigned long pid) {
    const Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    const Window tray = XGetSelectionOwner(display, selection);
    if (tray == None)
        return std::nullopt;
    const Window trayTop = TopLevelOf(display, tray);
    std::vector<Window> windows;
    CollectWindows(display, DefaultRootWindow(display), windows);
    for (const Window window : windows) {
        XWindowAttributes attributes;
        if (WindowPid(display, window) != pid || !XGetWindowAttributes(display, window, &attributes) ||
            attributes.map_state != IsViewable || TopLevelOf(display, window) != trayTop || window == trayTop)
            continue;
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), attributes.width / 2,
                              attributes.height / 2, &x, &y, &child);
        return QPoint(x, y);
    }
    return std::nullopt;
}

class TrayIconTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!ProgramInstalled("wmdocker"))
            GTEST_SKIP() << "wmdocker is not installed";
        AccessibilityBus::StartResult started = AccessibilityBus::Start();
        if (started.ToolsMissing)
            GTEST_SKIP() << started.Problem;
        ASSERT_TRUE(started.Bus) << started.Problem;
        bus_ = std::move(started.Bus);
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(SeedProgramFolder(folder_.path(), 2)); // expansions shown nowhere
        display_.reset(XOpenDisplay(DisplayName().c_str()));
        ASSERT_TRUE(display_);
    }
    void TearDown() override {
        tree_.reset();
        program_.reset();
        tray_.Stop();
        bus_.reset();
        X11Test::TearDown();
    }

    // The tray first, then the program, then the application the user types in.
    void StartTrayProgramAndTarget() {
        tray_ = ChildProcess({"wmdocker", "-display", DisplayName()}, {});
        const Atom selection = XInternAtom(display_.get(), "_NET_SYSTEM_TRAY_S0", False);
        ASSERT_TRUE(WaitFor([&] { return XGetSelectionOwner(display_.get(), selection) != None; }, Pump()))
            << "the tray did not start";
        program_ = std::make_unique<ProgramUnderTest>(DisplayName(), folder_.path(), Pump(),
                                                      bus_->ProgramEnvironment());
        ASSERT_TRUE(program_->WaitUntilMainWindowMapped()) << "the program's main window did not appear";
        tree_ = std::make_unique<AccessibleTree>(*bus_, Pump());
        ASSERT_TRUE(tree_->WaitForApplication(program_->ProcessId()));
        target_ = std::make_unique<TargetApp>(QStringLiteral("Editor"), Pump());
        ASSERT_TRUE(target_->WaitUntilActive()) << "the target application did not get the focus";
        user_ = std::make_unique<SimulatedUser>(DisplayName(), Pump());
        ASSERT_TRUE(user_->Connected());
    }

    std::optional<QPoint> IconCentre() {
        return DockedIconCentre(display_.get(), static_cast<unsigned long>(program_->ProcessId()));
    }

    // A right click on the icon opens its menu; the item is chosen as a screen reader's user does,
    // and Esc closes the menu, which gives the keyboard back to the application.
    void ChooseFromTrayMenu(const QString& item) {
        const std::optional<QPoint> centre = IconCentre();
        ASSERT_TRUE(centre) << "the tray icon is gone";
        user_->ClickAt(centre->x(), centre->y(), 3);
        const auto action = tree_->WaitUntilShowing(AccessibleRole::MenuItem, item);
        ASSERT_TRUE(action) << item.toStdString() << " is not in the tray's menu";
        ASSERT_TRUE(tree_->DoAction(*action, QStringLiteral("Press"))) << item.toStdString();
        if (tree_->Showing(*action))
            user_->Tap(XK_Escape);
        ASSERT_TRUE(WaitFor([&] { return !tree_->Showing(*action); }, Pump())) << "the tray's menu stayed";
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
    std::unique_ptr<AccessibleTree> tree_;
    std::unique_ptr<TargetApp> target_;
    std::unique_ptr<SimulatedUser> user_;
};

TEST_F(TrayIconTest, TheTraysPauseItemStopsAndResumesExpansion) {
    ASSERT_NO_FATAL_FAILURE(StartTrayProgramAndTarget());
    EXPECT_TRUE(WaitFor([&] { return IconCentre().has_value(); }, Pump())) << "no icon in the tray";

    user_->Type(QStringLiteral("abt "));
    ExpectTargetText(QStringLiteral("about "));

    ASSERT_NO_FATAL_FAILURE(ChooseFromTrayMenu(QStringLiteral("Pause Expander")));
    EXPECT_TRUE(program_->WaitForCaption(QStringLiteral("Zadeduza: -X->")));
    ASSERT_TRUE(target_->WaitUntilActive()) << "the application lost the focus";
    user_->Type(QStringLiteral("abt "));
    ExpectTargetText(QStringLiteral("about abt "));

    ASSERT_NO_FATAL_FAILURE(ChooseFromTrayMenu(QStringLiteral("Resume Expander")));
    EXPECT_TRUE(program_->WaitForCaption(QStringLiteral("Zadeduza")));
    user_->Type(QStringLiteral("abt "));
    ExpectTargetText(QStringLiteral("about abt about "));
}

} // namespace
} // namespace x11test

// The keyboard focus on the real desktop: the user clicks every button and menu item of the main window
// in turn and goes on typing in the application; whatever a click opens that asks for typing is above the
// main window with the focus, and gives the focus back when it closes. The global keys act once: F12 opens
// the editor and the application never sees it; a key switched off in Hotkeys.txt reaches the application.

#include "AccessibleProgramFixture.h"
#include "WaitFor.h"

#include <QElapsedTimer>
#include <QFile>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace x11test {
namespace {

const QString Typed = QStringLiteral("12 34 ");
constexpr int QuietMs = 400; // the application's text unchanged that long: the step's own typing is over

// The main window's buttons and check box, by the names the user reads.
const char* const Buttons[] = {"Intr",
                               "Copy",
                               "MPaste",
                               "WCopy",
                               "CCPaste",
                               "Display",
                               "Select All and Calculate",
                               "Select All and Display"};
const char* const CheckBoxName = "Keep Ctrl + C copies as clips";

// The menus of the menu bar, each with its first item.
const std::pair<const char*, const char*> Menus[] = {
    {"File", "Export database"},
    {"Edit", "Cut"},
    {"Hold", "Area from a Map (inc. Google Earth)"},
    {"Help", "About Zadeduza"},
};

// The menu items whose captions do not change, each with the menus the user opens to reach it, but those
// that replace the database or leave the main window (Import, Original, Custom, "<<"), those whose captions
// or showing the Hold menu sets as it opens (the statistics, the switches), the calc submenus, the help,
// which opens another program, and Cut and Paste, whose keys go through the clipboard's owner and land in the
// application at a time of their own: their flows have tests of their own.
const std::vector<std::vector<const char*>> MenuItems = {
    {"File", "Export database"},
    {"File", "Add Custom List"},
    {"File", "Remove Custom List"},
    {"Edit", "Sort Selection by Paragraph, Increasing"},
    {"Edit", "Sort Selection by Paragraph, Decreasing"},
    {"Edit", "Paste to Pick List (= \"P\" button)"},
    {"Edit", "Add, Edit or Delete a short form"},
    {"Edit", "Set initial number for  Sequential Print {Zp}"},
    {"Hold", "Area from a Map (inc. Google Earth)"},
    {"Hold", "Require Password on Pick List 5"},
    {"Hold", "Start Zadeduza in Pick List Mode"},
    {"Hold", "Color Settings", "Change Colors of Windows"},
    {"Hold", "Color Settings", "Default Main Window color"},
    {"Hold", "Font size of Main Window", "Medium"},
    {"Hold", "Font size of Main Window", "Small"},
    {"Hold", "Size and Positioning of Zadeduza", "Return to default position and size"},
    {"Hold", "Size and Positioning of Zadeduza", "Return to startup position and size"},
    {"Hold", "Look ahead for short forms"},
    {"Hold", "Use Abbreviation Expander     F9"},
    {"Pick"},
    {"Sym"},
    {"Help", "About Zadeduza"},
};

std::vector<unsigned long> LongsOf(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type,
                           &actualType, &format, &items, &after, &data) == Success &&
        data != nullptr && actualType == type && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + items);
    }
    if (data != nullptr)
        XFree(data);
    return values;
}

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

class FocusEndToEndTest : public AccessibleProgramFixture {
protected:
    void SetUp() override {
        AccessibleProgramFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        display_.reset(XOpenDisplay(DisplayName().c_str()));
        ASSERT_NE(display_, nullptr);
    }
    void TearDown() override {
        display_.reset();
        AccessibleProgramFixture::TearDown();
    }

    Window Active() {
        const auto active =
            LongsOf(display_.get(), DefaultRootWindow(display_.get()), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        return active.size() == 1 ? active[0] : 0;
    }
    // The program's client windows, bottom to top.
    std::vector<Window> ProgramWindows() {
        const XErrorHandler previous = XSetErrorHandler(IgnoreErrors);
        std::vector<Window> own;
        for (const unsigned long window : LongsOf(display_.get(), DefaultRootWindow(display_.get()),
                                                  "_NET_CLIENT_LIST_STACKING", XA_WINDOW)) {
            const auto pid = LongsOf(display_.get(), window, "_NET_WM_PID", XA_CARDINAL);
            if (pid.size() == 1 && static_cast<qint64>(pid[0]) == program_->ProcessId())
                own.push_back(window);
        }
        XSync(display_.get(), False);
        XSetErrorHandler(previous);
        return own;
    }
    QString Title(Window window) {
        char* name = nullptr;
        QString title;
        if (XFetchName(display_.get(), window, &name) != 0 && name != nullptr)
            title = QString::fromLocal8Bit(name);
        if (name != nullptr)
            XFree(name);
        return title;
    }
    // A window the click opened that never takes the focus (the colour window, Area from a Map) is closed
    // as its close button does.
    void Close(Window window) {
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = window;
        message.xclient.message_type = XInternAtom(display_.get(), "WM_PROTOCOLS", False);
        message.xclient.format = 32;
        message.xclient.data.l[0] = static_cast<long>(XInternAtom(display_.get(), "WM_DELETE_WINDOW", False));
        message.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_.get(), window, False, NoEventMask, &message);
        XFlush(display_.get());
    }

    // The user clicks a control of the main window in the middle.
    void Click(AccessibleRole role, const QString& name) {
        const auto control = tree_->WaitUntilShowing(role, name);
        ASSERT_TRUE(control) << name.toStdString() << " is not showing";
        const auto place = tree_->Extents(*control);
        ASSERT_TRUE(place && !place->isEmpty()) << name.toStdString();
        user_->ClickAt(place->center().x(), place->center().y());
    }

    // Whatever the last step opened: a window that took the focus is above the main window and is closed
    // by the user (Esc, or Alt+F4 where Esc does nothing); one that did not is closed; the application
    // has the focus again.
    void CloseWhatOpened(const std::vector<Window>& before, const std::string& step) {
        const Window target = target_->Window();
        // The program has handled the step once it answers on the accessibility bus; a window it opened
        // is on the screen, or takes the focus, within a moment.
        tree_->Find(AccessibleRole::PushButton, QStringLiteral("Intr"));
        auto isNew = [&](Window window) {
            return std::find(before.begin(), before.end(), window) == before.end();
        };
        WaitFor(
            [&] {
                const auto now = ProgramWindows();
                return Active() != target || std::any_of(now.begin(), now.end(), isNew);
            },
            Pump(), 800);
        for (const Window window : ProgramWindows()) {
            if (!isNew(window))
                continue;
            // A new window that asks for typing takes the focus.
            WaitFor([&] { return Active() == window; }, Pump(), 1500);
        }
        for (int round = 0; round < 4 && Active() != target; ++round) {
            const Window active = Active();
            if (active == 0) { // between two windows
                WaitFor([&] { return Active() != 0; }, Pump(), 1000);
                continue;
            }
            const std::vector<Window> own = ProgramWindows();
            ASSERT_TRUE(std::find(own.begin(), own.end(), active) != own.end())
                << step << ": a window of another program has the focus";
            const auto activeAt = std::find(own.begin(), own.end(), active);
            const auto mainAt = std::find(own.begin(), own.end(), program_->MainWindow());
            EXPECT_TRUE(mainAt == own.end() || activeAt > mainAt)
                << step << ": \"" << Title(active).toStdString() << "\" is beneath the main window";
            if (round < 2)
                user_->Tap(XK_Escape);
            else
                user_->Tap(XK_F4, XK_Alt_L);
            WaitFor([&] { return Active() != active; }, Pump(), 3000);
        }
        for (const Window window : ProgramWindows()) {
            const QString title = Title(window);
            if (isNew(window) && !title.startsWith(QStringLiteral("Pick List")) &&
                !title.startsWith(QStringLiteral("Symbol List")) &&
                !title.startsWith(QStringLiteral("Recording")))
                Close(window);
        }
        ASSERT_TRUE(target_->WaitUntilActive()) << step << ": the application did not get the focus back";
    }

    // The user empties the application's text and types a few words: every key arrives there.
    void TypeIntoTheApplication(const std::string& step) {
        // What the step itself typed or pasted (a paste waits for the clipboard's owner) lands first.
        QString last = target_->State().Text;
        QElapsedTimer quiet;
        quiet.start();
        WaitFor(
            [&] {
                const QString now = target_->State().Text;
                if (now != last) {
                    last = now;
                    quiet.restart();
                }
                return quiet.elapsed() > QuietMs;
            },
            Pump(), 5000);
        user_->TapWithControl(XK_a);
        user_->Tap(XK_BackSpace);
        ASSERT_TRUE(target_->WaitUntil([](const TargetState& state) { return state.Text.isEmpty(); }))
            << step << ": the application's text is \"" << target_->State().Text.toStdString() << "\"";
        user_->Type(Typed);
        target_->WaitUntil([](const TargetState& state) { return state.Text == Typed; }, TypingTimeoutMs);
        ASSERT_EQ(target_->State().Text.toStdString(), Typed.toStdString()) << "after " << step;
    }

    void Step(const std::string& step, const std::function<void()>& act) {
        SCOPED_TRACE(step);
        const std::vector<Window> before = ProgramWindows();
        act();
        ASSERT_NO_FATAL_FAILURE(CloseWhatOpened(before, step));
        ASSERT_NO_FATAL_FAILURE(TypeIntoTheApplication(step));
    }

    void StartWithF11SwitchedOff() {
        // F11 switched off: the application keeps it.
        QFile hotkeys(folder_.filePath(QStringLiteral("Hotkeys.txt")));
        ASSERT_TRUE(hotkeys.open(QIODevice::WriteOnly));
        hotkeys.write("angle-brackets=none\r\n");
        hotkeys.close();
        ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
        ASSERT_NO_FATAL_FAILURE(TypeIntoTheApplication("the start"));
    }

    struct DisplayCloser {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };
    std::unique_ptr<Display, DisplayCloser> display_;
};

TEST_F(FocusEndToEndTest, GlobalKeysActOnceAndTheLetterButtonsLeaveTheTypingInTheApplication) {
    ASSERT_NO_FATAL_FAILURE(StartWithF11SwitchedOff());

    // F12 in the application opens the editor, above the main window with the focus; the application
    // never sees the key.
    ASSERT_NO_FATAL_FAILURE(Step("F12", [&] { user_->Tap(XK_F12); }));
    EXPECT_FALSE(target_->State().FunctionKeys.contains(QStringLiteral("F12")))
        << target_->State().FunctionKeys.join(u' ').toStdString();
    user_->Tap(XK_F11);
    ASSERT_TRUE(target_->WaitUntil([](const TargetState& state) {
        return state.FunctionKeys.contains(QStringLiteral("F11"));
    })) << "F11, switched off in Hotkeys.txt, did not reach the application";

    for (int letter = 0; letter < 26; ++letter) {
        const QString name(QChar(u'a' + letter));
        ASSERT_NO_FATAL_FAILURE(
            Step("button " + name.toStdString(), [&] { Click(AccessibleRole::PushButton, name); }));
    }
    EXPECT_FALSE(target_->State().FunctionKeys.contains(QStringLiteral("F12")));
}

TEST_F(FocusEndToEndTest, EveryButtonAndMenuItemLeavesTheTypingInTheApplication) {
    ASSERT_NO_FATAL_FAILURE(StartWithF11SwitchedOff());
    for (const char* button : Buttons) {
        // The bottom row shows the calc buttons only where the Calc Sheet is in use.
        const auto control = tree_->Find(AccessibleRole::PushButton, QString::fromUtf8(button));
        ASSERT_TRUE(control) << button;
        if (!tree_->Showing(*control))
            continue;
        ASSERT_NO_FATAL_FAILURE(Step(std::string("button ") + button,
                                     [&] { Click(AccessibleRole::PushButton, QString::fromUtf8(button)); }));
    }
    ASSERT_NO_FATAL_FAILURE(
        Step("check box", [&] { Click(AccessibleRole::CheckBox, QString::fromUtf8(CheckBoxName)); }));
    // Each menu of the menu bar opened with a click and closed with Esc.
    for (const auto& menu : Menus) {
        const QString title = QString::fromUtf8(menu.first);
        const QString firstItem = QString::fromUtf8(menu.second);
        ASSERT_NO_FATAL_FAILURE(Step(std::string("menu ") + menu.first, [&] {
            Click(AccessibleRole::MenuItem, title);
            ASSERT_TRUE(tree_->WaitUntilShowing(AccessibleRole::MenuItem, firstItem))
                << title.toStdString() << " did not open";
            user_->Tap(XK_Escape);
        }));
    }
    // Each item reached as the user does: a click on its menu, on a submenu, on the item.
    for (const auto& path : MenuItems) {
        ASSERT_NO_FATAL_FAILURE(Step(std::string("menu item ") + path.back(), [&] {
            for (const char* name : path)
                ASSERT_NO_FATAL_FAILURE(Click(AccessibleRole::MenuItem, QString::fromUtf8(name)));
        }));
    }
}

} // namespace
} // namespace x11test

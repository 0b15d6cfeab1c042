// The rules for applications on the real desktop: a command line typed in a real xterm running bash
// reaches bash exactly as typed while the same words expand in the text application; the Hold menu's
// "Expand in <application>" switches expansion off in the text application, and the rule is kept
// across a restart of the program.

#include "AccessibleProgramFixture.h"
#include "ChildProcess.h"
#include "WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace x11test {
namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// The class names (WM_CLASS) of a window; empty when it has none.
QString ClassOf(Display* display, Window window) {
    XClassHint hint{nullptr, nullptr};
    if (window == None || XGetClassHint(display, window, &hint) == 0)
        return {};
    const QString names =
        QString::fromLocal8Bit(hint.res_name) + u' ' + QString::fromLocal8Bit(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return names;
}

Window ActiveWindow(Display* display) {
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window window = None;
    if (XGetWindowProperty(display, DefaultRootWindow(display), active, 0, 1, False, XA_WINDOW, &type,
                           &format, &items, &after, &data) == Success &&
        data != nullptr && items == 1)
        window = *reinterpret_cast<unsigned long*>(data);
    if (data != nullptr)
        XFree(data);
    return window;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ApplicationRulesEndToEndTest : public AccessibleProgramFixture {
protected:
    void SetUp() override {
        AccessibleProgramFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        display_.reset(XOpenDisplay(DisplayName().c_str()));
        ASSERT_TRUE(display_);
    }
    void TearDown() override {
        terminal_.reset();
        display_.reset();
        AccessibleProgramFixture::TearDown();
    }

    // The class names of the window in front, as the window manager names it.
    QString ActiveClass() {
        XSync(display_.get(), False);
        return ClassOf(display_.get(), ActiveWindow(display_.get()));
    }

    // The user clicks into the text application's editor and it has the focus.
    void ClickIntoTarget() {
        const QRect editor = target_->State().Editor;
        user_->ClickAt(editor.center().x(), editor.center().y());
        ASSERT_TRUE(target_->WaitUntilActive()) << "the text application did not get the focus";
    }

    // The user opens the Hold menu with a click, and the item of that name is pressed over the
    // accessibility bus.
    void PressInHoldMenu(const QString& item) {
        const auto hold = tree_->WaitUntilShowing(AccessibleRole::MenuItem, QStringLiteral("Hold"));
        ASSERT_TRUE(hold) << "no Hold menu";
        const auto place = tree_->Extents(*hold);
        ASSERT_TRUE(place && !place->isEmpty());
        user_->ClickAt(place->center().x(), place->center().y());
        const auto control = tree_->WaitUntilShowing(AccessibleRole::MenuItem, item);
        ASSERT_TRUE(control) << item.toStdString() << " is not in the Hold menu";
        ASSERT_TRUE(tree_->DoAction(*control, QStringLiteral("Press"))) << item.toStdString();
    }

    std::unique_ptr<Display, DisplayCloser> display_;
    std::unique_ptr<ChildProcess> terminal_;
};

TEST_F(ApplicationRulesEndToEndTest, ATerminalGetsCommandsAsTypedAndTheHoldMenuSwitchIsKeptAcrossARestart) {
    if (!ProgramInstalled("xterm"))
        GTEST_SKIP() << "xterm is not installed (scripts/install-packages.sh installs it)";
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    const QString rulesPath = folder_.path() + QStringLiteral("/Applications.txt");
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(rulesPath); }, Pump()))
        << "no Applications.txt was written";

    // A real xterm running bash comes to the front; the user types a command line full of short forms.
    QTemporaryDir outFolder(QDir::tempPath() + QStringLiteral("/x-XXXXXX"));
    ASSERT_TRUE(outFolder.isValid());
    const QString outPath = outFolder.path() + QStringLiteral("/out.txt");
    terminal_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"xterm", "-e", "bash", "--norc", "--noprofile"},
        std::vector<std::string>{"DISPLAY=" + DisplayName()});
    ASSERT_TRUE(WaitFor([&] { return ActiveClass().startsWith(QStringLiteral("xterm ")); }, Pump(), 20000))
        << "xterm did not come to the front: " << ActiveClass().toStdString();
    // bash is ready once it runs a command: a first one writes the file.
    user_->Type(QStringLiteral("echo ready > ") + outPath + u'\n');
    ASSERT_TRUE(WaitFor([&] { return ReadAll(outPath) == "ready\n"; }, Pump(), TypingTimeoutMs))
        << "bash did not run the first command: " << ReadAll(outPath).toStdString();
    user_->Type(QStringLiteral("echo mtg notes.txt tmw/ abt > ") + outPath + u'\n');
    WaitFor([&] { return ReadAll(outPath) != "ready\n"; }, Pump(), TypingTimeoutMs);
    EXPECT_EQ(ReadAll(outPath).toStdString(), "mtg notes.txt tmw/ abt\n");
    EXPECT_TRUE(program_->WaitForCaption(QStringLiteral("Zadeduza: -X->")))
        << "the main window does not show the pause: " << program_->Caption().toStdString();

    // The same words in the text application expand, and the caption no longer shows the pause.
    ASSERT_NO_FATAL_FAILURE(ClickIntoTarget());
    user_->Type(QStringLiteral("mtg tmw/ abt "));
    ExpectTargetText(QStringLiteral("meeting tomorrow/ about "));
    EXPECT_TRUE(program_->WaitForCaption(QStringLiteral("Zadeduza")));

    // "Expand in <the text application>" in the Hold menu switches expansion off there, saved at once.
    const QString className = ActiveClass().section(u' ', 1);
    ASSERT_FALSE(className.isEmpty());
    ASSERT_NO_FATAL_FAILURE(PressInHoldMenu(QStringLiteral("Expand in ") + className));
    const QByteArray ruleLine = (className.leftJustified(24) + QStringLiteral(" no  yes keys\r\n")).toUtf8();
    ASSERT_TRUE(WaitFor([&] { return ReadAll(rulesPath).contains(ruleLine); }, Pump()))
        << ReadAll(rulesPath).toStdString();
    ASSERT_NO_FATAL_FAILURE(ClickIntoTarget());
    user_->TapWithControl(XK_End);
    user_->Type(QStringLiteral("abt "));
    ExpectTargetText(QStringLiteral("meeting tomorrow/ about abt "));

    // The user closes the program (a question about saving the session's changes is answered No) and
    // starts it again: the rule is still there.
    program_->AskToClose();
    EXPECT_TRUE(WaitFor(
        [&] {
            if (const auto no = tree_->Find(AccessibleRole::PushButton, QStringLiteral("No")))
                tree_->DoAction(*no, QStringLiteral("Press"));
            return !program_->Running();
        },
        Pump(), 15000))
        << "the program did not end";
    tree_.reset();
    program_.reset();
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(ClickIntoTarget());
    user_->TapWithControl(XK_End);
    user_->Type(QStringLiteral("mtg "));
    ExpectTargetText(QStringLiteral("meeting tomorrow/ about abt mtg "));
}

} // namespace
} // namespace x11test

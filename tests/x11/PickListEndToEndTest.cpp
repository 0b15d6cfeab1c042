// The pick lists of the real program on a real X server: a click on a line of the Pick List window
// types its entry into the application the user works in, and a macro recorded from the user's keys
// and a click plays back into it. The menus and buttons are found over the accessibility bus, the
// lines by their names there; the user's keys and clicks are XTest events.

#include "AccessibleProgramFixture.h"
#include "WaitFor.h"

#include "typing/MacroBuffer.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <string>
#include <vector>

namespace x11test {
namespace {

// Adds an entry of pick list 1 at the end of the database's group z, where the shipped file has no
// pick-list entries yet.
bool AddPickListEntry(const QString& folder, const QByteArray& key, const QByteArray& text) {
    QFile file(folder + QStringLiteral("/DOrArure.dta"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    if (!bytes.endsWith("\r\n"))
        return false;
    bytes.chop(2);
    bytes += "\r\n" + key + '\t' + key + QByteArray(key.size(), '\xA1') + "1|" + text + "\xB0\r\n";
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Whether a window of the display (at any depth under the root) has this title.
bool WindowTitled(const std::string& displayName, const char* title) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return false;
    std::vector<Window> pending{DefaultRootWindow(display)};
    bool found = false;
    while (!pending.empty() && !found) {
        const Window window = pending.back();
        pending.pop_back();
        char* name = nullptr;
        if (XFetchName(display, window, &name) != 0 && name != nullptr) {
            found = std::string(name) == title;
            XFree(name);
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) != 0 && children != nullptr) {
            pending.insert(pending.end(), children, children + count);
            XFree(children);
        }
    }
    XCloseDisplay(display);
    return found;
}

// The database's last entry, where a new pick-list entry goes.
QString LastEntry(const QString& folder) {
    QFile file(folder + QStringLiteral("/DOrArure.dta"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll()).trimmed();
    return text.mid(text.lastIndexOf(u'\n') + 1);
}

class PickListEndToEndTest : public AccessibleProgramFixture {
protected:
    void SetUp() override {
        AccessibleProgramFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(AddPickListEntry(folder_.path(), "zzaaa", "Hello`World"));
    }

    void OpenPickList() {
        const auto pick = tree_->Find(AccessibleRole::MenuItem, QStringLiteral("Pick"));
        ASSERT_TRUE(pick) << "no Pick menu";
        ASSERT_TRUE(tree_->DoAction(*pick, QStringLiteral("Press")));
    }

    // The user clicks a control of the program where the screen shows it: a button in its middle, a
    // line of a list a little into its text (the line runs on beyond the window's edge).
    void ClickOn(AccessibleRole role, const QString& name) {
        const auto control = tree_->WaitUntilShowing(role, name);
        ASSERT_TRUE(control) << name.toStdString() << " is not shown";
        const auto place = tree_->Extents(*control);
        ASSERT_TRUE(place && place->isValid()) << name.toStdString() << " has no place on the screen";
        const int x = role == AccessibleRole::ListItem ? place->left() + 20 : place->center().x();
        user_->ClickAt(x, place->center().y());
    }

    bool WaitForTargetText(const QString& text) {
        return target_->WaitUntil([&](const TargetState& state) { return state.Text == text; },
                                  TypingTimeoutMs);
    }
};

TEST_F(PickListEndToEndTest, AClickOnALineTypesItsEntryIntoTheTarget) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    ASSERT_NO_FATAL_FAILURE(OpenPickList());
    ASSERT_NO_FATAL_FAILURE(ClickOn(AccessibleRole::ListItem, QStringLiteral("Hello`World")));
    EXPECT_TRUE(WaitForTargetText(QStringLiteral("Hello\nWorld")))
        << "the target shows: " << target_->State().Text.toStdString();
    EXPECT_TRUE(target_->State().Active) << "the target has the focus again";
}

TEST_F(PickListEndToEndTest, AMacroRecordedFromKeysAndAClickPlaysBackTheSameText) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    ASSERT_NO_FATAL_FAILURE(OpenPickList());
    ASSERT_TRUE(tree_->WaitUntilShowing(AccessibleRole::ListItem, QStringLiteral("Hello`World")));
    const auto record = tree_->WaitUntilShowing(AccessibleRole::PushButton, QStringLiteral("M"));
    ASSERT_TRUE(record);
    ASSERT_TRUE(tree_->DoAction(*record, QStringLiteral("Press")));
    ASSERT_TRUE(WaitFor([&] { return WindowTitled(DisplayName(), "Recording Macro"); }, Pump(), 10000))
        << "the recording did not start";
    ASSERT_TRUE(target_->WaitUntilActive()) << "the target is in front for the recording";

    // The user types, clicks before the first letter and types a capital there.
    user_->Type(QStringLiteral("abc"));
    ASSERT_TRUE(WaitForTargetText(QStringLiteral("abc")));
    const QRect editor = target_->State().Editor;
    const QPoint before(editor.left() + 2, editor.top() + 8);
    user_->ClickAt(before.x(), before.y());
    user_->Type(QStringLiteral("X"));
    ASSERT_TRUE(WaitForTargetText(QStringLiteral("Xabc"))) << target_->State().Text.toStdString();

    // M stops the recording: its own click is no part of it. The name is asked for.
    ASSERT_NO_FATAL_FAILURE(ClickOn(AccessibleRole::PushButton, QStringLiteral("M")));
    ASSERT_TRUE(target_->WaitUntil([](const TargetState& state) { return !state.Active; }))
        << "no name was asked for";
    user_->Type(QStringLiteral("Test\n"));

    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QString recorded = QStringLiteral("{'Test}{g1}abc") +
                             MacroBuffer::PositionCode(before.x(), screen.width(), MacroBuffer::Axis::X) +
                             MacroBuffer::PositionCode(before.y(), screen.height(), MacroBuffer::Axis::Y) +
                             QStringLiteral("{Ml}{W1}X");
    // The list shows the macro by its name; the entry keeps the codes.
    ASSERT_TRUE(tree_->WaitUntilShowing(AccessibleRole::ListItem, QStringLiteral("Macro: Test")))
        << "no entry for the macro; the database ends with " << LastEntry(folder_.path()).toStdString();
    EXPECT_TRUE(LastEntry(folder_.path()).endsWith(QStringLiteral("1|") + recorded + QChar(0xB0)))
        << LastEntry(folder_.path()).toStdString();
    ASSERT_TRUE(target_->WaitUntilActive());

    user_->TapWithControl(XK_a);
    user_->Tap(XK_BackSpace);
    ASSERT_TRUE(WaitForTargetText(QString()));
    ASSERT_NO_FATAL_FAILURE(ClickOn(AccessibleRole::ListItem, QStringLiteral("Macro: Test")));
    EXPECT_TRUE(WaitForTargetText(QStringLiteral("Xabc")))
        << "the target shows: " << target_->State().Text.toStdString();
}

// The manual's words: "Click Pick in the menu bar to show the current list", "P adds the clipboard's
// text to the list", "click an entry to type it into your document". Two lines copied in the
// application come back as two lines.
TEST_F(PickListEndToEndTest, TwoLinesCopiedAndAddedWithPAreTypedWithTheirLineBreak) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    user_->Type(QStringLiteral("Best regards,\nAnn Smith"));
    ASSERT_TRUE(WaitForTargetText(QStringLiteral("Best regards,\nAnn Smith")));
    user_->TapWithControl(XK_a);
    user_->TapWithControl(XK_c);
    ASSERT_TRUE(
        WaitFor([&] { return Platform().GetClipboardText() == QStringLiteral("Best regards,\nAnn Smith"); },
                Pump(), 10000))
        << "the copy did not reach the clipboard";

    ASSERT_NO_FATAL_FAILURE(OpenPickList());
    ASSERT_NO_FATAL_FAILURE(ClickOn(AccessibleRole::PushButton, QStringLiteral("P")));
    ASSERT_TRUE(tree_->WaitUntilShowing(AccessibleRole::ListItem, QStringLiteral("Best regards,`Ann Smith")))
        << "no new entry; the database ends with " << LastEntry(folder_.path()).toStdString();
    EXPECT_TRUE(
        LastEntry(folder_.path()).endsWith(QStringLiteral("1|Best regards,`Ann Smith") + QChar(0xB0)));

    ASSERT_TRUE(target_->WaitUntilActive());
    user_->TapWithControl(XK_a);
    user_->Tap(XK_BackSpace);
    ASSERT_TRUE(WaitForTargetText(QString()));
    ASSERT_NO_FATAL_FAILURE(ClickOn(AccessibleRole::ListItem, QStringLiteral("Best regards,`Ann Smith")));
    EXPECT_TRUE(WaitForTargetText(QStringLiteral("Best regards,\nAnn Smith")))
        << "the target shows: " << target_->State().Text.toStdString();
}

} // namespace
} // namespace x11test

// A password field of another toolkit on a real X server with the accessibility bus running: what the
// user types there reaches it as typed and is not kept, a copy made there keeps no clip, and the
// ordinary field beside it expands as ever.

#include "AccessibleProgramFixture.h"
#include "ChildProcess.h"
#include "TargetAppDriver.h"
#include "WaitFor.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <X11/keysym.h>

namespace x11test {
namespace {

// A GTK 3 login dialog: a user-name entry with the focus, and a password entry after it whose text is
// hidden. It puts a text of its own on the clipboard at the start, and writes the entries' texts,
// which of them has the focus and whether its window is active to the file named on its command line
// at every change.
constexpr char LoginDialogScript[] = R"(
import json, os, sys
import gi
gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
gi.require_version("GdkX11", "3.0")
from gi.repository import Gdk, GdkX11, Gtk

state_path = sys.argv[1]
window = Gtk.Window(title="Log in")
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL, spacing=6)
user = Gtk.Entry()
user.get_accessible().set_name("User name")
password = Gtk.Entry()
password.set_visibility(False)
password.get_accessible().set_name("Password")
box.pack_start(user, False, False, 0)
box.pack_start(password, False, False, 0)
window.add(box)

def report(*_):
    focus = window.get_focus()
    state = {"user": user.get_text(), "password": password.get_text(), "active": window.is_active(),
             "focus": "password" if focus is password else "user" if focus is user else "",
             "window": window.get_window().get_xid() if window.get_window() else 0}
    with open(state_path + ".part", "w", encoding="utf-8") as part:
        json.dump(state, part)
    os.replace(state_path + ".part", state_path)
    return False

for entry in (user, password):
    entry.connect("changed", report)
window.connect("notify::is-active", report)
window.connect_after("set-focus", report)
window.connect("destroy", Gtk.main_quit)
Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text("held before", -1)
window.show_all()
user.grab_focus()
report()
Gtk.main()
)";

class PasswordFieldEndToEndTest : public AccessibleProgramFixture {
protected:
    QJsonObject State() const {
        QFile file(statePath_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    QString Entry(const char* name) const { return State().value(QLatin1String(name)).toString(); }
    void ExpectEntry(const char* name, const QString& text) {
        EXPECT_TRUE(WaitFor([&] { return Entry(name) == text; }, Pump(), TypingTimeoutMs))
            << name << " holds " << Entry(name).toStdString();
    }
    QByteArray ClipFile() const {
        QFile file(folder_.filePath(QStringLiteral("VEVadar.dta")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dialogFolder_;
    QString statePath_;
};

} // namespace

// The manual: "Short forms are not expanded, and nothing typed or copied there is kept, while a
// password field has the focus." The user tabs into the password field and types at once.
TEST_F(PasswordFieldEndToEndTest, APasswordFieldGetsWhatIsTypedAndKeepsNoClip) {
    ASSERT_TRUE(QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable()) << "python3 is missing";
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_TRUE(dialogFolder_.isValid());
    const QString script = dialogFolder_.filePath(QStringLiteral("login.py"));
    statePath_ = dialogFolder_.filePath(QStringLiteral("state.json"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LoginDialogScript);
    }
    ChildProcess dialog({"/usr/bin/python3", script.toStdString(), statePath_.toStdString()},
                        {"DISPLAY=" + DisplayName(),
                         "DBUS_SESSION_BUS_ADDRESS=" + bus_->SessionAddress().toStdString(),
                         "AT_SPI_BUS_ADDRESS=" + bus_->AccessibilityAddress().toStdString(), "NO_AT_BRIDGE=0",
                         "GTK_MODULES=gail:atk-bridge"});
    ASSERT_TRUE(dialog.Running());
    ASSERT_TRUE(WaitFor(
        [&] {
            const QJsonObject state = State();
            // The window manager names the active window a moment after giving it the focus; a key
            // typed before then would count as typed in the window before.
            return state.value(QStringLiteral("active")).toBool() && Entry("focus") == u"user" &&
                   WindowManagerNamesActive(
                       static_cast<unsigned long>(state.value(QStringLiteral("window")).toDouble()),
                       DisplayName());
        },
        Pump()))
        << "GTK's login dialog did not start with the focus in its user-name entry (python3-gi and "
           "gir1.2-gtk-3.0 installed?)";
    user_ = std::make_unique<SimulatedUser>(DisplayName(), Pump(), std::chrono::milliseconds(40));
    ASSERT_TRUE(user_->Connected());

    user_->Type(QStringLiteral("abt "));
    ExpectEntry("user", QStringLiteral("about "));

    user_->Tap(XK_Tab);
    user_->Type(QStringLiteral("abt. "));
    ExpectEntry("password", QStringLiteral("abt. "));
    // GTK copies nothing out of a hidden text: the clipboard still holds what the dialog put there,
    // which a capture would keep.
    user_->TapWithControl(XK_a);
    user_->TapWithControl(XK_c);

    // Back in the user-name entry (which selects its text on the way in), after its text.
    user_->Tap(XK_Tab, XK_Shift_L);
    ASSERT_TRUE(WaitFor([&] { return Entry("focus") == u"user"; }, Pump()));
    user_->Tap(XK_End);
    user_->Type(QStringLiteral("abt "));
    ExpectEntry("user", QStringLiteral("about about "));
    user_->TapWithControl(XK_a);
    user_->TapWithControl(XK_c);
    // The copy made after the password field's is the only clip.
    EXPECT_TRUE(WaitFor([&] { return ClipFile() == "Clips::about about |#|\r\n"; }, Pump(), TypingTimeoutMs))
        << ClipFile().toStdString();
    EXPECT_EQ(Entry("password"), QStringLiteral("abt. "));
}

} // namespace x11test

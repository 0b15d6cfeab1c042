/*
 * Drives AT-SPI over D-Bus for the end-to-end tests. AccessibilityBus::Start writes a session bus
 * configuration into its temporary folder, starts dbus-daemon and reads its address from a pipe,
 * then starts the bus launcher on that session bus and polls until it gives the accessibility
 * bus's address. AccessibleTree opens its own connection to that address, finds the program's
 * connection by process id in WaitForApplication, and only after that can Search walk the
 * program's objects depth first from its root. Every call goes through Call, which turns errors,
 * timeouts and empty replies into nullopt.
 */
#include "AccessibleTree.h"

#include "ReadyPipe.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <unistd.h>

#include <vector>

namespace x11test {
namespace {

// How long Start waits for dbus-daemon to print its address, and then again for the launcher to
// publish the accessibility bus's address.
constexpr int StartTimeoutMs = 15000;
// One call on a bus: the daemons answer at once, a program between two passes of its loop.
constexpr int CallTimeoutMs = 5000;
// A search gives up after this many objects: the main window with its menus has a few hundred.
constexpr int MostObjects = 5000;

// If nothing executable is at this path, Start reports the tools as missing and the tests are
// skipped rather than failed.
const char* const LauncherPath = "/usr/libexec/at-spi-bus-launcher";

const QString BusService = QStringLiteral("org.freedesktop.DBus");
const QString BusPath = QStringLiteral("/org/freedesktop/DBus");
const QString LauncherService = QStringLiteral("org.a11y.Bus");
const QString LauncherPathOnBus = QStringLiteral("/org/a11y/bus");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString ActionInterface = QStringLiteral("org.a11y.atspi.Action");
const QString TextInterface = QStringLiteral("org.a11y.atspi.Text");
const QString EditableTextInterface = QStringLiteral("org.a11y.atspi.EditableText");
const QString ComponentInterface = QStringLiteral("org.a11y.atspi.Component");
// Passed to GetExtents and GetCharacterExtents so that both answer in screen pixels, the same
// space as the window frames the tests compare them with.
constexpr uint ScreenCoordinates = 0;
// The object path of an application's own object; Search starts here by default, and
// WaitForApplication checks its role.
const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// AT-SPI's state bits, in the first of the two words GetState returns.
constexpr unsigned ShowingState = 25;

// A session bus of our own: nothing is started on demand, any connection may own any name.
const char* const SessionBusConfiguration = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// A connection name of this process that no other connection has.
QString NewConnectionName(const char* what) {
    // Static and atomic so that every call in the process gets a new number. Qt hands back the
    // existing connection when a name is reused, so a fresh name gives a fresh connection. For
    // example, "a11y" on the first call gives a name ending in -a11y-1, and "session" on the next
    // call one ending in -session-2.
    static std::atomic<int> count{0};
    return QStringLiteral("zadeduza-test-%1-%2").arg(QLatin1String(what)).arg(++count);
}

// A method call with a timeout; nullopt when it failed or did not answer in time.
std::optional<QDBusMessage> Call(const QDBusConnection& connection, const QString& service,
                                 const QString& path, const QString& interface, const QString& method,
                                 const QList<QVariant>& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // Blocks for up to CallTimeoutMs. A reply without arguments also counts as a failure, so every
    // caller may read constFirst() once the optional is set.
    QDBusMessage reply = connection.call(message, QDBus::Block, CallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply;
}

// A reply's first value, with a variant ("v") unwrapped.
QVariant FirstValue(const QDBusMessage& reply) {
    QVariant value = reply.arguments().constFirst();
    // Properties.Get wraps its value in a variant while other methods return theirs bare; both
    // come out here as the plain value.
    if (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Reads one property through the standard Properties interface; nullopt on any failure of the
// call.
std::optional<QVariant> Property(const QDBusConnection& connection, const Accessible& accessible,
                                 const QString& interface, const QString& name) {
    const auto reply = Call(connection, accessible.Service, accessible.Path, PropertiesInterface,
                            QStringLiteral("Get"), {interface, name});
    return reply ? std::optional<QVariant>(FirstValue(*reply)) : std::nullopt;
}

// Reads GetChildren's array of (connection, path) pairs. A failed call or an unexpected reply
// gives an empty list, so Search then treats the object as a leaf.
std::vector<Accessible> Children(const QDBusConnection& connection, const Accessible& parent) {
    std::vector<Accessible> children;
    const auto reply =
        Call(connection, parent.Service, parent.Path, AccessibleInterface, QStringLiteral("GetChildren"));
    if (!reply || !reply->arguments().constFirst().canConvert<QDBusArgument>())
        return children;
    const auto list = reply->arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        children.push_back({service, path.path()});
    }
    list.endArray();
    return children;
}

} // namespace

// --- AccessibilityBus -----------------------------------------------------------------------------

AccessibilityBus::StartResult AccessibilityBus::Start() {
    StartResult result;
    // Both tools are checked before anything is started, so a machine without them only sets
    // ToolsMissing and starts no process.
    if (!ProgramInstalled("dbus-daemon") || !QFileInfo(QString::fromLatin1(LauncherPath)).isExecutable()) {
        result.Problem = "dbus-daemon or at-spi2-core is not installed";
        result.ToolsMissing = true;
        return result;
    }
    auto bus = std::make_unique<AccessibilityBus>();
    // The configuration's %1 becomes this path, so the session bus's socket lives in a folder
    // removed together with the AccessibilityBus.
    const QString folder = bus->folder_.path();
    const QString configuration = folder + QStringLiteral("/session.conf");
    QFile file(configuration);
    // An invalid folder, a failed open and a failed write all give the same problem and no bus.
    if (!bus->folder_.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(QString::fromLatin1(SessionBusConfiguration).arg(folder).toUtf8()) < 0) {
        result.Problem = "no folder for the session bus";
        return result;
    }
    file.close();

    // dbus-daemon writes its address to the file descriptor named in --print-address; the pipe
    // carries it back to this process.
    ReadyPipe ready;
    if (!ready.Valid()) {
        result.Problem = "no pipe for the session bus's address";
        return result;
    }
    bus->sessionBus_ = ChildProcess({"dbus-daemon", "--config-file=" + configuration.toStdString(),
                                     "--nofork", "--print-address=" + std::to_string(ready.WriteEnd())},
                                    {});
    // This process keeps no copy of the write end, so only the daemon holds it open.
    ready.CloseWriteEnd();
    bus->sessionAddress_ = QString::fromStdString(ready.ReadLine(StartTimeoutMs));
    // Nothing read means the daemon gave no address, whether it failed to start or stayed silent.
    if (bus->sessionAddress_.isEmpty()) {
        result.Problem = "dbus-daemon did not start";
        return result;
    }

    // The launcher starts the accessibility bus and tells its address on the session bus. Without
    // DISPLAY it leaves the X server alone (it would put the address on the root window, where every
    // Qt program of the test desktop, the tests' own too, would take it as a sign to turn
    // accessibility on); its runtime folder is ours, for the accessibility bus's socket.
    bus->launcher_ =
        ChildProcess({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "AT_SPI_BUS_ADDRESS",
                      "DBUS_SESSION_BUS_ADDRESS=" + bus->sessionAddress_.toStdString(),
                      "XDG_RUNTIME_DIR=" + folder.toStdString(), "GSETTINGS_BACKEND=memory", LauncherPath,
                      "--launch-immediately"},
                     {});
    // A uniquely named connection of its own, so that removing it after the wait leaves other
    // connections to the session bus alone.
    const QString name = NewConnectionName("session");
    {
        const QDBusConnection session = QDBusConnection::connectToBus(bus->sessionAddress_, name);
        // Polls with an empty pump. While the launcher does not own its name, the wait goes on as
        // long as the launcher runs and ends at once if it has exited. Once the name is owned,
        // GetAddress is asked until it gives a non-empty address.
        WaitFor(
            [&] {
                const auto owner = Call(session, BusService, BusPath, BusService,
                                        QStringLiteral("NameHasOwner"), {LauncherService});
                if (!owner || !FirstValue(*owner).toBool())
                    return !bus->launcher_.Running();
                const auto address = Call(session, LauncherService, LauncherPathOnBus, LauncherService,
                                          QStringLiteral("GetAddress"));
                if (address)
                    bus->accessibilityAddress_ = FirstValue(*address).toString();
                return !bus->accessibilityAddress_.isEmpty();
            },
            [] {}, StartTimeoutMs);
    }
    // Called after the block, once the local connection object has gone out of scope.
    QDBusConnection::disconnectFromBus(name);
    // Reached both when the launcher exited and when the wait timed out. The partly started bus is
    // destroyed with `bus` on return, and its destructor stops both processes.
    if (bus->accessibilityAddress_.isEmpty()) {
        result.Problem = "at-spi-bus-launcher did not start the accessibility bus";
        return result;
    }
    result.Bus = std::move(bus);
    return result;
}

AccessibilityBus::~AccessibilityBus() {
    // The launcher ends the accessibility bus it started; the registry, which that bus started, ends
    // with the session bus.
    launcher_.Stop();
    sessionBus_.Stop();
}

QProcessEnvironment AccessibilityBus::ProgramEnvironment() const {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress_);
    // Qt takes the accessibility bus's address from the launcher. Given in AT_SPI_BUS_ADDRESS, Qt 6.4
    // connects to it but never shows its widgets there: an inherited one is emptied, which Qt ignores.
    environment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), QString());
    // Makes Qt put its widgets on the accessibility bus although no screen reader has asked for
    // accessibility.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return environment;
}

// --- AccessibleTree -------------------------------------------------------------------------------

AccessibleTree::AccessibleTree(const AccessibilityBus& bus, std::function<void()> pump)
    : connection_(QDBusConnection::connectToBus(bus.AccessibilityAddress(), NewConnectionName("a11y"))),
      pump_(std::move(pump)) {}

AccessibleTree::~AccessibleTree() {
    // Each tree's connection has its own name, so removing it here touches no other tree's
    // connection.
    QDBusConnection::disconnectFromBus(connection_.name());
}

bool AccessibleTree::Connected() const {
    return connection_.isConnected();
}

bool AccessibleTree::WaitForApplication(qint64 pid, int timeoutMs) {
    // Each pass lists the unique connection names, those starting with ':', and asks the bus
    // daemon for each one's process id. It takes the first connection of `pid` whose root object
    // answers GetRole with the application role.
    const auto find = [&] {
        const auto names = Call(connection_, BusService, BusPath, BusService, QStringLiteral("ListNames"));
        if (!names)
            return false;
        for (const QString& name : FirstValue(*names).toStringList()) {
            if (!name.startsWith(u':'))
                continue;
            const auto owner = Call(connection_, BusService, BusPath, BusService,
                                    QStringLiteral("GetConnectionUnixProcessID"), {name});
            if (!owner || FirstValue(*owner).toLongLong() != pid)
                continue;
            // Its widgets answer once Qt has turned accessibility on.
            if (Role({name, RootPath}) == AccessibleRole::Application) {
                // Set only here; until then service_ is empty and every search returns nullopt.
                service_ = name;
                return true;
            }
        }
        return false;
    };
    // Without a connection this returns false at once rather than polling for the whole timeout.
    return Connected() && WaitFor(find, pump_, timeoutMs);
}

std::optional<Accessible> AccessibleTree::Find(AccessibleRole role, const QString& name) const {
    return Search({service_, RootPath}, role, name, false);
}

std::optional<Accessible> AccessibleTree::FindWithin(const Accessible& within, AccessibleRole role,
                                                     const QString& name) const {
    return Search(within, role, name, false);
}

std::optional<Accessible> AccessibleTree::WaitUntilShowing(AccessibleRole role, const QString& name,
                                                           int timeoutMs) const {
    std::optional<Accessible> found;
    WaitFor(
        [&] {
            // Each poll searches again from the root. A control that was hidden on one pass can be
            // found on a later one; the last result is returned, nullopt on timeout.
            found = Search({service_, RootPath}, role, name, true);
            return found.has_value();
        },
        pump_, timeoutMs);
    return found;
}

std::optional<Accessible> AccessibleTree::Search(const Accessible& from, AccessibleRole role,
                                                 const QString& name, bool showingOnly) const {
    // Nothing can be searched before WaitForApplication has found the application's connection.
    if (service_.isEmpty())
        return std::nullopt;
    std::vector<Accessible> pending{from};
    // seen counts every object taken off the stack, whether it matches or not. A search therefore
    // stops after MostObjects objects even with objects still pending; for example, in a tree of
    // 6000 objects the last 1000 are never looked at.
    for (int seen = 0; !pending.empty() && seen < MostObjects; ++seen) {
        const Accessible next = pending.back();
        pending.pop_back();
        const std::optional<AccessibleRole> nextRole = Role(next);
        // Role is asked first; Name, and then Showing, are asked only when the tests before them
        // passed, so most objects cost a GetRole and a GetChildren.
        if (nextRole == role && Name(next) == name && (!showingOnly || Showing(next)))
            return next;
        // The menus hold more than half the main window's objects.
        if (nextRole == AccessibleRole::MenuBar && role != AccessibleRole::MenuItem)
            continue;
        std::vector<Accessible> children = Children(connection_, next);
        // Depth first, in the order of the children.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    // Reached both when the tree is exhausted and when the object limit is hit.
    return std::nullopt;
}

QString AccessibleTree::Name(const Accessible& accessible) const {
    // A failed call gives an empty string, so a control that did not answer matches no non-empty
    // name.
    return Property(connection_, accessible, AccessibleInterface, QStringLiteral("Name"))
        .value_or(QVariant())
        .toString();
}

QString AccessibleTree::Description(const Accessible& accessible) const {
    return Property(connection_, accessible, AccessibleInterface, QStringLiteral("Description"))
        .value_or(QVariant())
        .toString();
}

std::optional<AccessibleRole> AccessibleTree::Role(const Accessible& accessible) const {
    const auto reply = Call(connection_, accessible.Service, accessible.Path, AccessibleInterface,
                            QStringLiteral("GetRole"));
    if (!reply)
        return std::nullopt;
    // The AT-SPI number is cast unchanged; a role not listed in AccessibleRole simply compares
    // unequal to every listed one.
    return static_cast<AccessibleRole>(FirstValue(*reply).toUInt());
}

bool AccessibleTree::Showing(const Accessible& accessible) const {
    const auto reply = Call(connection_, accessible.Service, accessible.Path, AccessibleInterface,
                            QStringLiteral("GetState"));
    if (!reply)
        return false;
    // GetState answers with the state set as an array of 32-bit words. Only the first word is
    // tested here, with the mask 1u << ShowingState.
    const auto states = qdbus_cast<QList<uint>>(reply->arguments().constFirst());
    return !states.isEmpty() && (states.constFirst() & (1u << ShowingState)) != 0;
}

std::optional<QString> AccessibleTree::Text(const Accessible& accessible) const {
    const auto reply = Call(connection_, accessible.Service, accessible.Path, TextInterface,
                            QStringLiteral("GetText"), {0, -1});
    if (!reply)
        return std::nullopt;
    // Qt's text boxes end their paragraphs with the paragraph separator.
    return FirstValue(*reply)
        .toString()
        .replace(QChar(0x2029), QLatin1Char('\n'))
        .replace(QChar(0x2028), QLatin1Char('\n'));
}

std::optional<QRect> AccessibleTree::Extents(const Accessible& accessible) const {
    const auto reply = Call(connection_, accessible.Service, accessible.Path, ComponentInterface,
                            QStringLiteral("GetExtents"), {ScreenCoordinates});
    // GetExtents answers with one structure of four integers; a reply of any other shape gives
    // nullopt.
    if (!reply || !reply->arguments().constFirst().canConvert<QDBusArgument>())
        return std::nullopt;
    // (x, y, width, height)
    const auto box = reply->arguments().constFirst().value<QDBusArgument>();
    int x = 0, y = 0, width = 0, height = 0;
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return QRect(x, y, width, height);
}

std::optional<QRect> AccessibleTree::CharacterExtents(const Accessible& accessible, int offset) const {
    const auto reply = Call(connection_, accessible.Service, accessible.Path, TextInterface,
                            QStringLiteral("GetCharacterExtents"), {offset, ScreenCoordinates});
    // x, y, width and height as four values.
    if (!reply || reply->arguments().size() < 4)
        return std::nullopt;
    // Unlike GetExtents, GetCharacterExtents answers with four separate values, so the reply's
    // arguments are read directly.
    const QList<QVariant> values = reply->arguments();
    return QRect(values.at(0).toInt(), values.at(1).toInt(), values.at(2).toInt(), values.at(3).toInt());
}

bool AccessibleTree::SetText(const Accessible& accessible, const QString& text) const {
    const auto done = Call(connection_, accessible.Service, accessible.Path, EditableTextInterface,
                           QStringLiteral("SetTextContents"), {text});
    // SetTextContents reports success as a boolean; a reply that is not true counts as a failure.
    return done && FirstValue(*done).toBool();
}

// Actions are invoked by index, so the name is looked up in GetActions' list. The whole array is
// read to its end even after a match, and the first match wins. For example, with the actions
// ShowMenu and Press, Press has index 1.
int AccessibleTree::ActionIndex(const Accessible& accessible, const QString& actionName) const {
    const auto actions =
        Call(connection_, accessible.Service, accessible.Path, ActionInterface, QStringLiteral("GetActions"));
    if (!actions || !actions->arguments().constFirst().canConvert<QDBusArgument>())
        return -1;
    // (name, localised name, key binding) for every action.
    const auto list = actions->arguments().constFirst().value<QDBusArgument>();
    int index = -1;
    list.beginArray();
    for (int i = 0; !list.atEnd(); ++i) {
        QString actionNameAt;
        QString localised;
        QString keys;
        list.beginStructure();
        list >> actionNameAt >> localised >> keys;
        list.endStructure();
        if (index < 0 && actionNameAt == actionName)
            index = i;
    }
    list.endArray();
    return index;
}

bool AccessibleTree::DoAction(const Accessible& accessible, const QString& actionName) const {
    const int index = ActionIndex(accessible, actionName);
    if (index < 0)
        return false;
    // Waits for the program's answer for up to CallTimeoutMs; true only if the program reports the
    // action as done.
    const auto done = Call(connection_, accessible.Service, accessible.Path, ActionInterface,
                           QStringLiteral("DoAction"), {index});
    return done && FirstValue(*done).toBool();
}

bool AccessibleTree::StartAction(const Accessible& accessible, const QString& actionName) const {
    const int index = ActionIndex(accessible, actionName);
    if (index < 0)
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(accessible.Service, accessible.Path,
                                                          ActionInterface, QStringLiteral("DoAction"));
    message.setArguments({index});
    // send only queues the call and reports whether it could be queued; the program's answer, or
    // its error, is never read.
    return connection_.send(message);
}

} // namespace x11test

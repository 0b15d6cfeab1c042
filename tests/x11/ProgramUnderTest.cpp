/*
 * Starts the program as a child process in an X11-only environment and watches it through a
 * separate Xlib connection. FindMainWindow scans the window manager's _NET_CLIENT_LIST for a
 * viewable window whose _NET_WM_PID is the child's and whose _NET_WM_NAME is "Zadeduza".
 * WaitUntilMainWindowMapped caches that window in mainWindow_, which Caption, WaitForCaption and
 * AskToClose rely on, so it must succeed before they can reach a window. The waits run the test's
 * pump between checks. Free helpers seed the program folder beforehand by copying the shipped
 * files and rewriting one field of the settings line.
 */
#include "ProgramUnderTest.h"

#include "WaitFor.h"

#include <QDir>
#include <QFile>

#include "platform/x11/XProperty.h"
#include "platform/x11/XResources.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace x11test {
namespace {

// Bounds the constructor's wait for the start, and each of the destructor's waits after terminate
// and after kill, so a stuck child can hold teardown for up to 10 s.
constexpr int StopTimeoutMs = 5000;
constexpr int DisplayModeField = 19;

// The values of a window property of 32-bit items (windows, cardinals).
std::vector<unsigned long> LongProperty(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const x11::ErrorHandlerGuard ignoreVanishedWindows;
    // Asks for up to 4096 32-bit items from offset 0; a longer property is cut off.
    XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actualType,
                       &format, &items, &after, &data);
    const x11::XFreePtr<unsigned char> owned(data);
    std::vector<unsigned long> values;
    // A missing property, or one of another type or format, gives an empty vector.
    if (data != nullptr && actualType == type && format == 32) {
        // Xlib hands format-32 data back as an array of C longs, so it is read as unsigned long
        // even where long is 64 bits.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + items);
    }
    return values;
}

QString WindowName(Display* display, Window window) {
    const x11::ErrorHandlerGuard ignoreVanishedWindows;
    // A window without a readable _NET_WM_NAME gives an empty string.
    return x11::ReadText(*display, window, XInternAtom(display, "_NET_WM_NAME", False),
                         XInternAtom(display, "UTF8_STRING", False))
        .value_or(QString());
}

bool Viewable(Display* display, Window window) {
    const x11::ErrorHandlerGuard ignoreVanishedWindows;
    XWindowAttributes attributes;
    // XGetWindowAttributes returns 0 on failure; IsViewable needs the window and all its ancestors
    // to be mapped.
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

} // namespace

// The settings line is the text before the first CRLF, with fields split on single spaces. For
// example, "a b c\r\nrest" with field 2 and value "9" becomes "a 9 c\r\nrest".
bool ReplaceSettingsField(const QString& path, int field, const QByteArray& value) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = file.readAll();
    file.close();
    const qsizetype lineEnd = content.indexOf("\r\n");
    QList<QByteArray> fields = content.left(lineEnd).split(' ');
    // A file without any CRLF is refused, even though the split above has already run on the whole
    // content.
    if (lineEnd < 0 || fields.size() < field)
        return false;
    fields[field - 1] = value;
    // mid(lineEnd) keeps the CRLF and everything after it byte for byte.
    content = fields.join(' ') + content.mid(lineEnd);
    // The file is reopened truncated; a short write gives false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

void ProgramUnderTest::Closer::operator()(_XDisplay* display) const {
    XCloseDisplay(display);
}

bool SeedProgramFolder(const QString& folderPath, int displayMode) {
    const QDir shipped(QStringLiteral(ZADEDUZA_SHIPPED_DATA_DIR));
    if (!QDir().mkpath(folderPath))
        return false;
    for (const QString& name : shipped.entryList(QDir::Files)) {
        const QString target = folderPath + u'/' + name;
        // QFile::copy refuses to overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(target);
        if (!QFile::copy(shipped.filePath(name), target))
            return false;
        // Each copy is made owner read/write, whatever mode the shipped file had.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    // A negative displayMode leaves the settings line as shipped.
    return displayMode < 0 || ReplaceSettingsField(folderPath + QStringLiteral("/DOrArure.dta"),
                                                   DisplayModeField, QByteArray::number(displayMode));
}

ProgramUnderTest::ProgramUnderTest(const std::string& displayName, const QString& folderPath,
                                   std::function<void()> pump, const QProcessEnvironment& extraEnvironment,
                                   const QString& outputPath)
    : display_(XOpenDisplay(displayName.c_str())), pump_(std::move(pump)),
      process_(std::make_unique<QProcess>()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(displayName));
    // The folder reaches the child only through --folder, never through an inherited variable.
    environment.remove(QStringLiteral("ZADEDUZA_FOLDER"));
    // The test desktop is an X11 session whatever session the tests were started from.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    // Inserted last, so its values override those set above.
    environment.insert(extraEnvironment);
    process_->setProcessEnvironment(environment);
    // With no outputPath, the child writes to the test's own stdout and stderr; otherwise both
    // streams are appended to one file.
    if (outputPath.isEmpty()) {
        process_->setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
        process_->setStandardOutputFile(outputPath, QIODevice::Append);
        process_->setStandardErrorFile(outputPath, QIODevice::Append);
    }
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->start(QStringLiteral(ZADEDUZA_PROGRAM_PATH), {QStringLiteral("--folder"), folderPath});
    // The result is not checked; a failed start leaves Running() false, so later waits end early.
    process_->waitForStarted(StopTimeoutMs);
}

ProgramUnderTest::~ProgramUnderTest() {
    if (!Running())
        return;
    process_->terminate();
    if (!process_->waitForFinished(StopTimeoutMs)) {
        process_->kill();
        process_->waitForFinished(StopTimeoutMs);
    }
}

unsigned long ProgramUnderTest::FindMainWindow() const {
    Display* display = display_.get();
    if (display == nullptr)
        return 0;
    const auto pid = static_cast<unsigned long>(ProcessId());
    for (const unsigned long window :
         LongProperty(display, DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const std::vector<unsigned long> windowPid =
            LongProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
        if (windowPid.size() == 1 && windowPid[0] == pid &&
            WindowName(display, window) == QStringLiteral("Zadeduza") && Viewable(display, window))
            return window;
    }
    return 0;
}

bool ProgramUnderTest::WaitUntilMainWindowMapped(int timeoutMs) {
    // The condition also stops when the program ends, so a crash does not wait out the whole
    // timeout.
    WaitFor(
        [this] {
            mainWindow_ = FindMainWindow();
            return mainWindow_ != 0 || !Running();
        },
        pump_, timeoutMs);
    return mainWindow_ != 0;
}

QString ProgramUnderTest::Caption() const {
    // Empty until WaitUntilMainWindowMapped has found the window.
    return mainWindow_ != 0 ? WindowName(display_.get(), mainWindow_) : QString();
}

bool ProgramUnderTest::WaitForCaption(const QString& caption, int timeoutMs) const {
    return WaitFor([&] { return Caption() == caption; }, pump_, timeoutMs);
}

// This is the ICCCM close request a window manager sends: WM_PROTOCOLS with WM_DELETE_WINDOW in
// l[0] and a timestamp in l[1]. With an empty event mask, XSendEvent delivers it to the client
// that created the window. XSync returns only once the server has processed it.
void ProgramUnderTest::AskToClose() const {
    Display* display = display_.get();
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = mainWindow_;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, mainWindow_, False, NoEventMask, &message);
    XSync(display, False);
}

bool ProgramUnderTest::WaitForExit(int timeoutMs) const {
    constexpr int SliceMs = 5;
    // Each check blocks in waitForFinished for at most 5 ms, which lets QProcess notice the exit
    // between pumps.
    return WaitFor([this] { return !Running() || process_->waitForFinished(SliceMs); }, pump_, timeoutMs);
}

int ProgramUnderTest::ExitCode() const {
    // The result is -1 both while the child runs and after a crash exit.
    return !Running() && process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
}

} // namespace x11test

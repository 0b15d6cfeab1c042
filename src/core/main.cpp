// Zadeduza: start on the real X11 desktop.

#include "calcsheet/CalcCommand.h"
#include "core/CommandLineHelp.h"
#include "core/DesktopSession.h"
#include "core/Program.h"
#include "core/ProgramFolderSetup.h"
#include "core/SingleInstance.h"
#include "platform/x11/GlobalKeyGrabs.h"
#include "platform/x11/X11Platform.h"
#include "settings/HotkeyTable.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

QStringList RawArguments(int argc, char** argv) {
    QStringList arguments;
    // Every argument, argv[0] included, is decoded from the locale's encoding; the parser skips
    // index 0 and the calc path drops the first two.
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

void Complain(const QString& text) {
    // One line on standard error per message, prefixed with the program name.
    std::fprintf(stderr, "zadeduza: %s\n", qPrintable(text));
}

constexpr const char* NoDisplayHelp =
    "zadeduza: there is no X display (DISPLAY is not set). Zadeduza watches and types into the\n"
    "applications of an X desktop: start it from a terminal of your desktop session, or try it under a\n"
    "virtual X server:\n"
    "    Xvfb :99 -screen 0 1280x1024x24 &  DISPLAY=:99 openbox &  DISPLAY=:99 zadeduza\n";

// Where no session bus runs (a bare X session, Xvfb), the D-Bus library would start one of its own
// for the display with "dbus-launch --autolaunch", and that bus would outlive the program. The
// program uses the session's bus when there is one (the address given, or the user's bus in the
// runtime folder) and otherwise none.
void KeepToTheSessionBus() {
    // An address already given is kept as it is.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    // XDG_RUNTIME_DIR=/run/user/1000 gives /run/user/1000/bus, used only when it exists and is a
    // socket.
    const QByteArray userBus = qgetenv("XDG_RUNTIME_DIR") + "/bus";
    struct stat status {};
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && ::stat(userBus.constData(), &status) == 0 &&
        S_ISSOCK(status.st_mode)) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + userBus);
    } else {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
}

} // namespace

int main(int argc, char** argv) {
    // "zadeduza calc ...": the Calc Sheet for scripts and terminals, without any desktop.
    if (argc >= 2 && std::strcmp(argv[1], "calc") == 0) {
        // Returns before any display check or QApplication, so this form works without DISPLAY; it
        // gets the arguments after "calc".
        return RunCalcCommandOnStandardStreams(RawArguments(argc, argv).mid(2));
    }
    const ProgramArguments arguments =
        ParseProgramArguments(RawArguments(argc, argv), qEnvironmentVariable("ZADEDUZA_FOLDER"));
    if (!arguments.Error.isEmpty()) {
        Complain(arguments.Error);
        // Exit status 2 for unusable arguments; the failures below give 1, and help, version or a
        // restore request give 0.
        return 2;
    }
    if (arguments.ShowHelp || arguments.ShowVersion) {
        // Help wins when both are asked for.
        const QString text =
            arguments.ShowHelp ? CommandLineHelp::UsageText() : CommandLineHelp::VersionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Wayland is only reported: the start goes on when DISPLAY is set, and the same message is
    // shown in a box once a platform exists to show it.
    const bool wayland = DesktopSession::CurrentIsWayland();
    if (wayland) {
        Complain(DesktopSession::WaylandMessage());
    }
    // Checked before QApplication, which cannot start on X11 without a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs(NoDisplayHelp, stderr);
        return 1;
    }
    if (!X11Platform::DisplayReachable()) {
        Complain(
            QStringLiteral("the X display \"%1\" does not answer. Is the desktop (or Xvfb) running there?")
                .arg(qEnvironmentVariable("DISPLAY")));
        return 1;
    }
    // Qt is kept on X11 even in a Wayland session, to match the X11 platform below.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Set before QApplication is built, so the address is in place before any D-Bus use.
    KeepToTheSessionBus();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zadeduza"));
    // Closing the last window does not end the application; it runs until the program itself
    // quits.
    QApplication::setQuitOnLastWindowClosed(false);

    // The default is taken only when neither --folder nor ZADEDUZA_FOLDER named a folder.
    const QString folderPath =
        arguments.FolderPath.isEmpty() ? ProgramFolderSetup::DefaultPath() : arguments.FolderPath;
    QString error;
    // Created before the single-instance check so that the other-folder case can show its message
    // in a box.
    std::unique_ptr<X11Platform> platform = X11Platform::Create(error);
    if (!platform) {
        Complain(error);
        QMessageBox::critical(nullptr, QStringLiteral("Zadeduza"), error);
        return 1;
    }
    // DISPLAY becomes part of the lock and socket names: one claim per user and display.
    SingleInstance instance(SingleInstance::SessionBasePath(qEnvironmentVariable("DISPLAY")), folderPath);
    switch (instance.ClaimSession()) {
    case SingleInstance::Claim::Running:
        break;
    case SingleInstance::Claim::RestoreAsked:
        // The running copy was asked to show its window; this start ends without a message.
        return 0;
    case SingleInstance::Claim::RunningOnOtherFolder: {
        const QString text =
            QStringLiteral("Zadeduza is already running on this desktop, with its files in %1.\n\n"
                           "Only one copy can watch the keyboard of a desktop: close that copy "
                           "first, then start Zadeduza again.")
                .arg(instance.OtherFolder());
        Complain(text);
        platform->MsgBox(text, MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Zadeduza"));
        return 1;
    }
    }

    // Seeding comes after the claim, so a start that only asks another copy to restore never
    // creates or fills a folder.
    if (!ProgramFolderSetup::Seed(folderPath, ProgramFolderSetup::ShippedDataPath(), &error)) {
        Complain(error);
        platform->MsgBox(error, MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Zadeduza"));
        return 1;
    }

    // Only a warning: without XInput2 the program still starts and polls the keyboard.
    if (!platform->KeysComeAsEvents()) {
        Complain(
            QStringLiteral("the X server lacks the XInput2 extension (XInputExtension 2.0 or later): the "
                           "keyboard is read by polling, and a very quick tap may be missed."));
    }
    if (wayland) {
        platform->MsgBox(DesktopSession::WaylandMessage(), MsgButtons::Ok, MsgIcon::Information,
                         QStringLiteral("Zadeduza"));
    }
    Program program(*platform, folderPath, arguments.CommandLineText);
    // platform is captured by reference; it is declared before program and so outlives it.
    program.GrabGlobalKeys = [&platform](const std::vector<KeyChord>& chords) {
        std::vector<x11::GlobalKey> keys;
        for (const KeyChord& chord : chords) {
            keys.push_back({chord.Key, chord.Ctrl, chord.Alt, chord.Shift, HotkeyTable::KeyName(chord)});
        }
        // Each chord goes with its display name, and the names the server refused come back; each
        // is reported, and the list is returned to the program.
        const QStringList refused = platform->GrabGlobalKeys(keys);
        for (const QString& name : refused) {
            Complain(
                QStringLiteral("another program holds %1: the application in front gets it too.").arg(name));
        }
        return refused;
    };
    // In the running copy, each restore request from a later start restores the main window.
    instance.SetRestoreHandler([&program] { program.RestoreMainWindow(); });
    // The program's result becomes the exit status.
    return program.Run();
}

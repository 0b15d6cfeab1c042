// Main of the desktop tests: starts a private X server and window manager, connects Qt (xcb) and the
// real backend to it, runs the tests and tears everything down. Listing the tests starts nothing.

#include "X11Harness.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    x11test::X11Harness& harness = x11test::X11Harness::Current();
    x11test::XServerSession::StartResult started;
    if (!::testing::GTEST_FLAG(list_tests))
        started = x11test::XServerSession::Start();
    harness.Session = started.Session.get();
    harness.Problem = started.Problem;
    harness.SkipTests = started.ToolsMissing;
    // No session bus unless a test starts one of its own: the D-Bus library would otherwise start a bus
    // for the private display ("dbus-launch --autolaunch", for Qt's accessibility and for every Qt
    // program the tests start) that outlives the test run and is found by the next run on that display.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (started.Session) {
        qputenv("DISPLAY", QByteArray::fromStdString(started.Session->DisplayName()));
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int result = 1;
    {
        QApplication app(argc, argv);
        std::unique_ptr<X11Platform> platform;
        if (started.Session) {
            QString reason;
            platform = X11Platform::Create(reason);
            harness.Platform = platform.get();
            if (!platform)
                harness.Problem = reason.toStdString();
        }
        result = RUN_ALL_TESTS();
        harness.Platform = nullptr;
    }
    harness.Session = nullptr;
    return result;
}

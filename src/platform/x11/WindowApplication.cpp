#include "platform/x11/WindowApplication.h"

#include "platform/x11/XProperty.h"
#include "platform/x11/XResources.h"

#include <X11/Xutil.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace x11 {
namespace {

// Frames and toplevels are seldom deeper than this; a broken tree never loops for ever.
constexpr int MaximumAncestors = 8;

struct ClassNames {
    QString Instance;
    QString Class;
};

std::optional<ClassNames> ReadClass(Display& display, Window window) {
    XClassHint hint{nullptr, nullptr};
    if (XGetClassHint(&display, window, &hint) == 0)
        return std::nullopt;
    const XFreePtr<char> name(hint.res_name);
    const XFreePtr<char> className(hint.res_class);
    return ClassNames{QString::fromLocal8Bit(name.get()), QString::fromLocal8Bit(className.get())};
}

Window ParentOf(Display& display, Window window) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(&display, window, &root, &parent, &children, &count) == 0)
        return None;
    const XFreePtr<Window> freeChildren(children);
    return parent == root ? None : parent;
}

QString ExecutableOf(unsigned long pid) {
    const std::filesystem::path process = "/proc/" + std::to_string(pid);
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(process / "exe", error);
    if (!error && !target.empty()) {
        // An executable replaced on disk since it started is named with " (deleted)" after it.
        QString name = QString::fromStdString(target.filename().string());
        const QString deleted = QStringLiteral(" (deleted)");
        if (name.endsWith(deleted))
            name.chop(deleted.size());
        return name;
    }
    std::ifstream comm(process / "comm");
    std::string name;
    if (std::getline(comm, name))
        return QString::fromStdString(name).trimmed();
    return {};
}

} // namespace

ApplicationIdentity ApplicationOfWindow(Display& display, Window window) {
    ApplicationIdentity application;
    const Atom pidAtom = XInternAtom(&display, "_NET_WM_PID", False);
    for (int depth = 0; window != None && depth < MaximumAncestors; ++depth) {
        const std::optional<ClassNames> names = ReadClass(display, window);
        if (names) {
            application.InstanceName = names->Instance;
            application.ClassName = names->Class;
            if (const std::optional<unsigned long> pid = ReadCardinal(display, window, pidAtom);
                pid && *pid > 0)
                application.Executable = ExecutableOf(*pid);
            break;
        }
        window = ParentOf(display, window);
    }
    application.DisplayName = !application.ClassName.isEmpty()      ? application.ClassName
                              : !application.InstanceName.isEmpty() ? application.InstanceName
                                                                    : application.Executable;
    return application;
}

} // namespace x11

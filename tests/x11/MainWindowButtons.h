#pragma once

// Where a button of the running program's main window stands on the screen. The program draws its
// buttons inside its one X window, so the test lays out a main window of its own (never shown) with
// the same code and settings, and adds the button's place in it to the program's window origin.

#include <QPoint>
#include <QString>

#include <optional>
#include <string>

class Platform;
struct Settings;

namespace x11test {

// The centre of button `objectName` on the screen, for the program's main window `window` laid out
// with `setting`; nullopt when the window or the button is not found.
std::optional<QPoint> ButtonCentreOnScreen(const std::string& displayName, unsigned long window,
                                           Platform& platform, const Settings& setting,
                                           const QString& objectName);

} // namespace x11test

#pragma once

// Reading window properties: lists of windows and window titles.

#include <QString>

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace x11 {

// The windows a property of type WINDOW lists; nullopt when the window lacks the property.
std::optional<std::vector<Window>> ReadWindowList(Display& display, Window window, Atom property);
// A text property (UTF8_STRING, or STRING as Latin-1); nullopt when the window lacks it.
std::optional<QString> ReadText(Display& display, Window window, Atom property, Atom utf8String);
bool HasProperty(Display& display, Window window, Atom property);
// The first number of a property of type CARDINAL; nullopt when the window lacks it.
std::optional<unsigned long> ReadCardinal(Display& display, Window window, Atom property);
// The accessibility bus's address that its launcher puts on the root window (AT_SPI_BUS); "" when
// none is there.
QString AccessibilityBusOfRoot(Display& display);

} // namespace x11

#pragma once

// Images of the screen through Qt: a window's image as the X server shows it, and an image put on
// the CLIPBOARD selection.

#include <QByteArray>

#include <cstdint>

namespace x11 {

// The PNG image of the window (0: the root window, the whole screen); empty when the window is gone,
// not viewable, or the server refused.
QByteArray CaptureWindowPng(std::uint64_t window);
// Makes the image its whole content; false when the bytes are no image or the clipboard is refused.
bool SetClipboardImage(const QByteArray& png);

} // namespace x11

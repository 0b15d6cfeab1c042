#pragma once

// The desktop's CLIPBOARD selection through Qt. Qt serves what the program puts there to the other
// clients while its event loop runs, so callers keep handling window events.

#include "platform/Platform.h"

#include <QString>

namespace x11 {

QString ClipboardText();
bool SetClipboardText(const QString& text);
bool ClearClipboard();
QByteArray ClipboardData(const QString& mimeType);
ClipboardSnapshot SaveClipboard();
bool RestoreClipboard(const ClipboardSnapshot& snapshot);

} // namespace x11

#pragma once

// The program's modal questions as Qt dialogs, and the desktop's warning sound.

#include "platform/Platform.h"

#include <optional>

namespace x11 {

MsgAnswer AskMessageBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title,
                        bool systemModal);
std::optional<QString> AskText(const QString& prompt, const QString& title, const QString& defaultText);
QString AskOpenFileName(const FileDialogRequest& request);
QString AskSaveFileName(const FileDialogRequest& request);
void Beep();

} // namespace x11

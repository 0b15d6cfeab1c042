/*
 * Runs the Working/Display toggle as two states held in StoredSheet. When a sheet is stored,
 * Finish types it back and turns the calculate commands on again. Otherwise a pending
 * DisplayRequested stores the rewritten sheet, types its Display Mode rendering and turns those
 * commands off.
 */
#include "calcsheet/SheetDisplayMode.h"

#include "calcsheet/RenderDisplayMode.h"

const QString SheetDisplayMode::DisplayModeMessage = QStringLiteral(
    "Your Calc Sheet is in Display Mode.\r\n"
    "\r\n"
    "To return it to Working Mode, select the Displayed Calc Sheet and click 'Display' again.\r\n"
    "\r\n"
    "Do not close Zadeduza without returning your Calc Sheet to Working Mode, or knowing your Working "
    "Mode document is saved, or you will lose it, and will have to create it again from scratch!\r\n"
    "\r\n"
    "If you wish, you may copy the Displayed Calc Sheet and paste it into another document, or another "
    "part of the same document, before returning the original to Working Mode.");

const QString SheetDisplayMode::BackInWorkingModeMessage =
    QStringLiteral("Your Calc Sheet is safely back in Working Mode");

QString SheetDisplayMode::Finish(const QString& rewrittenSheet, QString& display) {
    // A stored sheet takes precedence: returning to Working Mode ignores rewrittenSheet and leaves
    // DisplayRequested as it is.
    if (!StoredSheet.isEmpty()) {
        const QString workingMode = StoredSheet;
        StoredSheet.clear();
        display = BackInWorkingModeMessage;
        EnableCalculateCommands(true);
        return workingMode;
    }
    if (!DisplayRequested) {
        return rewrittenSheet;
    }
    DisplayRequested = false;
    StoredSheet = rewrittenSheet;
    display = DisplayModeMessage;
    EnableCalculateCommands(false);
    return RenderDisplayMode(rewrittenSheet);
}

void SheetDisplayMode::EnableCalculateCommands(bool enabled) const {
    // The callback is optional; without one the toggle still works.
    if (CalculateCommandsEnabled) {
        CalculateCommandsEnabled(enabled);
    }
}

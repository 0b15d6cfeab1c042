/*
 * Runs the four Calc Sheet buttons. Each one calls Prepare, which turns Caps Lock off, closes the
 * clip menu and focuses the display box. The two Select All buttons then type Ctrl + A into the
 * target. CCPaste saves the clipboard, copies the selection through ClipCapture, calculates it,
 * types the result, and restores the clipboard. The Display buttons take the same path with
 * DisplayRequested set. DisplayMode is shared with the calculation, which receives its address.
 */
#include "core/CalcCommands.h"

#include "calcsheet/CalcEvaluator.h"
#include "calcsheet/KeystrokeCalcHost.h"
#include "calcsheet/TextOverSelection.h"
#include "clips/ClipCapture.h"
#include "clips/ClipMenu.h"
#include "platform/Platform.h"
#include "platform/TargetWindowTracker.h"
#include "platform/TextCodec.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"
#include "ui/frmZarozuv.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

CalcCommands::CalcCommands(Context context) : context_(std::move(context)) {
    // DisplayMode decides when calculating is allowed; this callback only turns the two calculate
    // buttons on or off together.
    DisplayMode.CalculateCommandsEnabled = [this](bool enabled) {
        context_.MainWindow.cmdCCPaste->setEnabled(enabled);
        context_.MainWindow.cmdSelectCalc->setEnabled(enabled);
    };
    MainWindowEvents& events = context_.MainWindow.Events();
    // The event's int argument is ignored by all four handlers.
    events.Handle(MainWindowEvent::cmdCCPaste_Click, [this](int) { cmdCCPaste_Click(); });
    events.Handle(MainWindowEvent::cmdDisplay_Click, [this](int) { cmdDisplay_Click(); });
    events.Handle(MainWindowEvent::cmdSelectCalc_Click, [this](int) { cmdSelectCalc_Click(); });
    events.Handle(MainWindowEvent::cmdSelectDisp_Click, [this](int) { cmdSelectDisp_Click(); });
}

void CalcCommands::cmdCCPaste_Click() {
    Prepare();
    CCPaste();
}

void CalcCommands::cmdDisplay_Click() {
    Prepare();
    DisplayOnBehalf();
}

void CalcCommands::cmdSelectCalc_Click() {
    Prepare();
    SelectAllInTarget();
    CCPaste();
}

void CalcCommands::cmdSelectDisp_Click() {
    Prepare();
    SelectAllInTarget();
    DisplayOnBehalf();
}

void CalcCommands::Prepare() {
    context_.Output.CapsLockOff();
    context_.ClipsMenu.HideClipMenu();
    context_.MainWindow.txtDisplay->setFocus();
}

void CalcCommands::DisplayOnBehalf() {
    DisplayMode.DisplayRequested = true;
    // The flag stops CCPaste from clearing DisplayRequested before CalcClipboardText reads it. A
    // plain CCPaste clears it, so an earlier Display request does not carry over.
    onBehalfOfDisplay_ = true;
    CCPaste();
    onBehalfOfDisplay_ = false;
}

void CalcCommands::SelectAllInTarget() {
    // The target comes to the front first so that "{^a}" (Ctrl + A) selects in it, not in this
    // program's window.
    context_.Target.BringToFront();
    context_.Output.TypeText(QStringLiteral("{^a}"));
}

// The selection is copied through the clipboard, which holds again afterwards everything the user had
// on it; the copy never becomes a clip.
void CalcCommands::CCPaste() {
    Platform& desktop = context_.Desktop;
    CalcInProgress = true;
    // The snapshot is taken before the copy replaces the clipboard's contents, and it is put back
    // only at the very end.
    const ClipboardSnapshot usersClipboard = desktop.SaveClipboard();
    ClipCapture::CopyRequest request;
    // Marks the copy as part of a calculation, so the text stays on the clipboard and no clip is
    // made. HasStoredSheet tells the capture whether DisplayMode already holds a sheet.
    request.CalcInProgress = true;
    request.HasStoredSheet = DisplayMode.HoldsSheet();
    const ClipCapture::CopiedText copied = context_.ClipsCapture.CopyToClips(request);
    if (!onBehalfOfDisplay_) {
        DisplayMode.DisplayRequested = false;
    }
    // Reads the clipboard, so it has to run after the copy and before the restore.
    CalcClipboardText(copied.IsCalcSheet);
    // Pending events are processed and a 10 ms pause passes before the user's clipboard goes back.
    desktop.ProcessEvents();
    desktop.Sleep(10);
    desktop.RestoreClipboard(usersClipboard);
    CalcInProgress = false;
}

void CalcCommands::CalcClipboardText(bool isCalcSheet) {
    KeystrokeOutput& output = context_.Output;
    CalcRequest request;
    // Applications on this desktop copy lines ending in a line feed alone; a calc sheet's lines end
    // in CR LF.
    request.Selected = TextCodec::WithCrLfBreaks(context_.Desktop.GetClipboardText());
    request.IsCalcSheet = isCalcSheet;
    request.DisplayRequested = DisplayMode.DisplayRequested;
    request.DecimalPlaces = context_.Setting.DecimalPlaces;
    request.Now = QDateTime::currentDateTime();
    KeystrokeCalcHost host(context_.Desktop, output);
    // Passes the display mode's address so the calculation can change the shared display state.
    const CalcResult result = CalculateSheet(request, host, &DisplayMode);
    if (result.NewDecimalPlaces) {
        // "dpp" makes its setting permanent: it is saved with the settings line.
        context_.Setting.DecimalPlaces = *result.NewDecimalPlaces;
        context_.SettingsChanged = true;
        context_.DatabaseChanged = true;
    }
    // The display text is shown even when the calculation fails; only the typing depends on Ok.
    if (!result.Display.isEmpty()) {
        context_.MainWindow.ShowInDisplay(result.Display);
    }
    if (!result.Ok) {
        return;
    }
    // The selection is still selected: what is typed replaces it, in every kind of editor.
    const QString typed = TextOverSelection(request.Selected, result.Text, isCalcSheet);
    // Calc sheets are typed with their brace groups as characters; any other result is typed as
    // literal text.
    output.TypeText(typed,
                    isCalcSheet ? KeystrokeOutput::TextKind::CalcSheet : KeystrokeOutput::TextKind::Literal);
}

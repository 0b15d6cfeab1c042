#include "core/CalcCommands.h"

#include "calcsheet/CalcEvaluator.h"
#include "calcsheet/KeystrokeCalcHost.h"
#include "clips/ClipCapture.h"
#include "clips/ClipMenu.h"
#include "core/MainLoop.h"
#include "core/Program.h"
#include "core/frmZarozuv.h"
#include "platform/TextCodec.h"
#include "typing/KeystrokeOutput.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QPushButton>

CalcCommands::CalcCommands(Program& program) : program_(program) {
    DisplayMode.CalculateCommandsEnabled = [this](bool enabled) {
        program_.MainWindow().cmdCCPaste->setEnabled(enabled);
        program_.MainWindow().cmdSelectCalc->setEnabled(enabled);
    };
    MainWindowEvents& events = program_.MainWindow().Events();
    events.Handle(QStringLiteral("cmdCCPaste_Click"), [this](int) { cmdCCPaste_Click(); });
    events.Handle(QStringLiteral("cmdDisplay_Click"), [this](int) { cmdDisplay_Click(); });
    events.Handle(QStringLiteral("cmdSelectCalc_Click"), [this](int) { cmdSelectCalc_Click(); });
    events.Handle(QStringLiteral("cmdSelectDisp_Click"), [this](int) { cmdSelectDisp_Click(); });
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
    program_.Output().CapsLockOff();
    program_.ClipsMenu().HideClipMenu();
    program_.MainWindow().txtDisplay->setFocus();
}

void CalcCommands::DisplayOnBehalf() {
    DisplayMode.DisplayRequested = true;
    onBehalfOfDisplay_ = true;
    CCPaste();
    onBehalfOfDisplay_ = false;
}

void CalcCommands::SelectAllInTarget() {
    program_.Loop().BringTargetToFront();
    program_.Output().TypeText(QStringLiteral("{^a}"));
}

void CalcCommands::CCPaste() {
    CalcInProgress = true;
    ClipCapture::CopyRequest request;
    request.CalcInProgress = true;
    request.HasStoredSheet = DisplayMode.HoldsSheet();
    const ClipCapture::CopiedText copied = program_.ClipsCapture().CopyToClips(request);
    if (!onBehalfOfDisplay_) {
        DisplayMode.DisplayRequested = false;
    }
    CalcClipboardText(copied.IsCalcSheet);
    CalcInProgress = false;
}

void CalcCommands::CalcClipboardText(bool isCalcSheet) {
    KeystrokeOutput& output = program_.Output();
    CalcRequest request;
    // Applications on this desktop copy lines ending in a line feed alone; a calc sheet's lines end
    // in CR LF.
    request.Selected = TextCodec::WithCrLfBreaks(program_.GetPlatform().GetClipboardText());
    request.IsCalcSheet = isCalcSheet;
    request.DisplayRequested = DisplayMode.DisplayRequested;
    request.DecimalPlaces = program_.Setting.DecimalPlaces;
    request.Now = QDateTime::currentDateTime();
    KeystrokeCalcHost host(program_.GetPlatform(), output);
    const CalcResult result = CalculateSheet(request, host, &DisplayMode);
    if (result.NewDecimalPlaces) {
        // "dpp" makes its setting permanent: it is saved with the settings line.
        program_.Setting.DecimalPlaces = *result.NewDecimalPlaces;
        program_.SettingsChanged = true;
        program_.Database.DatabaseChanged = true;
    }
    if (!result.Display.isEmpty()) {
        program_.MainWindow().ShowInDisplay(result.Display);
    }
    if (result.Ok) {
        output.TypeText(result.Text, isCalcSheet ? KeystrokeOutput::TextKind::CalcSheet
                                                 : KeystrokeOutput::TextKind::WithCodes);
    }
}

#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class CalcHost;
class DisplayModeStep;

// One calculation of a selection.
struct CalcRequest {
    QString Selected;              // the selected text, lines ending in CR LF
    bool IsCalcSheet = false;      // a calc sheet (IsCalcSheetText) or a plain selection
    bool DisplayRequested = false; // a Display command asked for the Working/Display toggle
    QString DecimalPlaces;         // the permanent setting; empty means "$"
    QDateTime Now;                 // the date and time the "dt" command writes
};

// What a calculation gives back. When Ok is false the calculation failed and nothing is typed.
struct CalcResult {
    bool Ok = false;
    QString Text;    // to type: the rewritten calc sheet, or a plain selection's total; may be empty
    QString Display; // for the main window's display box (usage report, message, failure); empty: unchanged
    std::optional<QString> NewDecimalPlaces; // a "dpp" command's new permanent setting, kept even on failure
};

// The message for a Display command on a plain selection.
extern const QString NoValidCalcSheetMessage;

// Calculates a selection in the Calc Sheet language: for a calc sheet the whole rewritten sheet (its
// fields filled in, the grand total appended), for a plain selection only its grand total. The syntax
// warning and a voyage's report go through the host. `displayStep`, when given, ends a calc sheet's
// calculation (and alone runs while it holds a sheet in Display Mode).
CalcResult CalculateSheet(const CalcRequest& request, CalcHost& host, DisplayModeStep* displayStep = nullptr);

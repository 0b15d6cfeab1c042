/*
 * Runs one Calc Sheet calculation. For a sheet it first strips the leading blanks and the old
 * trailing number, then checks the length before and after tidying, runs a CalcPass and shapes its
 * outcome into a CalcResult. A CalcFailure thrown at any stage becomes a failed result with a
 * "Calculation failed: ..." message. A new decimal-places setting from the pass is kept even on
 * failure.
 */
#include "calcsheet/CalcEvaluator.h"

#include "calcsheet/CalcLimits.h"
#include "calcsheet/CalcNumberFormat.h"
#include "calcsheet/CalcPass.h"
#include "calcsheet/CalcUsageReport.h"
#include "calcsheet/DisplayModeStep.h"
#include "calcsheet/NumberPattern.h"
#include "calcsheet/TidyCalcText.h"

const QString NoValidCalcSheetMessage =
    QStringLiteral("No valid calc sheet was selected, so 'Display' did nothing.");

namespace {

// A blank permanent setting starts from the default places.
QString StartingDecimalPlaces(const QString& permanent) {
    return permanent.trimmed().isEmpty() ? QString::fromUtf16(DefaultDecimalPlaces) : permanent;
}

// This check runs both before and after tidying, since tidying can lengthen the text.
void CheckLength(const QString& text) {
    if (text.size() > MaxCalcTextLength) {
        throw CalcFailure{QStringLiteral("the selection is longer than %1 characters")
                              .arg(FormatWithPattern(MaxCalcTextLength, u"#,##0"))};
    }
}

CalcResult Failed(const QString& reason, const std::optional<QString>& newDecimalPlaces) {
    CalcResult result;
    result.Display = QStringLiteral("Calculation failed: %1.").arg(reason);
    result.NewDecimalPlaces = newDecimalPlaces;
    return result;
}

// The end step: the grand total, the usage report, and the text to type.
CalcResult Finish(CalcPass& pass, const QString& tidied, const CalcRequest& request,
                  DisplayModeStep* displayStep) {
    CalcResult result;
    result.Ok = true;
    QString total;
    if (pass.Ending() == PassEnding::AtEnd) {
        pass.AddBackSetAsideTotal();
        total = pass.Format(pass.Total());
        if (request.IsCalcSheet) {
            result.Display = CalcUsageReport(pass.UsageLog());
        }
    } else {
        total = pass.HexResult();
    }
    result.NewDecimalPlaces = pass.NewDecimalPlaces();
    if (!request.IsCalcSheet) {
        if (request.DisplayRequested) {
            total.clear();
            result.Display = NoValidCalcSheetMessage;
        }
        result.Text = tidied.isEmpty() ? QString() : total;
        return result;
    }
    // When "hex" or "gdr" ended the pass early, the rest of the sheet is kept as it stood.
    const QString rest = pass.Ending() == PassEnding::AtEnd ? QString() : pass.RestOfText();
    const QString sheet = StripTrailingNumber(pass.Out() + rest) + total;
    result.Text = displayStep ? displayStep->Finish(sheet, result.Display) : sheet;
    return result;
}

} // namespace

CalcResult CalculateSheet(const CalcRequest& request, CalcHost& host, DisplayModeStep* displayStep) {
    // While the Display step holds a sheet, nothing is calculated; the step alone produces the
    // text.
    if (displayStep && displayStep->HoldsSheet()) {
        CalcResult result;
        result.Ok = true;
        result.Text = displayStep->Finish({}, result.Display);
        return result;
    }
    QString text = request.Selected;
    if (request.IsCalcSheet) {
        text = StripTrailingNumber(StripLeadingBlanks(text));
    }
    try {
        CheckLength(text);
        text = TidyCalcText(text, host);
        CheckLength(text);
    } catch (const CalcFailure& failure) {
        // A failure before the pass starts has no decimal-places change to keep.
        return Failed(failure.Reason, std::nullopt);
    }
    CalcPass pass(text, request, host, StartingDecimalPlaces(request.DecimalPlaces));
    try {
        pass.Run();
        return Finish(pass, text, request, displayStep);
    } catch (const CalcFailure& failure) {
        // The pass may already have run a "dpp" command before failing, so its setting is passed
        // on.
        return Failed(failure.Reason, pass.NewDecimalPlaces());
    }
}

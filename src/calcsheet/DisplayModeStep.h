#pragma once

#include <QString>

// The last step of a calc sheet's calculation, which toggles a sheet between its Working Mode and its
// Display Mode. The Calculate and Display commands provide it; without one a rewritten sheet is
// typed as it is.
class DisplayModeStep {
public:
    virtual ~DisplayModeStep() = default;

    // True while a sheet is held in Display Mode: the calculation then evaluates nothing and comes
    // straight to Finish with an empty sheet.
    virtual bool HoldsSheet() const = 0;
    // Given the rewritten sheet, returns the text to type; may replace the text meant for the main
    // window's display box.
    virtual QString Finish(const QString& rewrittenSheet, QString& display) = 0;
};

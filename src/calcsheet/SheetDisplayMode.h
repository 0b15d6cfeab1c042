#pragma once

#include "calcsheet/DisplayModeStep.h"

#include <QString>

#include <functional>

// The Working/Display toggle of the Display commands. While a sheet is shown in Display Mode its
// Working Mode text lives only here (it is not saved), and the next calculation types it back.
class SheetDisplayMode : public DisplayModeStep {
public:
    // The text the display box shows when a sheet goes into Display Mode.
    static const QString DisplayModeMessage;
    static const QString BackInWorkingModeMessage;

    // A Display command asks for the toggle; the next sheet calculated goes into Display Mode.
    bool DisplayRequested = false;
    // The Working Mode sheet while one is shown in Display Mode; empty in Working Mode.
    QString StoredSheet;
    // Told false when a sheet goes into Display Mode and true when it comes back: "CCPaste" and
    // "Select All and Calculate" are usable only in Working Mode.
    std::function<void(bool enabled)> CalculateCommandsEnabled;

    bool HoldsSheet() const override { return !StoredSheet.isEmpty(); }
    QString Finish(const QString& rewrittenSheet, QString& display) override;

private:
    void EnableCalculateCommands(bool enabled) const;
};

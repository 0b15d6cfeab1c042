#pragma once

#include <QString>

struct Settings;
class frmZarozuv;

// The Hold menu shows the switches as they stand each time it opens: its captions, check marks and
// enabled states are set from the settings then.
struct HoldMenuState {
    const Settings& Setting;
    bool PickList5Password = true;
    bool StartsWithDesktop = false;
    // The application last typed in ("" when the desktop does not tell) and whether it expands.
    QString TargetApplication = {};
    bool ExpandsInTarget = true;
};

void ShowHoldMenuState(frmZarozuv& window, const HoldMenuState& state);

// The vocabulary submenu's checks: the item of the vocabulary level (none for level 8) and the two
// list switches.
// The item "Expand in <application>" for the application last typed in, checked while short forms
// expand there; without an application it reads "Expand in this application" and is disabled.
void ShowApplicationRuleItem(frmZarozuv& window, const QString& application, bool expands);

void ShowVocabularyChecks(frmZarozuv& window, const Settings& setting);

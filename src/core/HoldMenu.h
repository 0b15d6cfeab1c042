#pragma once

struct Settings;
class frmZarozuv;

// The Hold menu shows the switches as they stand each time it opens: its captions, check marks and
// enabled states are set from the settings then.
struct HoldMenuState {
    const Settings& Setting;
    bool PickList5Password = true;
    bool StartsWithDesktop = false;
};

void ShowHoldMenuState(frmZarozuv& window, const HoldMenuState& state);

// The vocabulary submenu's checks: the item of the vocabulary level (none for level 8) and the two
// list switches.
void ShowVocabularyChecks(frmZarozuv& window, const Settings& setting);

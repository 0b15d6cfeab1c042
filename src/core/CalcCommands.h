#pragma once

#include "calcsheet/SheetDisplayMode.h"

#include <functional>

class ClipCapture;
class ClipMenu;
class KeystrokeOutput;
class Platform;
class TargetWindowTracker;
class frmZarozuv;
struct Settings;

// The main window's four Calc Sheet buttons: "CCPaste", "Display", "Select All and Calculate" and
// "Select All and Display". Each copies the target application's selection, calculates it, and
// types over the still selected text the rewritten calc sheet, or a plain selection followed by its
// total (TextOverSelection). The user's clipboard is put back afterwards.
class CalcCommands {
public:
    struct Context {
        Platform& Desktop;
        KeystrokeOutput& Output;
        // The buttons, where the result's display shows, and the events the buttons raise.
        frmZarozuv& MainWindow;
        ClipCapture& ClipsCapture;
        ClipMenu& ClipsMenu;
        // "dpp" sets DecimalPlaces for good: the settings and the database are then marked changed.
        Settings& Setting;
        bool& SettingsChanged;
        bool& DatabaseChanged;
        // The application the user works in, brought back to the front before the program types.
        TargetWindowTracker& Target;
    };

    // Puts the four buttons' handlers on the main window's events.
    explicit CalcCommands(Context context);

    void cmdCCPaste_Click();
    void cmdDisplay_Click();
    void cmdSelectCalc_Click();
    void cmdSelectDisp_Click();

    // Reads the copied text from the clipboard, calculates it and types the result over the selection;
    // a calc sheet's result is typed with its brace groups as characters.
    void CalcClipboardText(bool isCalcSheet);

    // True while a calculation runs (the copy step then leaves the copied text on the clipboard).
    bool CalcInProgress = false;
    SheetDisplayMode DisplayMode;

private:
    void Prepare();
    void CCPaste();
    void DisplayOnBehalf();
    void SelectAllInTarget();

    Context context_;
    bool onBehalfOfDisplay_ = false;
};

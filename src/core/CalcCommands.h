#pragma once

#include "calcsheet/SheetDisplayMode.h"

class Program;

// The main window's four Calc Sheet buttons: "CCPaste", "Display", "Select All and Calculate" and
// "Select All and Display". Each copies the target application's selection, calculates it, and
// types the result over the selection (a calc sheet) or after it (a plain selection's total).
class CalcCommands {
public:
    explicit CalcCommands(Program& program);

    void cmdCCPaste_Click();
    void cmdDisplay_Click();
    void cmdSelectCalc_Click();
    void cmdSelectDisp_Click();

    // Reads the copied text from the clipboard, calculates it and types the result; a calc sheet's
    // result is typed with its brace groups as characters.
    void CalcClipboardText(bool isCalcSheet);

    // True while a calculation runs (the copy step then leaves the copied text on the clipboard).
    bool CalcInProgress = false;
    SheetDisplayMode DisplayMode;

private:
    void Prepare();
    void CCPaste();
    void DisplayOnBehalf();
    void SelectAllInTarget();

    Program& program_;
    bool onBehalfOfDisplay_ = false;
};

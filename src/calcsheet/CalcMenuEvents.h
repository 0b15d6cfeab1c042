#pragma once

class KeystrokeOutput;
class MainWindowEvents;
class Platform;
class ProgramFolder;

// What the Calc Sheet submenus reach: the keystroke output that types an item, and the program
// folder with the sample sheets.
struct CalcMenuContext {
    Platform& Desktop;
    KeystrokeOutput& Output;
    ProgramFolder& Folder;
};

// Puts the handlers of the Edit menu's three Calc Sheet submenus on the main window's events:
// ConstantItem_Click and FormulaItem_Click type the item's text, SampleSheetItem_Click types the
// sample sheet the item names. Each item's text or file name is the data the menu table gives it.
void RegisterCalcMenuEvents(MainWindowEvents& events, const CalcMenuContext& context);

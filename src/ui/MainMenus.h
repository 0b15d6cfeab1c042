#pragma once

class MainWindowEvents;
class QAction;
class QMenu;
class QMenuBar;

// The main window's menus and the menu items the program speaks of by name. Items without a name of
// their own (the entries of the submenus) are found by their object names.
struct MainMenuItems {
    QMenu* mnuFile = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuOriginalDB = nullptr;
    QAction* mnuCustomDB = nullptr;
    QAction* mnuCustListAdd = nullptr;
    QAction* mnuCustListRemove = nullptr;

    QMenu* mnuEdit = nullptr;
    QAction* mnuSortIncr = nullptr;
    QAction* mnuSortDecr = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuPasteToPick = nullptr;
    QAction* mnuAddSF = nullptr;
    QAction* mnuInit = nullptr;
    QMenu* mnuPasteCC = nullptr;
    QMenu* mnuPasteFormulas = nullptr;
    QMenu* mnuPasteCalcSheets = nullptr;

    QMenu* mnuOptions = nullptr;
    QAction* mnuPosition = nullptr;
    QAction* mnuArea = nullptr;
    QAction* mnuPWReq5 = nullptr;
    QAction* mnuStartMin = nullptr;
    QAction* mnuTipOfDay = nullptr;
    QMenu* mnuChooseColor = nullptr;
    QAction* mnuAdjustColor = nullptr;
    QAction* mnuDefCol = nullptr;
    QAction* mnuDefPickColor = nullptr;
    QAction* mnuDefDispColor = nullptr;
    QMenu* mnuFont = nullptr;
    QAction* mnuSmall = nullptr;
    QAction* mnuMedium = nullptr;
    QAction* mnuLarge = nullptr;
    QMenu* mnuSizePos = nullptr;
    QAction* mnuReturnDefPos = nullptr;
    QAction* mnuReturnStartup = nullptr;
    QAction* mnuLabel = nullptr;
    QAction* mnuAltClip = nullptr;
    QAction* mnuExpandOffOn = nullptr;
    QAction* mnuLookAheadOffOn = nullptr;
    QAction* mnuAutoCaps = nullptr;
    QAction* mnuAllLowerCase = nullptr;
    QMenu* mnuVocab = nullptr;
    QMenu* mnuFloatingDisplay = nullptr;
    QMenu* mnuDisplayLists = nullptr;
    QMenu* mnuStatsDisp = nullptr;
    QAction* mnuCtrlSpace = nullptr;
    QAction* mnuProtect = nullptr;

    QAction* mnuPick = nullptr;
    QAction* mnuSymbols = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHowToUse = nullptr;
    QAction* mnuAboutDezidez = nullptr;

    QAction* mnuMode = nullptr;
};

// Fills the menu bar with the whole menu tree and sets the members above. Each item's trigger raises
// its <name>_Click event in `events` (an item of a control array raises its array's event with its
// index), and each menu raises its <name>_Click as it opens, so that its captions and checks can be
// set then.
void BuildMainMenus(QMenuBar& menuBar, MainMenuItems& items, const MainWindowEvents& events);

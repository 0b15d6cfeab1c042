/*
 * Lays out the main window for the current settings by moving and resizing controls in twips, then
 * showing or hiding buttons, menus and menu items. The calc-sheet row depends on
 * Settings::UseCalcSheet, the letter row on whether the expander is running, and the expander
 * menus on Settings::ExpanderEnabled. Once everything is placed and shown, MainWindowFit sizes the
 * window to the result.
 */
#include "ui/ArrangeMainWindow.h"

#include "settings/Settings.h"
#include "ui/MainWindowFit.h"
#include "ui/frmZarozuv.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <initializer_list>

namespace {

// Moves a control sideways and sets its width; its top and height stay.
void PlaceSideways(frmZarozuv& window, QWidget& control, int left, int width) {
    // ControlRect is read first, so the control's Top and Height are written back unchanged.
    TwipsRect rect = window.ControlRect(control);
    rect.Left = left;
    rect.Width = width;
    window.PlaceControl(control, rect);
}

void SetWidth(frmZarozuv& window, QWidget& control, int width) {
    // Keeps the control's current left edge and changes only its width.
    PlaceSideways(window, control, window.ControlRect(control).Left, width);
}

void ShowMenus(std::initializer_list<QMenu*> menus, bool visible) {
    for (QMenu* menu : menus) {
        // Hiding a menu's action hides its title in the menu bar, and so the whole menu.
        menu->menuAction()->setVisible(visible);
    }
}

void ShowItems(std::initializer_list<QAction*> items, bool visible) {
    for (QAction* item : items) {
        item->setVisible(visible);
    }
}

void ArrangeCalcSheetRow(frmZarozuv& window, bool useCalcSheet) {
    window.cmdCCPaste->setVisible(useCalcSheet);
    window.cmdDisplay->setVisible(useCalcSheet);
    ShowMenus({window.mnuPasteCC, window.mnuPasteFormulas, window.mnuPasteCalcSheets}, useCalcSheet);
    // With the calc sheet on, the Copy, MPaste and CopyScreen buttons shrink and move left to make
    // room for CCPaste and Display. MPaste then ends at 775+735=1510, just before CopyScreen at
    // 1530. With it off, MPaste ends at 1300+1230=2530, just before CopyScreen at 2540.
    if (useCalcSheet) {
        PlaceSideways(window, *window.cmdCopyScreen, 1530, 705);
        PlaceSideways(window, *window.cmdMPaste, 775, 735);
        SetWidth(window, *window.cmdCopy, 705);
    } else {
        PlaceSideways(window, *window.cmdCopyScreen, 2540, 1230);
        PlaceSideways(window, *window.cmdMPaste, 1300, 1230);
        SetWidth(window, *window.cmdCopy, 1230);
    }
}

void ArrangeLetterRow(frmZarozuv& window, bool expanderRunning) {
    for (QPushButton* letter : window.cmdAtoZ) {
        letter->setVisible(expanderRunning);
    }
    window.lblchk->setVisible(true); // the check box's caption, in either layout
    // While the expander runs, the A-to-Z letter buttons share the row, so the introduction button
    // is narrowed and given the short caption "Intr". The check box also moves left, to 370.
    if (expanderRunning) {
        PlaceSideways(window, *window.chkIncWinClip, 370, window.ControlRect(*window.chkIncWinClip).Width);
        PlaceSideways(window, *window.cmdIntro, 20, 375);
        window.cmdIntro->setText(QStringLiteral("Intr"));
    } else {
        PlaceSideways(window, *window.chkIncWinClip, 3550, window.ControlRect(*window.chkIncWinClip).Width);
        PlaceSideways(window, *window.cmdIntro, 60, 1015);
        window.cmdIntro->setText(QStringLiteral("Introduction"));
        // Only this layout moves the caption, so the running layout leaves it wherever it was last
        // placed.
        PlaceSideways(window, *window.lblchk, 1200, 2300);
    }
}

void ShowExpanderMenus(frmZarozuv& window, bool expanderEnabled) {
    ShowItems({window.mnuLookAheadOffOn, window.mnuAutoCaps, window.mnuAllLowerCase, window.mnuCtrlSpace,
               window.mnuProtect, window.mnuExport, window.mnuImport, window.mnuOriginalDB,
               window.mnuCustomDB, window.mnuCustListAdd, window.mnuCustListRemove},
              expanderEnabled);
    // These menus follow the saved ExpanderEnabled setting, while the letter row follows whether
    // the expander is actually running.
    ShowMenus({window.mnuVocab, window.mnuFloatingDisplay, window.mnuDisplayLists, window.mnuStatsDisp},
              expanderEnabled);
}

} // namespace

void ArrangeMainWindow(frmZarozuv& window, const Settings& setting, bool expanderRunning) {
    ArrangeCalcSheetRow(window, setting.UseCalcSheet);
    ArrangeLetterRow(window, expanderRunning);
    ShowExpanderMenus(window, setting.ExpanderEnabled);
    // This item is shown in both layouts.
    window.mnuPWReq5->setVisible(true);
    // Fitting runs after every control's place and visibility are set, so it sizes the window to
    // the final layout.
    MainWindowFit::FitMainWindow(window);
}

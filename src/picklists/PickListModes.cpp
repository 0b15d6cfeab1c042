// The Pick List window's places and modes: beside the main window or in its place, the pick lists or
// the symbols list, and its closing.
#include "picklists/PickLists.h"

#include "picklists/frmPick.h"
#include "platform/Platform.h"
#include "ui/FormGeometry.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// The same text ToggleMacroRecording sets as the title while recording; SetCaption compares
// against it.
const QString RecordingCaption = QStringLiteral("Recording Macro");
const QString RunningArrow = QStringLiteral(" ->");
// Symbol-list row height and extra window and box heights in twips, passed to ShowLinesInWindow in
// place of the pick-list values.
constexpr int SymbolRowTwips = 244;
constexpr int SymbolWindowExtraTwips = 1200;
constexpr int SymbolBoxExtraTwips = 375;

struct MainPlace {
    int Left;
    int Top;
    int Width;
};

// Converts the main window's frame, title bar included, from pixels to twips so it can be used
// with the list window's twip positions.
MainPlace PlaceOf(const QWidget& window, Platform& platform) {
    const QRect frame = window.frameGeometry();
    const FormGeometry at(platform);
    return {at.TwipsX(frame.x()), at.TwipsY(frame.y()), at.TwipsX(frame.width())};
}

} // namespace

QString PickLists::ListCaption() const {
    const QString name = SymbolMode ? QStringLiteral("Symbol List") : QStringLiteral("Pick List");
    // For example "Symbol List ->" while the expander runs.
    return c_.ExpanderRunning ? name + RunningArrow : name;
}

void PickLists::SetCaption(const QString& caption) {
    // While a recording runs the title stays "Recording Macro" through any mode change;
    // ToggleMacroRecording replaces it itself when the recording stops.
    if (window_->windowTitle() != RecordingCaption) {
        window_->setWindowTitle(caption);
    }
}

void PickLists::UpdateCaption() {
    SetCaption(ListCaption());
}

void PickLists::ShowWindowAndFocusEntries() {
    window_->show();
    window_->txtExp->setFocus();
}

void PickLists::PlaceBesideMainWindow(const QString& caption) {
    // Hidden while it is resized and moved, then shown again at the end.
    window_->hide();
    window_->SetWidthTwips(frmPick::BesideWidthTwips);
    // A main window at Left 6000 twips and a list window 3000 wide puts the list at Left 3000,
    // level with the main window's top.
    const MainPlace main = PlaceOf(c_.MainWindow, c_.Desktop);
    // Its right edge at the main window's left edge: the window may be wider than designed where its
    // captions need the room.
    window_->MoveTwips(main.Left - window_->WidthTwips(), main.Top);
    SetCaption(caption);
    window_->show();
}

// With left 2000, width 3500 and ModeWidth 3000, right is 5500; if the width then becomes 3000,
// the left moves to 2500.
void PickLists::KeepRightEdgeAtModeWidth() {
    const int width = window_->WidthTwips();
    if (width != frmPick::ModeWidthTwips) {
        // The width may stay larger where the captions need it: the right edge stays all the same.
        const int right = window_->LeftTwips() + width;
        window_->SetWidthTwips(frmPick::ModeWidthTwips);
        window_->MoveTwips(right - window_->WidthTwips(), window_->TopTwips());
    }
}

void PickLists::EnterPickListMode(bool keepMain) {
    PickListMode = true;
    SymbolMode = false;
    RefreshPickList(false, false);
    if (!keepMain) {
        // Restored before hiding so that its frameGeometry, read below, is that of the normal
        // window rather than the minimized one.
        c_.MainWindow.showNormal();
        c_.MainWindow.hide();
    }
    window_->hide();
    KeepRightEdgeAtModeWidth();
    if (!keepMain) {
        const MainPlace main = PlaceOf(c_.MainWindow, c_.Desktop);
        // In this mode the list window's right edge lines up with the main window's right edge,
        // taking its place.
        window_->MoveTwips(main.Left + main.Width - window_->WidthTwips(), main.Top);
    }
    UpdateCaption();
    window_->cmdMacroRec->setEnabled(true);
    ShowWindowAndFocusEntries();
    if (!keepMain) {
        // Leaves the hidden main window minimized, a state that Form_Unload and txtExp_MouseDown
        // test with isMinimized.
        c_.MainWindow.setWindowState(c_.MainWindow.windowState() | Qt::WindowMinimized);
    }
}

void PickLists::RefreshSymbolList(bool place) {
    // The lines are always reloaded; the window is placed, and recording turned off, only when
    // place is true.
    Lines = c_.Host.SymbolLines();
    if (place) {
        SymbolMode = true;
        PlaceBesideMainWindow(ListCaption());
        window_->cmdMacroRec->setEnabled(false);
    }
    ShowLinesInWindow(SymbolRowTwips, SymbolWindowExtraTwips, SymbolBoxExtraTwips);
}

void PickLists::ShowSymbolList() {
    PickListMode = true;
    SymbolListShown = true;
    SymbolMode = true;
    RefreshSymbolList(true);
    CapsLockOff();
}

void PickLists::EnterSymbolMode() {
    PickListMode = true;
    SymbolListShown = true;
    SymbolMode = true;
    RefreshSymbolList(false);
    window_->hide();
    KeepRightEdgeAtModeWidth();
    UpdateCaption();
    window_->cmdMacroRec->setEnabled(false);
    ShowWindowAndFocusEntries();
    CapsLockOff();
}

void PickLists::mnuPick_Click() {
    if (PickListMode) {
        window_->hide();
        PickListMode = false;
        return;
    }
    PickListMode = true;
    SymbolListShown = false;
    SymbolMode = false;
    // List 5 is not reopened from the menu: it falls back to list 1, and that option button is
    // checked.
    if (CurrentPickList == u'5') {
        CurrentPickList = u'1';
        ChooseOption(CurrentPickList);
    }
    RefreshPickList(true, false);
    window_->cmdMacroRec->setEnabled(true);
    window_->ShowListChoice(true);
    window_->txtExp->setFocus();
}

void PickLists::mnuSymbols_Click() {
    if (SymbolListShown) {
        window_->hide();
        SymbolListShown = false;
        return;
    }
    // ShowSymbolList sets PickListMode, which is cleared here so that the next Pick menu click
    // opens the pick list instead of hiding the window.
    ShowSymbolList();
    window_->ShowListChoice(false);
    SymbolListShown = true;
    PickListMode = false;
}

void PickLists::cmdSwitch_Click() {
    if (SymbolMode) {
        EnterPickListMode(true);
        window_->ShowListChoice(true);
    } else {
        EnterSymbolMode();
        window_->ShowListChoice(false);
    }
}

void PickLists::cmdUpMode_Click() {
    window_->hide();
    PickListMode = false;
    SymbolListShown = false;
    // Both callbacks may be empty, so each is tested before it is called.
    if (c_.ShowMainWindow) {
        c_.ShowMainWindow();
    }
    if (ShowIntroduction) {
        ShowIntroduction();
    }
}

void PickLists::HidePickList() {
    window_->hide();
    PickListMode = false;
    SymbolListShown = false;
}

void PickLists::Form_Unload() {
    PickListMode = false;
    SymbolListShown = false;
    QWidget& main = c_.MainWindow;
    // While the main window shows normally, closing the list only clears the mode flags.
    if (main.isVisible() && !main.isMinimized()) {
        return;
    }
    // In pick list mode the list window stands for the main window: closing it ends the program, and
    // the main window is remembered where the list window was.
    const QRect list = window_->frameGeometry();
    main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
    // Lines up the right edges: a list at x 4000 and 3000 wide, with a main window 6000 wide, puts
    // the main window at x 1000.
    main.move(list.x() - (main.frameGeometry().width() - list.width()), list.y());
    main.hide();
    // Closes the main window after it has been hidden at its new place.
    if (c_.CloseMainWindow) {
        c_.CloseMainWindow();
    }
}

/*
 * Passes each ClipWindow call through to the main window, so the clip menu never touches widgets
 * itself. Only FocusDisplay reaches a widget directly, and SetMinimised picks between the
 * minimised and normal states.
 */
#include "clips/MainWindowClipView.h"

#include "ui/frmZarozuv.h"

#include <QPlainTextEdit>

void MainWindowClipView::ShowAuxText(const QString& text, int colourNumber) {
    mainWindow_.ShowAuxText(text, colourNumber);
}

void MainWindowClipView::HideAuxText() {
    mainWindow_.HideAuxText();
}

QString MainWindowClipView::DisplayText() const {
    return mainWindow_.DisplayText();
}

void MainWindowClipView::ShowInDisplay(const QString& text) {
    mainWindow_.ShowInDisplay(text);
}

void MainWindowClipView::FocusDisplay() {
    mainWindow_.txtDisplay->setFocus();
}

bool MainWindowClipView::IsMinimised() const {
    return mainWindow_.isMinimized();
}

void MainWindowClipView::SetMinimised(bool minimised) {
    // Restoring always goes to the normal state, so a window that was maximised comes back
    // unmaximised.
    if (minimised) {
        mainWindow_.showMinimized();
    } else {
        mainWindow_.showNormal();
    }
}

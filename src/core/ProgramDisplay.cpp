/*
 * Forwards the expander's display calls to the main window, the floating panel and the in-place
 * preview. Only messages keep state: messageShown_ records that the main window's auxiliary text
 * box holds a message, so HideMessage clears that box only after a ShowMessage, and only if the
 * clip menu has not taken it since.
 */
#include "core/ProgramDisplay.h"

#include "clips/ClipMenu.h"
#include "expander/InPlacePreview.h"
#include "settings/Settings.h"
#include "ui/frmPFDisp.h"
#include "ui/frmZarozuv.h"

QString ProgramDisplay::MainCaption() const {
    return mainWindow_.windowTitle();
}

void ProgramDisplay::SetMainCaption(const QString& caption) {
    if (mainWindow_.windowTitle() != caption) {
        mainWindow_.setWindowTitle(caption);
    }
}

bool ProgramDisplay::MainWindowMinimised() const {
    return mainWindow_.isMinimized();
}

void ProgramDisplay::ShowInDisplay(const QString& text) {
    mainWindow_.ShowInDisplay(text);
}

void ProgramDisplay::ShowMessage(const QString& text) {
    if (clipMenu_) {
        clipMenu_->HideClipMenu();
    }
    // The settings' main colour is read at each call, so a changed colour shows on the next
    // message.
    mainWindow_.ShowAuxText(text, setting_.MainColour);
    messageShown_ = true;
}

void ProgramDisplay::HideMessage() {
    if (!messageShown_) {
        return;
    }
    // Cleared even when the box is left to the clip menu, so a second HideMessage returns at once.
    messageShown_ = false;
    // The clip menu may have taken the box meanwhile.
    if (!clipMenu_ || !clipMenu_->ClipMenuShown) {
        mainWindow_.HideAuxText();
    }
}

bool ProgramDisplay::PanelVisible() const {
    return panel_.isVisible();
}

void ProgramDisplay::ShowPanel() {
    panel_.ShowPanel();
}

void ProgramDisplay::HidePanel() {
    panel_.HidePanel();
}

QString ProgramDisplay::PanelLabel() const {
    return panel_.Label();
}

void ProgramDisplay::SetPanelLabel(const QString& text) {
    panel_.SetLabel(text);
}

void ProgramDisplay::SetPanelWidths(int panelTwips, int labelTwips) {
    panel_.SetWidths(panelTwips, labelTwips);
}

void ProgramDisplay::ShowPreview(const QString& text) {
    preview_.ShowText(text);
}

void ProgramDisplay::HidePreview() {
    preview_.HideText();
}

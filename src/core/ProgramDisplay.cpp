#include "core/ProgramDisplay.h"

#include "core/frmZarozuv.h"
#include "expander/frmPFDisp.h"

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

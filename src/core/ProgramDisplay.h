#pragma once

#include "expander/ExpansionDisplay.h"

class frmPFDisp;
class frmZarozuv;

// The expander's display on the program's windows: the main window's caption and display box, and
// the floating display panel.
class ProgramDisplay final : public ExpansionDisplay {
public:
    ProgramDisplay(frmZarozuv& mainWindow, frmPFDisp& panel) : mainWindow_(mainWindow), panel_(panel) {}

    QString MainCaption() const override;
    void SetMainCaption(const QString& caption) override;
    bool MainWindowMinimised() const override;
    void ShowInDisplay(const QString& text) override;
    bool PanelVisible() const override;
    void ShowPanel() override;
    void HidePanel() override;
    QString PanelLabel() const override;
    void SetPanelLabel(const QString& text) override;
    void SetPanelWidths(int panelTwips, int labelTwips) override;

private:
    frmZarozuv& mainWindow_;
    frmPFDisp& panel_;
};

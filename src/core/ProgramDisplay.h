#pragma once

#include "expander/ExpansionDisplay.h"

class ClipMenu;
class InPlacePreview;
class frmPFDisp;
class frmZarozuv;
struct Settings;

// The expander's display on the program's windows: the main window's caption and display box, the
// floating display panel, and the display in place beside the caret.
class ProgramDisplay final : public ExpansionDisplay {
public:
    ProgramDisplay(frmZarozuv& mainWindow, frmPFDisp& panel, InPlacePreview& preview, const Settings& setting)
        : mainWindow_(mainWindow), panel_(panel), preview_(preview), setting_(setting) {}

    // The clip menu shares the box over the display box: a message closes it first.
    void SetClipMenu(ClipMenu& menu) { clipMenu_ = &menu; }

    QString MainCaption() const override;
    void SetMainCaption(const QString& caption) override;
    bool MainWindowMinimised() const override;
    void ShowInDisplay(const QString& text) override;
    void ShowMessage(const QString& text) override;
    void HideMessage() override;
    bool PanelVisible() const override;
    void ShowPanel() override;
    void HidePanel() override;
    QString PanelLabel() const override;
    void SetPanelLabel(const QString& text) override;
    void SetPanelWidths(int panelTwips, int labelTwips) override;
    void ShowPreview(const QString& text) override;
    void HidePreview() override;

private:
    frmZarozuv& mainWindow_;
    frmPFDisp& panel_;
    InPlacePreview& preview_;
    const Settings& setting_;
    ClipMenu* clipMenu_ = nullptr;
    bool messageShown_ = false;
};

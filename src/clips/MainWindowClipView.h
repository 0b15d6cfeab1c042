#pragma once

#include "clips/ClipWindow.h"

class frmZarozuv;

// The clip menu's view of the main window: its display box and the overlay box over it.
class MainWindowClipView final : public ClipWindow {
public:
    explicit MainWindowClipView(frmZarozuv& mainWindow) : mainWindow_(mainWindow) {}

    void ShowAuxText(const QString& text, int colourNumber) override;
    void HideAuxText() override;
    QString DisplayText() const override;
    void ShowInDisplay(const QString& text) override;
    void FocusDisplay() override;
    bool IsMinimised() const override;
    void SetMinimised(bool minimised) override;

private:
    frmZarozuv& mainWindow_;
};

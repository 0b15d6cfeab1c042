#pragma once

#include <QString>

// Where the word capture shows a coming expansion and the expander's state: the main window's
// caption and display box, the floating display panel, and the display in place beside the caret. The
// program's windows implement it; a test may implement it with plain values.
class ExpansionDisplay {
public:
    virtual ~ExpansionDisplay() = default;

    virtual QString MainCaption() const = 0;
    virtual void SetMainCaption(const QString& caption) = 0;
    virtual bool MainWindowMinimised() const = 0;
    // Replaces the text of the main window's display box.
    virtual void ShowInDisplay(const QString& text) = 0;
    // Shows a message in a box laid over the display box, in the display box's colour; a click on
    // it does nothing.
    virtual void ShowMessage(const QString& text) = 0;
    // Takes such a message away again, when one is shown.
    virtual void HideMessage() = 0;

    virtual bool PanelVisible() const = 0;
    // Shows the panel above all windows without taking the focus.
    virtual void ShowPanel() = 0;
    virtual void HidePanel() = 0;
    virtual QString PanelLabel() const = 0;
    virtual void SetPanelLabel(const QString& text) = 0;
    // The panel's and its label's widths in twips.
    virtual void SetPanelWidths(int panelTwips, int labelTwips) = 0;

    // The display in place: the rest of the coming expansion beside the caret, in a window of its own
    // that never takes the focus (never text in the application).
    virtual void ShowPreview(const QString& text) = 0;
    virtual void HidePreview() = 0;
};

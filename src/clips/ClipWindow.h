#pragma once

#include <QString>

// What the clip menu needs of the main window: its display box and the overlay box over it.
class ClipWindow {
public:
    virtual ~ClipWindow() = default;

    // Shows the text in the overlay, laid exactly over the display box, on this background colour
    // (a colour number, red in the low byte).
    virtual void ShowAuxText(const QString& text, int colourNumber) = 0;
    virtual void HideAuxText() = 0;
    // The display box's text (line ends CR LF) and putting a text into it.
    virtual QString DisplayText() const = 0;
    virtual void ShowInDisplay(const QString& text) = 0;
    // Gives the focus to the display box (within the main window).
    virtual void FocusDisplay() = 0;
    virtual bool IsMinimised() const = 0;
    // Minimises the main window, or restores it to its normal state.
    virtual void SetMinimised(bool minimised) = 0;
};

#pragma once

class frmZarozuv;

// The main window's controls laid out for its inner size (Form_Resize): the display box takes the
// width and the height the button rows leave; the rows stand at the bottom, the Calc Sheet row only
// while its buttons are in use. The design's places and sizes are the start, but every control is made
// wide and high enough for its caption in the font it shows, and a control that grew pushes the ones
// after it to the right. The window gets the minimum size that holds every row.
namespace MainWindowFit {

// Lays the controls out for the window's inner size and the switches' state as the rows show it (the
// Calc Sheet buttons shown or hidden, the letter row shown or hidden).
void FitMainWindow(frmZarozuv& window);
// The smallest outer width of the window, in twips, at which every caption fits.
int MinimumOuterWidthTwips(frmZarozuv& window);

} // namespace MainWindowFit

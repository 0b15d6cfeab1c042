#pragma once

#include <functional>

class ClipCapture;
class ClipMenu;
class KeystrokeOutput;
class TargetWindowTracker;
class frmZarozuv;
struct Settings;

// What the main window's clip controls reach.
struct ClipHandlerContext {
    frmZarozuv& MainWindow;
    ClipCapture& Capture;
    ClipMenu& Menu;
    KeystrokeOutput& Output;
    // The check box sets CopyCtrlCToClips.
    Settings& Setting;
    // The application the user works in, brought back to the front before the program types.
    TargetWindowTracker& Target;
};

// The main window's controls of the clip store and the clip menu: the Copy and MPaste buttons, the
// check box, the Edit menu's Cut and Paste, and clicks on the menu overlay. Their handlers go on the
// main window's events.
void RegisterClipHandlers(const ClipHandlerContext& context);

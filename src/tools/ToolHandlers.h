#pragma once

#include <functional>

class SelectionSort;
class WindowCopy;
class frmArea;
class frmZarozuv;

// What the main window's tool controls reach.
struct ToolHandlerContext {
    frmZarozuv& MainWindow;
    WindowCopy& Copy;
    SelectionSort& Sort;
    frmArea& Area;
    // The area window, once shown, is one of the program's own windows: it never becomes the target.
    std::function<void()> AreaShown;
};

// The main window's tools: the WCopy button, the Edit menu's two sort items and the Hold menu's
// "Area from a Map". Their handlers go on the main window's events.
void RegisterToolHandlers(const ToolHandlerContext& context);

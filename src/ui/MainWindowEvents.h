#pragma once

#include "ui/MainWindowEvent.h"

#include <array>
#include <functional>

// The one way the main window's events reach the program. Each event goes by the name of its
// handler (MainWindowEvent: cmdCopy_Click, chkIncWinClip_Click, mnuOptions_Click as the Hold menu
// opens, Form_Resize, Form_Unload). An event may carry one number: the index for the items of a
// control array (cmdAtoZ_Click with 0 for "a"), the distance of the press from the box's top in
// twips for txtAux_MouseDown, otherwise 0. An event without a handler does nothing.
class MainWindowEvents {
public:
    using Handler = std::function<void(int argument)>;

    // Sets the handler of an event, replacing the one before; an empty handler removes it.
    void Handle(MainWindowEvent event, Handler handler);
    // Runs the event's handler; false when it has none.
    bool Raise(MainWindowEvent event, int argument = 0) const;
    bool HasHandler(MainWindowEvent event) const;

private:
    std::array<Handler, MainWindowEventCount> handlers_;
};

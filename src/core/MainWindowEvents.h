#pragma once

#include <QString>

#include <functional>
#include <map>

// The one way the main window's events reach the program. Each event goes by the name of its
// handler: "cmdCopy_Click", "chkIncWinClip_Click", "mnuOptions_Click" (the Hold menu opens),
// "Form_Resize", "Form_Unload". An event may carry one number: the index for the items of a control
// array ("cmdAtoZ_Click" with 0 for "a"), the distance of the press from the box's top in twips for
// "txtAux_MouseDown", otherwise 0. An event without a handler does nothing.
class MainWindowEvents {
public:
    using Handler = std::function<void(int argument)>;

    // Sets the handler of an event, replacing the one before; an empty handler removes it.
    void Handle(const QString& eventName, Handler handler);
    // Runs the event's handler; false when it has none.
    bool Raise(const QString& eventName, int argument = 0) const;
    bool HasHandler(const QString& eventName) const;

private:
    std::map<QString, Handler> handlers_;
};

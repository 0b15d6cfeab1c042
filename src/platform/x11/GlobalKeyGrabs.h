#pragma once

// The program's global keys, grabbed on the root window so that a press reaches the program and not
// the application in front. Passive grabs only (XGrabKey), never a grab of the whole keyboard: every
// other key goes where it always goes. The grabs are held on a connection of their own: the server
// gives a grabbed key's XInput2 raw events to every client that listens on the root window except the
// one that holds the grab, so the key watcher's connection must not be that one.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

// Xlib's own declaration, without its macros (which break Qt's headers in the files that include this).
typedef struct _XDisplay Display;

namespace x11 {

class KeyboardMap;

struct GlobalKey {
    int VirtualKey = 0;
    bool Ctrl = false;
    bool Alt = false;
    bool Shift = false;
    QString Name; // as the user knows the key ("F12", "Alt+P")
};

class GlobalKeyGrabs {
public:
    // Opens its own connection to the display the program runs on; without one nothing is grabbed.
    explicit GlobalKeyGrabs(Display& programDisplay);
    ~GlobalKeyGrabs();
    GlobalKeyGrabs(const GlobalKeyGrabs&) = delete;
    GlobalKeyGrabs& operator=(const GlobalKeyGrabs&) = delete;

    // Grabs each key with its modifiers, also with Num Lock and Caps Lock on. Gives the names of the
    // keys another client holds already (those are left alone) or the layout lacks.
    QStringList Grab(const std::vector<GlobalKey>& keys, const KeyboardMap& map);
    // Lets every grabbed key go.
    void Release();
    // While a grabbed key is held down, the server sends every key to this connection, the program's
    // own typing too: that grab ends here (one round trip) when one of the grabbed keys is down, so
    // that what the key's action types reaches the application. The key's release then goes to the
    // application, which ignores it.
    void EndActiveGrab(const std::function<bool(int keycode)>& isDown);

private:
    struct Held {
        int Keycode;
        unsigned int Modifiers;
    };
    unsigned int NumLockMask() const;

    void DropEvents();

    Display* display_ = nullptr; // owned
    std::unique_ptr<QSocketNotifier> drain_;
    std::vector<Held> held_;
};

} // namespace x11

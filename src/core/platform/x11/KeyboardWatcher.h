#pragma once

// Watches the whole desktop's keyboard and pointer buttons without grabbing anything: XInput2 raw key
// and button events on the root window (or, without XInput2, a comparison of XQueryKeymap snapshots),
// and the XKB notifications that change the layout. Keeps the key table and the keyboard map current.

// Qt before Xlib: Xlib's macros (Bool, Status, None) would break Qt's headers.
#include <QSocketNotifier>

#include "core/platform/x11/KeyTable.h"
#include "core/platform/x11/KeyboardMap.h"

#include <X11/Xlib.h>

#include <functional>
#include <memory>
#include <utility>

namespace x11 {

class KeyboardWatcher {
public:
    // Needs the XKB extension on the display (checked by the caller); uses XInput2 when there.
    explicit KeyboardWatcher(Display& display);

    // The program is about to send synthetic input. The first of a run grabs the server, so that no
    // other client's input lands between the program's keys; the run stays in the output buffer
    // until EndSyntheticInput (or the next TakeInEvents) releases the grab and sends it in one go.
    // The next TakeInEvents then waits until the server has handled it, so that its raw events are
    // in the table before any key is asked about.
    void BeginSyntheticInput();
    // Ends a run of synthetic input: releases the grab and sends the run. No round trip.
    void EndSyntheticInput();
    // Handles every X event that has arrived, without blocking (after a sync when input is pending).
    void TakeInEvents();
    // Handles the events already read from the connection; no round trip, and a run of synthetic
    // input stays open.
    void TakeInQueuedEvents();
    // True when a key or button event was taken in since the last call: an idle wait must not
    // block then, since that event no longer makes the connection readable.
    bool InputSinceLastAsked() { return std::exchange(inputTakenIn_, false); }
    // Waits until the server has handled everything sent so far, then takes in what it reported.
    void SyncAndTakeInEvents();

    // Called with the atom of each property of the root window that changes (when someone asked
    // for those changes on this connection).
    void OnRootPropertyChange(std::function<void(Atom)> handler) { rootPropertyChanged_ = std::move(handler); }

    short Ask(int virtualKey);
    bool IsDown(int virtualKey) const { return table_.IsDown(virtualKey); }
    bool CapsLocked() const { return capsLocked_; }
    const KeyboardMap& Map() const { return map_; }
    bool UsesRawEvents() const { return rawEventOpcode_ >= 0; }

private:
    bool inputTakenIn_ = false;
    void SelectRawEvents();
    void SelectLayoutEvents();
    void SeedHeldKeys();
    void CompareKeymap();
    void RebuildMap();
    void HandleEvent(XEvent& event);
    void HandleRawEvent(XGenericEventCookie& cookie);
    void HandleXkbEvent(const XEvent& event);

    Display& display_;
    int rawEventOpcode_ = -1;
    int xkbEventBase_ = -1;
    int group_ = 0;
    bool capsLocked_ = false;
    bool syntheticInputPending_ = false;
    bool serverGrabbed_ = false;
    KeyboardMap map_;
    KeyTable table_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(Atom)> rootPropertyChanged_;
};

} // namespace x11

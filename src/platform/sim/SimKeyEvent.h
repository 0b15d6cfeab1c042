#pragma once

// One key event on the simulated desktop: the user's own (Synthetic false) or the program's
// keybd_event (Synthetic true).
struct SimKeyEvent {
    int VirtualKey = 0;
    bool KeyUp = false;
    bool Synthetic = false;
    bool operator==(const SimKeyEvent&) const = default;
};

// The modifier keys as they stand when a key event arrives.
struct SimKeyModifiers {
    bool Shift = false;
    bool Control = false;
    bool Alt = false;
    bool CapsLock = false;
};

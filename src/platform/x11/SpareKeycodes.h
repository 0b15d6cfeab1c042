#pragma once

// Keycodes that the layout leaves empty, lent out to type a character whose own key someone is holding
// down. An X server drops the press of a key that is already down, and a held key's later release
// would undo the program's own: a key the user still holds (the word end just typed, the letter a
// sentence capital replaces) cannot be typed again through its own keycode. A spare keycode given the
// same keysyms types the same character and leaves the user's key alone. A spare keeps its keysyms
// until it is needed for others, and is given others only when it has not typed for a while, so that
// an application still busy with the last keys reads them with the keysyms they were typed with.

#include "platform/x11/KeyboardMap.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

struct _XDisplay; // Xlib's Display, kept out of this header

namespace x11 {

// The choice of a spare keycode, without a server.
class SpareKeyPool {
public:
    using Clock = std::chrono::steady_clock;
    using Keysyms = std::array<Keysym, 2>; // plain and shifted
    // A spare that typed this recently is not given other keysyms.
    static constexpr std::chrono::seconds Rest{2};

    struct Choice {
        int Keycode = 0;      // 0: no spare is free
        bool NewKeysyms = false; // the keycode must be given the keysyms first
    };

    // The spares are these keycodes: empty ones, and ones this pool gave keysyms that they still have
    // (those keep their keysyms and their last use).
    void Reset(const std::vector<int>& emptyKeycodes, const std::vector<int>& keptKeycodes);
    bool Owns(int keycode) const;
    // The keysyms the pool gave a keycode; nullopt when it gave it none.
    std::optional<Keysyms> AssignedKeysyms(int keycode) const;
    // A spare for these keysyms that is not `held`: one that has them already, else the one unused
    // longest that has rested. Marks it used now.
    Choice Lend(const Keysyms& keysyms, Clock::time_point now, const std::function<bool(int)>& held = {});
    // The spares that were given keysyms (to be emptied again).
    std::vector<int> Assigned() const;

private:
    struct Slot {
        int Keycode = 0;
        Keysyms Syms{};
        bool Assigned = false;
        Clock::time_point LastUsed{};
    };
    std::vector<Slot> slots_;
};

// The pool on a display: finds the empty keycodes and maps the keysyms. Every keycode it gave keysyms
// is emptied again when it is dropped.
class SpareKeycodes {
public:
    explicit SpareKeycodes(_XDisplay& display) : display_(display) {}
    ~SpareKeycodes();
    SpareKeycodes(const SpareKeycodes&) = delete;
    SpareKeycodes& operator=(const SpareKeycodes&) = delete;

    // Looks for the empty keycodes of the keyboard (again after the keyboard was replaced).
    void Find();
    bool Owns(int keycode) const { return pool_.Owns(keycode); }
    // A keycode that types `keysyms` and is not `held` (another client may type through a spare too);
    // 0 when no spare is free.
    int Lend(const SpareKeyPool::Keysyms& keysyms, const std::function<bool(int)>& held);

private:
    void Map(int keycode, const SpareKeyPool::Keysyms& keysyms);

    _XDisplay& display_;
    SpareKeyPool pool_;
};

} // namespace x11

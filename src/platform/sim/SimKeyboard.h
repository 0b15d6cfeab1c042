#pragma once

#include <array>

// The simulated desktop's key table: for every key code, whether it is down now and whether it was
// pressed since it was last asked about. Generic Shift, Ctrl and Alt (16, 17, 18) are events of
// the left key and read the left and the right key together. As on the real desktop, a key still
// held when the user presses another reads as up to GetAsyncKeyState (the program follows the key
// typed last); modifiers and Esc always read as they are.
class SimKeyboard {
public:
    // One press or release of a key; generic modifier codes act on the left key. A press the program
    // made itself is not remembered as pressed.
    void Apply(int virtualKey, bool keyUp, bool byProgram = false);
    // The value GetAsyncKeyState gives; clears the key's "pressed since asked" bit.
    short AsyncState(int virtualKey);
    // The value GetKeyState gives; changes nothing.
    short KeyState(int virtualKey) const;
    // Down now (generic modifiers: either side); asks nothing.
    bool IsDown(int virtualKey) const;
    bool CapsLockOn() const { return Toggled[CapsLockIndex]; }
    // How many pointer button presses the user made so far.
    int UserClicks() const { return Clicks; }
    // Another window came to the front.
    void FocusMoved() { ++FocusMoves; }
    int CaretJumps() const { return Clicks + FocusMoves; }

private:
    static constexpr int KeyCount = 256;
    static constexpr int CapsLockIndex = 20;
    static bool IsValid(int virtualKey) { return virtualKey >= 0 && virtualKey < KeyCount; }
    static bool HasToggle(int virtualKey);

    std::array<bool, KeyCount> Down{};
    std::array<bool, KeyCount> Pressed{};
    std::array<bool, KeyCount> Toggled{};
    std::array<bool, KeyCount> PassedOver{}; // held, but the user pressed another key since
    int Clicks = 0;
    int FocusMoves = 0;
};

// The left-side key that a generic Shift, Ctrl or Alt event moves; other keys map to themselves.
int PhysicalKeyOf(int virtualKey);
// The generic key (16, 17, 18) of a left or right modifier key; 0 for every other key.
int GenericKeyOf(int virtualKey);

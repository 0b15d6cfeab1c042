#pragma once

#include <array>
#include <cstddef>

// The key states the main loop read at the start of a pass, by virtual-key code. Each key is asked
// once per pass (asking forgets a press), so the capture reads the keys of the pass from here.
class PassKeys {
public:
    short operator[](int virtualKey) const { return states_[static_cast<std::size_t>(virtualKey) & 0xFF]; }
    void Set(int virtualKey, short state) { states_[static_cast<std::size_t>(virtualKey) & 0xFF] = state; }
    bool Pressed(int virtualKey) const { return (*this)[virtualKey] != 0; }

private:
    std::array<short, 256> states_{};
};

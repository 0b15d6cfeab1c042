/*
 * Keeps four flag arrays indexed by virtual-key code. Apply writes them on each press and release,
 * and the readers turn them into the bit layouts that GetAsyncKeyState and GetKeyState return.
 * Generic modifier codes are stored on the left key and read back as either side.
 */
#include "platform/sim/SimKeyboard.h"

#include "platform/VirtualKeys.h"

int PhysicalKeyOf(int virtualKey) {
    switch (virtualKey) {
    case Vk::Shift:
        return Vk::LeftShift;
    case Vk::Control:
        return Vk::LeftControl;
    case Vk::Menu:
        return Vk::LeftMenu;
    default:
        return virtualKey;
    }
}

bool SimKeyboard::HasToggle(int virtualKey) {
    return virtualKey == Vk::Capital || virtualKey == Vk::NumLock || virtualKey == Vk::Scroll;
}

void SimKeyboard::Apply(int virtualKey, bool keyUp, bool byProgram) {
    const int key = PhysicalKeyOf(virtualKey);
    // Codes outside 0–255 are ignored.
    if (!IsValid(key)) {
        return;
    }
    if (keyUp) {
        Down[key] = false;
        // Releasing clears PassedOver, so the key reads as down again on its next press.
        PassedOver[key] = false;
        return;
    }
    // A toggle flips only when its key was up, so repeated presses while held do not flip Caps
    // Lock again.
    if (!Down[key] && HasToggle(key)) {
        Toggled[key] = !Toggled[key];
    }
    Down[key] = true;
    // A program's press sets Down only: it is not recorded as pressed, counted as a click, or
    // allowed to pass over other keys.
    if (byProgram) {
        return;
    }
    Pressed[key] = true;
    if (key == Vk::LeftButton || key == Vk::RightButton || key == Vk::MiddleButton) {
        ++Clicks;
    }
    // A user press of an ordinary key marks every other held ordinary key as passed over. Holding
    // A and then pressing B makes A read up to AsyncState while B reads down.
    if (!Vk::IsHeldAcrossKeys(key)) {
        for (int other = 0; other < KeyCount; ++other)
            PassedOver[other] = Down[other] && other != key && !Vk::IsHeldAcrossKeys(other);
    }
    // The generic code is marked too, so asking about 16 reports a left Shift press.
    if (const int generic = Vk::GenericModifierOf(key)) {
        Pressed[generic] = true;
    }
}

bool SimKeyboard::IsDown(int virtualKey) const {
    if (!IsValid(virtualKey)) {
        return false;
    }
    switch (virtualKey) {
    case Vk::Shift:
        return Down[Vk::LeftShift] || Down[Vk::RightShift];
    case Vk::Control:
        return Down[Vk::LeftControl] || Down[Vk::RightControl];
    case Vk::Menu:
        return Down[Vk::LeftMenu] || Down[Vk::RightMenu];
    default:
        return Down[virtualKey];
    }
}

short SimKeyboard::AsyncState(int virtualKey) {
    if (!IsValid(virtualKey)) {
        return 0;
    }
    // High bit: down and not passed over. Low bit: pressed since the last ask, cleared by this
    // read.
    int value = IsDown(virtualKey) && !PassedOver[virtualKey] ? 0x8000 : 0;
    if (Pressed[virtualKey]) {
        value |= 1;
        Pressed[virtualKey] = false;
    }
    return static_cast<short>(value);
}

short SimKeyboard::KeyState(int virtualKey) const {
    if (!IsValid(virtualKey)) {
        return 0;
    }
    // Down reads as the whole high byte set (-128), as the real call gives it.
    int value = IsDown(virtualKey) ? 0xFF80 : 0;
    if (Toggled[virtualKey]) {
        value |= 1;
    }
    return static_cast<short>(value);
}

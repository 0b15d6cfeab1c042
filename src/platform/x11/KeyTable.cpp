#include "platform/x11/KeyTable.h"

namespace x11 {
namespace {

bool ValidKey(int virtualKey) {
    return virtualKey > 0 && virtualKey < Vk::Count;
}

} // namespace

void KeyTable::KeycodePressed(int keycode, const KeyboardMap& map, bool remember) {
    if (keycode <= 0 || keycode >= KeyboardMap::KeycodeCount)
        return;
    const int vk = map.VirtualKeyOfKeycode(keycode);
    if (keycodeDown_[keycode]) {
        if (ValidKey(vk) && remember) {
            pressed_[vk] = true;
            BecomesCurrent(vk);
        }
        return;
    }
    keycodeDown_[keycode] = true;
    Press(vk, remember);
}

void KeyTable::KeycodeReleased(int keycode, const KeyboardMap& map) {
    if (keycode <= 0 || keycode >= KeyboardMap::KeycodeCount || !keycodeDown_[keycode])
        return;
    keycodeDown_[keycode] = false;
    Release(map.VirtualKeyOfKeycode(keycode));
}

void KeyTable::VirtualKeyPressed(int virtualKey, bool remember) {
    if (!ValidKey(virtualKey))
        return;
    withoutKeycodeDown_[virtualKey] = true;
    if (remember) {
        pressed_[virtualKey] = true;
        ++buttonPresses_;
    }
}

void KeyTable::VirtualKeyReleased(int virtualKey) {
    if (ValidKey(virtualKey))
        withoutKeycodeDown_[virtualKey] = false;
}

void KeyTable::Press(int virtualKey, bool remember) {
    if (!ValidKey(virtualKey))
        return;
    if (remember)
        BecomesCurrent(virtualKey);
    for (const int vk : {virtualKey, Vk::GenericModifierOf(virtualKey)}) {
        if (vk == 0)
            continue;
        ++downCount_[vk];
        if (remember)
            pressed_[vk] = true;
    }
}

void KeyTable::Release(int virtualKey) {
    if (!ValidKey(virtualKey))
        return;
    for (const int vk : {virtualKey, Vk::GenericModifierOf(virtualKey)})
        if (vk != 0 && downCount_[vk] > 0 && --downCount_[vk] == 0)
            passedOver_[vk] = false;
}

void KeyTable::BecomesCurrent(int virtualKey) {
    if (Vk::IsHeldAcrossKeys(virtualKey))
        return;
    for (int vk = 1; vk < Vk::Count; ++vk)
        passedOver_[vk] = downCount_[vk] > 0 && vk != virtualKey && !Vk::IsHeldAcrossKeys(vk);
}

void KeyTable::Remap(const KeyboardMap& map) {
    downCount_.fill(0);
    for (int keycode = 0; keycode < KeyboardMap::KeycodeCount; ++keycode) {
        if (!keycodeDown_[keycode])
            continue;
        const int vk = map.VirtualKeyOfKeycode(keycode);
        if (!ValidKey(vk))
            continue;
        for (const int key : {vk, Vk::GenericModifierOf(vk)})
            if (key != 0)
                ++downCount_[key];
    }
    for (int vk = 0; vk < Vk::Count; ++vk)
        passedOver_[vk] = passedOver_[vk] && downCount_[vk] > 0;
}

void KeyTable::Reset() {
    keycodeDown_.fill(false);
    withoutKeycodeDown_.fill(false);
    downCount_.fill(0);
    pressed_.fill(false);
    passedOver_.fill(false);
}

short KeyTable::Ask(int virtualKey) {
    if (!ValidKey(virtualKey))
        return 0;
    int state = IsDown(virtualKey) && !passedOver_[virtualKey] ? 0x8000 : 0;
    if (pressed_[virtualKey])
        state |= 1;
    pressed_[virtualKey] = false;
    return static_cast<short>(static_cast<std::uint16_t>(state));
}

bool KeyTable::IsDown(int virtualKey) const {
    return ValidKey(virtualKey) && (downCount_[virtualKey] > 0 || withoutKeycodeDown_[virtualKey]);
}

bool KeyTable::PressPending(int virtualKey) const {
    return ValidKey(virtualKey) && pressed_[virtualKey];
}

bool KeyTable::IsKeycodeDown(int keycode) const {
    return keycode > 0 && keycode < KeyboardMap::KeycodeCount && keycodeDown_[keycode];
}

} // namespace x11

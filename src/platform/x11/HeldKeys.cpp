#include "platform/x11/HeldKeys.h"

#include "platform/VirtualKeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace x11 {
namespace {

bool ValidKeycode(int keycode) {
    return keycode > 0 && keycode < KeyboardMap::KeycodeCount;
}

} // namespace

HeldKeys::HeldKeys(_XDisplay& display, const std::set<int>& syntheticDevices)
    : display_(display), syntheticDevices_(syntheticDevices), spares_(display) {}

void HeldKeys::Pressed(int keycode, int device) {
    if (ValidKeycode(keycode))
        holderOf_[static_cast<std::size_t>(keycode)] = device;
}

void HeldKeys::Released(int keycode) {
    if (ValidKeycode(keycode))
        holderOf_[static_cast<std::size_t>(keycode)] = NotHeld;
}

void HeldKeys::Compare(int keycode, bool down) {
    if (!ValidKeycode(keycode))
        return;
    int& holder = holderOf_[static_cast<std::size_t>(keycode)];
    holder = !down ? NotHeld : holder != NotHeld ? holder : HeldOnAKeyboard;
}

bool HeldKeys::ReleaseDoesNothing(int keycode, bool inRun) const {
    // Without the XTest devices known, who holds a key is not known either.
    return ValidKeycode(keycode) && !syntheticDevices_.empty() && !HeldThroughXTest(keycode) &&
           !(inRun && downInRun_[static_cast<std::size_t>(keycode)]);
}

bool HeldKeys::HeldThroughXTest(int keycode) const {
    return syntheticDevices_.contains(holderOf_[static_cast<std::size_t>(keycode)]);
}

void HeldKeys::RunBegins(const KeyboardMap& map) {
    modifiersToRestore_.clear();
    downInRun_.fill(false);
    for (int keycode = 1; keycode < KeyboardMap::KeycodeCount; ++keycode) {
        isModifier_[static_cast<std::size_t>(keycode)] = Vk::IsModifier(map.VirtualKeyOfKeycode(keycode));
        if (isModifier_[static_cast<std::size_t>(keycode)] && HeldThroughXTest(keycode)) {
            modifiersToRestore_.push_back(keycode);
            Send(keycode, false);
        }
    }
}

void HeldKeys::RunEnds() {
    for (const int keycode : modifiersToRestore_) {
        if (downInRun_[static_cast<std::size_t>(keycode)])
            continue;
        Send(keycode, true);
        holderOf_[static_cast<std::size_t>(keycode)] = *syntheticDevices_.begin();
    }
    modifiersToRestore_.clear();
}

int HeldKeys::KeycodeToType(int keycode, const KeyboardMap& map) {
    if (!ValidKeycode(keycode) || holderOf_[static_cast<std::size_t>(keycode)] == NotHeld ||
        Vk::IsModifier(map.VirtualKeyOfKeycode(keycode)))
        return keycode;
    if (HeldThroughXTest(keycode)) {
        Send(keycode, false);
        return keycode;
    }
    const int spare = spares_.Lend(map.KeysymsOfKeycode(keycode), [this](int spareKeycode) {
        return holderOf_[static_cast<std::size_t>(spareKeycode)] != NotHeld;
    });
    return spare != 0 ? spare : keycode;
}

void HeldKeys::Send(int keycode, bool press) {
    if (!ValidKeycode(keycode))
        return;
    XTestFakeKeyEvent(&display_, static_cast<unsigned int>(keycode), press ? True : False, CurrentTime);
    // The run's own keys are taken in after it; what it did to a key held before counts now.
    holderOf_[static_cast<std::size_t>(keycode)] = NotHeld;
    downInRun_[static_cast<std::size_t>(keycode)] = press;
}

} // namespace x11

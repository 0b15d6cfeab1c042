#pragma once

#include <QChar>

#include <optional>

// The US keyboard layout as data: which key and shift state type a character, and which character
// a key types.
namespace UsKeyboardLayout {

// The key in the low byte and ShiftState bits above it, as VkKeyScanA gives them on the US layout;
// -1 for a character no key of the layout types (é, ñ, €, ...).
short KeyScan(QChar character);

// The character a printable key types with the given modifiers (Caps Lock inverts the letters'
// case only); nullopt for keys that type no character (Enter, Tab, arrows, F-keys, ...).
std::optional<QChar> CharacterOfKey(int virtualKey, bool shift, bool capsLock);

} // namespace UsKeyboardLayout

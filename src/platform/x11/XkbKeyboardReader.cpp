/*
 * Copies the core keyboard's XKB map into KeyLevels records for one group, and reads the active
 * group and Caps Lock. ReadKeyLevels fetches key types and symbols in one XkbGetMap call, owned by
 * XkbKeyboardPtr. ReadKey lists each keycode's keysyms by level; keys with no groups or no levels
 * are dropped.
 */
#include "platform/x11/XkbKeyboardReader.h"

#include "platform/x11/XResources.h"

namespace x11 {
namespace {

// Counts only an active entry that selects level 1 with exactly the Shift mask; an entry needing
// Shift plus another modifier does not count.
bool ShiftReachesLevelOne(const XkbKeyTypeRec& type) {
    for (int i = 0; i < type.map_count; ++i) {
        const XkbKTMapEntryRec& entry = type.map[i];
        if (entry.active && entry.level == 1 && entry.mods.mask == ShiftMask)
            return true;
    }
    return false;
}

KeyLevels ReadKey(XkbDescRec& keyboard, int keycode, int group) {
    KeyLevels key;
    key.Keycode = keycode;
    const int groups = XkbKeyNumGroups(&keyboard, keycode);
    if (groups == 0)
        return key;
    // A key with fewer groups wraps: with 2 groups, group 3 reads group 1.
    const int effectiveGroup = group % groups;
    const int width = XkbKeyGroupWidth(&keyboard, keycode, effectiveGroup);
    for (int level = 0; level < width; ++level)
        key.Levels.push_back(static_cast<Keysym>(XkbKeySymEntry(&keyboard, keycode, level, effectiveGroup)));
    key.ShiftGivesLevelOne = ShiftReachesLevelOne(*XkbKeyKeyType(&keyboard, keycode, effectiveGroup));
    return key;
}

} // namespace

std::vector<KeyLevels> ReadKeyLevels(Display& display, int group) {
    const XkbKeyboardPtr keyboard(XkbGetMap(&display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd));
    std::vector<KeyLevels> keys;
    if (!keyboard || keyboard->map == nullptr)
        return keys;
    for (int keycode = keyboard->min_key_code; keycode <= keyboard->max_key_code; ++keycode) {
        // A negative group is read as group 0.
        KeyLevels key = ReadKey(*keyboard, keycode, group < 0 ? 0 : group);
        if (!key.Levels.empty())
            keys.push_back(std::move(key));
    }
    return keys;
}

std::optional<XkbLayoutState> ReadLayoutState(Display& display) {
    XkbStateRec state{};
    if (XkbGetState(&display, XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    return XkbLayoutState{state.group, (state.locked_mods & LockMask) != 0};
}

} // namespace x11

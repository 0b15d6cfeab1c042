/*
 * Decides which single key the word capture takes in a pass, and which modifiers came with it. The
 * word-end keys read with the pass are checked first, in table order. Only when none of them is
 * down does the caller's hook run and the scan go on to the editing keys, digits and letters. Keys
 * not read with the pass are asked of the desktop one by one, and the scan stops at the first key
 * that is down.
 */
#include "expander/CurrentKeyScan.h"

#include "expander/PassKeys.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"

namespace {

struct ScanRow {
    int Key;
    bool OnlyWithShift;
};

// The keys read with the pass that come before the hotkeys, in the order they win.
constexpr ScanRow WordEndRows[] = {
    {Vk::Space, false},     {Vk::Return, false},      {Vk::Tab, false},          {Vk::Quote, false},
    {Vk::Period, false},    {Vk::Comma, false},       {Vk::Slash, false},        {Vk::Backslash, false},
    {Vk::Digit0 + 1, true}, {Vk::Semicolon, false},   {Vk::Minus, false},        {Vk::Digit0 + 9, true},
    {Vk::Digit0, true},     {Vk::LeftBracket, false}, {Vk::RightBracket, false}, {Vk::Equals, false},
    {Vk::BackQuote, false}, {Vk::F11, false},         {Vk::F6, false},
};

// Any nonzero state counts as found: the key and its state are recorded and the scan stops.
bool Found(CaptureKey& key, int code, short state) {
    if (state == 0) {
        return false;
    }
    key.Code = code;
    key.State = state;
    return true;
}

bool ScanPassKeys(CaptureKey& key, const PassKeys& keys) {
    for (const ScanRow& row : WordEndRows) {
        // Rows marked OnlyWithShift (1, 9 and 0) count only while Shift is held, where they type
        // !, ( and ).
        if ((!row.OnlyWithShift || key.Shift) && Found(key, row.Key, keys[row.Key])) {
            return true;
        }
    }
    return false;
}

bool ScanEditingKeys(CaptureKey& key, const PassKeys& keys, Platform& desktop) {
    // Back and Delete come from the pass's keys, while the arrows are asked of the desktop.
    for (const int code : {Vk::Back, Vk::Delete}) {
        if (Found(key, code, keys[code])) {
            return true;
        }
    }
    for (const int code : {Vk::Left, Vk::Right}) {
        if (Found(key, code, desktop.GetAsyncKeyState(code))) {
            return true;
        }
    }
    for (int digit = 0; digit <= 9; ++digit) {
        const int code = Vk::Digit0 + digit;
        // 1, 9 and 0 were read with the pass; their presses must not be asked away a second time.
        const bool readWithPass = digit == 0 || digit == 1 || digit == 9;
        // With Shift held, 1 and 9 were already checked as word ends and found up.
        if ((digit == 1 || digit == 9) && key.Shift) {
            continue;
        }
        if (Found(key, code, readWithPass ? keys[code] : desktop.GetAsyncKeyState(code))) {
            return true;
        }
    }
    for (int code = Vk::A; code <= Vk::Z; ++code) {
        if (Found(key, code, desktop.GetAsyncKeyState(code))) {
            return true;
        }
    }
    return false;
}

} // namespace

CaptureKey ScanCurrentKey(const PassKeys& keys, Platform& desktop,
                          const std::function<void()>& beforeEditingKeys) {
    CaptureKey key;
    key.Shift = keys.Pressed(Vk::Shift);
    key.Ctrl = keys.Pressed(Vk::Control);
    key.Alt = keys.Pressed(Vk::Menu);
    key.LeftWindows = keys.Pressed(Vk::LeftWindows);
    if (ScanPassKeys(key, keys)) {
        return key;
    }
    if (beforeEditingKeys) {
        beforeEditingKeys();
    }
    ScanEditingKeys(key, keys, desktop);
    return key;
}

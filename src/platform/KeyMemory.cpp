/*
 * Makes the platform forget presses of chosen key codes by asking about each one and dropping the
 * answer, since asking clears the pressed-since-last-asked bit. Each public function asks about
 * its own fixed set of codes, and AskRange covers inclusive ranges.
 */
#include "platform/KeyMemory.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"

namespace {
void AskRange(Platform& platform, int first, int last) {
    for (int key = first; key <= last; ++key) {
        platform.GetAsyncKeyState(key);
    }
}
} // namespace

namespace KeyMemory {

void ClearKeyMemory(Platform& platform) {
    platform.GetAsyncKeyState(Vk::Back);
    platform.GetAsyncKeyState(Vk::Shift);
    platform.GetAsyncKeyState(Vk::BackQuote);
    AskRange(platform, Vk::A, Vk::Z);
}

void ClearKeyMemoryAll(Platform& platform) {
    // 9 to 57 takes in Tab, Return, Shift, Space and the digits; 186 to 222 runs from Semicolon to
    // Quote.
    AskRange(platform, 9, 57);
    AskRange(platform, 186, 222);
}

void ClearKeyMemoryWide(Platform& platform) {
    AskRange(platform, 48, 64);
    AskRange(platform, 91, 226);
    platform.GetAsyncKeyState(Vk::Tab);
    platform.GetAsyncKeyState(Vk::Space);
    platform.GetAsyncKeyState(Vk::Return);
}

} // namespace KeyMemory

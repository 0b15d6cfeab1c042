#pragma once

class Platform;

// Asking about a key forgets that it was pressed since the last question. The program asks about
// the keys it typed itself so that the keyboard poller does not take them for the user's typing.
namespace KeyMemory {
// Backspace, Shift, the back-quote key and A to Z.
void ClearKeyMemory(Platform& platform);
// The key codes 9 to 57 and 186 to 222.
void ClearKeyMemoryAll(Platform& platform);
// The key codes 48 to 64 and 91 to 226, then Tab, Space and Enter.
void ClearKeyMemoryWide(Platform& platform);
} // namespace KeyMemory

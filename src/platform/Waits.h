#pragma once

class Platform;

// The program's wait that keeps its own windows alive: it yields to window events until at least
// `seconds` have passed on a clock that never goes back, and at least 20000 x `seconds` yields were
// made, so that short waits are not cut short by a coarse clock. Every wait ends.
void WaitSeconds(Platform& platform, double seconds);

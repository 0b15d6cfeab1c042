#pragma once

#include <QtGlobal>

// Bounds that keep a calculation from freezing the program.

// The longest text that is calculated: positions in a calculation's text are 16-bit.
inline constexpr qsizetype MaxCalcTextLength = 32767;

// The most steps one calculation may take: turns of its pass over the text (a repeat counts each
// turn of every pass) plus the steps of a voyage's simulation. A 32,000-character sheet takes about
// 32,000 turns, the farthest voyage at the default maximum factor under 100,000 steps; a repeat of
// 10,000 passes over a line of 100 characters a million turns. At the limit a calculation ends as a
// failure after a few tenths of a second instead of running for minutes.
inline constexpr long long CalcStepLimit = 2'000'000;

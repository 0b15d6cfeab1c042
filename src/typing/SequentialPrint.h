#pragma once

#include <QString>

#include <cstdint>

// The sequential print of "{Zp}": a counter typed with leading zeros and counted up after each use.
namespace SequentialPrint {
// The number in decimal with "0" put in front of its digits until the text has `width` characters
// (a minus sign stays in front of the zeros).
QString Text(std::int16_t number, int width);
// The number after `number`. After 32767, the largest the counter holds, it starts again at 1, the
// number every run begins with, rather than turning negative.
std::int16_t Next(std::int16_t number);
} // namespace SequentialPrint

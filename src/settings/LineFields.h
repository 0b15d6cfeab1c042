#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The fields of a line split at single spaces, as the settings line and the command line hold them,
// and the numbers written in those fields.

// The text without its leading and trailing spaces. Only spaces count as the line's padding; a Tab is
// text.
QString TrimSpaces(const QString& text);

// The n-th space-separated field (counted from 1) of the text without its leading and trailing spaces,
// or "" when there is none. Two spaces in a row hold an empty field.
QString GetField(int n, const QString& text);

// What is left after taking `count` fields off the front the way GetField walks: the rest begins
// right after the count-th field's space and ends with the appended space. "" when the fields ran out.
QString RemainderAfterFields(int count, const QString& text);

// A number as the settings line and command line hold it: optional surrounding spaces, an optional
// sign, digits with an optional decimal point ("12", "-3", "+4", "1.5", ".5", "7."). A fraction is
// rounded half to even ("1.5" and "2.5" give 2). Exponents, hexadecimal and thousands separators are
// not numbers. nullopt when the text is not a number.
std::optional<double> NumericValue(const QString& text);
// The number rounded to a whole number when it is numeric and fits 16 or 32 bits, else nullopt. A
// number outside the range counts as not numeric, so the setting keeps its default: an absurd position
// never moves a window off the screen and never wraps around.
std::optional<int16_t> ToInt16(const QString& text);
std::optional<int32_t> ToInt32(const QString& text);

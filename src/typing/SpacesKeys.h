#pragma once

#include <QString>

#include <cstdint>

class KeystrokeOutput;

// Ctrl + Space types a set number of spaces, Ctrl + quote key a set number of spaces and a double
// quote; the user sets both numbers (0 to 100, 0 turning the key off). The sequential print "{Zp}"
// types a counter whose next value the user may set.
namespace SpacesKeys {

inline constexpr int MostSpaces = 100;

// What one use of a spaces key adds to the typing statistics.
struct Typed {
    int Expansions = 0;
    int Saved = 0;
};

// Lets Ctrl up, so that the application no longer sees it held, and types the spaces of Ctrl + Space
// (`quoteKey` false) or of Ctrl + quote key; nothing with a count of 0 or less.
Typed TypeSpaces(KeystrokeOutput& output, bool quoteKey, int count);

// A count as the user entered it in its box: the count it gives, and whether the setting changed.
struct CountEntry {
    int16_t Count = 0;
    bool Changed = false;
};
CountEntry CountFromText(const QString& text, int16_t current);

// The sequential print's next number from the text the user entered: its leading number, cut to a
// whole number downward (0 when the text does not begin with a number), held within 16 bits.
int16_t SeqNumberFromText(const QString& text);

} // namespace SpacesKeys

// The numbers the user enters for the spaces keys and the sequential print.
#include "typing/SpacesKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(SpacesKeys, CountsFromTheBox) {
    const struct {
        const char* text;
        int16_t current;
        int16_t count;
        bool changed;
    } cases[] = {
        {"3", 0, 3, true},    {"3", 3, 3, false},      {"150", 3, 0, true}, // beyond 100: the key is off
        {"7.9", 0, 7, true},  {" 100 ", 5, 100, true}, {"0", 0, 0, false},
        {"word", 0, 0, true}, // not a number: off, and changed even when off already
        {"", 4, 0, true},     {"-2", 4, 0, true},      {"1e9", 4, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const SpacesKeys::CountEntry entry =
            SpacesKeys::CountFromText(QString::fromLatin1(c.text), c.current);
        EXPECT_EQ(entry.Count, c.count);
        EXPECT_EQ(entry.Changed, c.changed);
    }
}

TEST(SpacesKeys, SequentialPrintNumberFromItsLeadingNumber) {
    const struct {
        const char* text;
        int16_t number;
    } cases[] = {
        {"12abc", 12}, {"12", 12}, {" 7.9", 7}, {"abc", 0}, {"", 0}, {"-3", -3}, {"99999", 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SpacesKeys::SeqNumberFromText(QString::fromLatin1(c.text)), c.number);
    }
}

} // namespace

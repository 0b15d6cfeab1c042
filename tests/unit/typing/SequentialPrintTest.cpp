/*
 * Checks SequentialPrint's zero padding, where the minus sign counts in the width as in -005, and
 * its counter, which steps by one.
 */
#include "typing/SequentialPrint.h"

#include <gtest/gtest.h>

namespace {

TEST(SequentialPrint, PadsWithZerosToTheWidth) {
    const std::tuple<std::int16_t, int, const char*> cases[] = {
        {7, 4, "0007"}, {8, 2, "08"},    {12345, 4, "12345"}, {0, 0, "0"},
        {3, 1, "3"},    {-5, 4, "-005"}, {-5, 0, "-5"}};
    for (const auto& [number, width, text] : cases) {
        EXPECT_EQ(SequentialPrint::Text(number, width), QString::fromLatin1(text))
            << number << " width " << width;
    }
}

TEST(SequentialPrint, CountsUpAndStartsAgainAtOneAfterTheLargestNumber) {
    EXPECT_EQ(SequentialPrint::Next(7), 8);
    EXPECT_EQ(SequentialPrint::Next(-1), 0);
    EXPECT_EQ(SequentialPrint::Next(32766), 32767);
    // Only the largest int16 value wraps, and it wraps to 1 rather than 0.
    EXPECT_EQ(SequentialPrint::Next(32767), 1);
}

} // namespace

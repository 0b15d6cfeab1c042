#include "calcsheet/RenderDisplayMode.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
    const char* What;
    const char* Sheet;
    const char* Shown;
};

class DisplayModeText : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayModeText, KeepsValuesAndDropsTheWorking) {
    EXPECT_EQ(RenderDisplayMode(QString::fromUtf8(GetParam().Sheet)).toStdString(), GetParam().Shown)
        << GetParam().What;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DisplayModeText,
    ::testing::Values(
        DisplayCase{"the number after an operator is blanked, the total field loses its bars",
                    ": Apples 3*0.5 |1.50|\r\nTotal = 1.50", "Apples 3       1.50\r\nTotal = 1.50"},
        DisplayCase{"a line of only a command goes with its carriage return (the line feed is not typed)",
                    "Rent\r\n<x = 5>\r\nFood", "Rent\r\n\nFood"},
        DisplayCase{"a date command leaves room for its date", "Today <dt>13/12/2026",
                    "Today    \b\b\b13/12/2026"},
        DisplayCase{"comments lose their brackets; a comment starting with ! vanishes",
                    "a [shown] b [!hidden] c", "a shown b  c"},
        DisplayCase{"lines starting with ! or ; vanish", "Top\r\n!hidden line\r\n; working\r\nEnd",
                    "Top\r\nEnd"},
        DisplayCase{"a subtotal field keeps its value; one starting with a space vanishes",
                    "Rent 500 {500.00} Food 200 { 200.00}", "Rent 500 500.00 Food 200 "},
        DisplayCase{"a value bracket after a command becomes spaces", "<x>(5) and (6)", " 5  and (6)"},
        DisplayCase{"a sign inside a total stays", "Change |-4.00|", "Change -4.00"},
        DisplayCase{"a leading minus sign stays with its number", "Loss -40", "Loss -40"}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace

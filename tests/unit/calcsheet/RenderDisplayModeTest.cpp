/*
 * Checks Display Mode, which turns a calculated sheet into reading text by dropping its working.
 * RenderDisplayMode is tested alone over a table of rules. SheetDisplayMode is then driven through
 * CalculateSheet: a call with Display asked for returns the display text and stores the calculated
 * sheet. The next call, whatever is selected, returns that stored sheet. Meanwhile the enable
 * callback reports the calculate commands switched off and then on again.
 */
#include "CalcTestSupport.h"

#include "calcsheet/CalcEvaluator.h"
#include "calcsheet/RenderDisplayMode.h"
#include "calcsheet/SheetDisplayMode.h"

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

// The case descriptions are sentences, and gtest test names may hold only letters, digits and
// underscores, so each case is named by its index instead.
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

// Display on a sheet, then any calculation brings the Working Mode sheet back.
TEST(SheetDisplayModeToggle, GoesToDisplayModeAndBackWithTheCommandsDisabledMeanwhile) {
    RecordingCalcHost host;
    SheetDisplayMode displayMode;
    std::vector<bool> enabledStates;
    // Each enable state passed in is recorded, so the whole off-then-on sequence can be compared
    // at the end.
    displayMode.CalculateCommandsEnabled = [&](bool enabled) { enabledStates.push_back(enabled); };
    CalcRequest request;
    request.Selected = QStringLiteral(": Apples 3*0.5 |\r\nTotal = ");
    request.IsCalcSheet = true;
    // Display is asked for both on the request and on the mode object. The first call clears the
    // mode's flag, as the check after it shows.
    request.DisplayRequested = displayMode.DisplayRequested = true;

    CalcResult result = CalculateSheet(request, host, &displayMode);
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Text, QStringLiteral("Apples 3       1.50\r\nTotal = 1.50"));
    EXPECT_EQ(displayMode.StoredSheet, QStringLiteral(": Apples 3*0.5 |1.50|\r\nTotal = 1.50"));
    EXPECT_EQ(result.Display, SheetDisplayMode::DisplayModeMessage);
    EXPECT_FALSE(displayMode.DisplayRequested);

    // With a sheet stored, the selection is ignored, even one that is not a calc sheet. The stored
    // Working Mode sheet comes back and the store is emptied.
    request.Selected = QStringLiteral("whatever the user selected");
    request.IsCalcSheet = false;
    result = CalculateSheet(request, host, &displayMode);
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Text, QStringLiteral(": Apples 3*0.5 |1.50|\r\nTotal = 1.50"));
    EXPECT_EQ(result.Display, SheetDisplayMode::BackInWorkingModeMessage);
    EXPECT_TRUE(displayMode.StoredSheet.isEmpty());
    EXPECT_EQ(enabledStates, (std::vector<bool>{false, true}));

    // request.DisplayRequested is still set here, but the mode's own flag was cleared by the first
    // call, so the sheet is calculated normally and its total 3.00 is appended.
    request.Selected = QStringLiteral(": 1 2 ");
    request.IsCalcSheet = true;
    EXPECT_EQ(CalculateSheet(request, host, &displayMode).Text, QStringLiteral(": 1 2 3.00"))
        << "without a Display request a sheet is typed as calculated";
}

} // namespace

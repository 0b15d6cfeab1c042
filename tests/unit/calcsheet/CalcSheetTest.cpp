// Calc sheets: rewritten as a whole, fields filled in, the grand total appended.
#include "CalcTestSupport.h"

#include "calcsheet/DisplayModeStep.h"

#include <gtest/gtest.h>

namespace {

struct SheetCase {
    const char* Before;
    const char* After;
};

class CalcSheet : public ::testing::TestWithParam<SheetCase> {};

// Besides the expected rewrite, each sheet must give the same text when calculated again. Filled
// fields and old totals are replaced, not added to: "= 99.00" becomes "= 11.00".
TEST_P(CalcSheet, IsRewrittenAndStaysTheSameWhenCalculatedAgain) {
    const QString before = QString::fromUtf8(GetParam().Before);
    const QString after = QString::fromUtf8(GetParam().After);
    const CalcResult result = Calculate(before);
    ASSERT_TRUE(result.Ok) << qPrintable(result.Display);
    EXPECT_EQ(result.Text, after);
    EXPECT_TRUE(result.Display.startsWith(QStringLiteral("Calc Sheet memory/command usage:")));
    const CalcResult again = Calculate(after);
    ASSERT_TRUE(again.Ok);
    EXPECT_EQ(again.Text, after);
}

// A {} field takes the subtotal since the previous field. For example, ": 1 2 {} 3 {} |" gives
// {3.00}, then {3.00}, then |6.00. Leading whitespace and the final line break are dropped. A
// sheet with fields but no ": " gets its total appended directly after the last line. "< c" inside
// a comment comes back as "<c", and a ½ vanishes but leaves both of its spaces.
INSTANTIATE_TEST_SUITE_P(
    Fields, CalcSheet,
    ::testing::Values(
        SheetCase{": 5 6 ", ": 5 6 11.00"}, SheetCase{"\r\n\t : 5 {} 6 ", ": 5 {5.00} 6 11.00"},
        SheetCase{": 5 6 = 99.00\r\n", ": 5 6 = 11.00"},
        SheetCase{": 5 6 {} 2 3 {}\r\nTotal |", ": 5 6 {11.00} 2 3 {5.00}\r\nTotal |16.00"},
        SheetCase{": 5 6 {} 2 3 {}\r\nTotal |\r\nEnd ",
                  ": 5 6 {11.00} 2 3 {5.00}\r\nTotal |16.00|\r\nEnd 16.00"},
        SheetCase{": <repeat 3> 2 || <until> = ", ": <repeat 3> 2 | 2.00| <until> = 6.00"},
        SheetCase{": [a | b < c] 5 6 = ", ": [a | b <c] 5 6 = 11.00"},
        SheetCase{": <repeat 3> [x] 2 <until> = ", ": <repeat 3> [x] 2 <until> = 6.00"},
        SheetCase{": <pi>() ", ": <pi>(3.14) 3.14"}, SheetCase{": <pi>(9.99) ", ": <pi>(3.14) 3.14"},
        SheetCase{": 1 2 {} 3 {} |", ": 1 2 {3.00} 3 {3.00} |6.00"},
        SheetCase{": 5 6|| ", ": 5 6| 5.00| 11.00"},
        SheetCase{": Apples 3*0.5 |\r\nTotal = ", ": Apples 3*0.5 |1.50|\r\nTotal = 1.50"},
        SheetCase{"Rent 500 {}\r\nFood 200 {}\r\n", "Rent 500 {500.00}\r\nFood 200 {200.00}700.00"},
        // A field still open at the end of its line is closed there.
        SheetCase{": 4 {\r\n5 = ", ": 4 {4.00}\r\n5 = 9.00"},
        // Memories across lines; <x => starts a new total.
        SheetCase{": 5 6 <x =>\r\n<x>*2 |", ": 5 6 <x =>\r\n<x>*2 |22.00"},
        // An operator after a line break applies to the total; the subtotals still add up to it.
        SheetCase{": 5 6 {}\r\n*2 {} = ", ": 5 6 {11.00}\r\n*2 {11.00} = 22.00"},
        // Decimal places for this calculation only.
        SheetCase{": <dp 3> 2/3 = ", ": <dp 3> 2/3 = 0.667"},
        SheetCase{": <dp f> 1/8 = ", ": <dp f> 1/8 = 0.125"},
        // Characters of code 128 or more vanish from the sheet.
        SheetCase{": 5 \xC2\xBD 6 ", ": 5  6 11.00"}));

// The report lists the commands used, memories set but never read (x and y here), and the letters
// still free, which excludes x and y.
TEST(CalcSheet, ShowsUsageReportOfItsMemories) {
    const CalcResult result = Calculate(QStringLiteral(": <x = 5> <y => = "));
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Text, QStringLiteral(": <x = 5> <y => = 0.00"));
    EXPECT_EQ(result.Display,
              QStringLiteral(
                  "Calc Sheet memory/command usage:\r\n<x = 5> <y => \r\n\r\n"
                  "Locations set but then not used: \r\n<x => <y => \r\n"
                  "Memory locations still available:\r\na b c d e f g h i j k l m n o p q r s t u v w z \r\n"
                  "You can use these to store numbers in.\r\n\r\n"
                  "<x => allocates the current total to 'x'.\r\n"
                  "<x = 5> allocates 5 to 'x'. Using <x>, later, retrieves this value.\r\n\r\n"
                  "[ ] comment out numbers so they won't be included in the calculation.\r\n\r\n"
                  "<new> sets the Calc Sheet totals back to zero, but doesn't affect the values in the "
                  "letter memory locations.\r\n\r\n"
                  "See Help for more info on Calc Sheets, and the Edit Menu for a list of functions you "
                  "can use."));
}

// After 3*4, <y +> stores the result 12, <z @> the left operand 3 and <w #> the right operand 4.
// <new> then clears the total, so "<m> = " appends just that memory's value.
TEST(CalcSheet, MemoriesTakeTheOperandsOfTheLastOperation) {
    // In a calc sheet the ": " comes first, so the first number is no right-hand operand: x is 0.
    const QString sheet = QStringLiteral(": 2 <x #> 3*4 <y +> <z @> <w #> <new> ");
    const struct {
        const char* Memory;
        const char* Value;
    } cases[] = {{"x", "0.00"}, {"y", "12.00"}, {"z", "3.00"}, {"w", "4.00"}};
    // Each case calculates a separate sheet, so the memories never carry over between cases.
    for (const auto& memoryCase : cases) {
        const QString text = sheet + u'<' + QLatin1StringView(memoryCase.Memory) + QStringLiteral("> = ");
        const CalcResult result = Calculate(text);
        ASSERT_TRUE(result.Ok);
        EXPECT_EQ(result.Text, text + QLatin1StringView(memoryCase.Value)) << memoryCase.Memory;
    }
}

// The date replaces " old" once, even though the repeat runs twice, and the repeated 1 still
// counts twice, giving 2.00.
TEST(CalcSheet, DateReplacesTheRestOfItsLineOnceEvenInARepeat) {
    const CalcResult result = Calculate(QStringLiteral(": <repeat 2> <dt> old\r\n1 <until> = "));
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Text, QStringLiteral(": <repeat 2> <dt>December 11, 2026 9:57 PM\r\n1 <until> = 2.00"));
}

// The rest of the line, " old 5", is replaced by the date, so the 5 never counts and the total is
// just 2.00. In a custom layout, "_" becomes a space. "x" gives the same result as "b".
TEST(CalcSheet, DateLayouts) {
    const struct {
        const char* Command;
        const char* Written;
    } cases[] = {{"<dt d>", "December 11, 2026"},
                 {"<dt t>", "9:57 PM"},
                 {"<dt b>", "December 11, 2026 9:57 PM"},
                 {"<dt x>", "December 11, 2026 9:57 PM"},
                 {"<dt s>", "12/11/26"},
                 {"<dt m>", "12/11/26 9:57 PM"},
                 {"<dt dddd,_d_mmm_yyyy_hh:mm>", "Friday, 11 Dec 2026 21:57"},
                 {"<dt yyyy-mm-dd>", "2026-12-11"}};
    for (const auto& dateCase : cases) {
        const QString command = QString::fromUtf8(dateCase.Command);
        const CalcResult result =
            Calculate(QStringLiteral(": ") + command + QStringLiteral(" old 5\r\n2 = "));
        ASSERT_TRUE(result.Ok) << dateCase.Command;
        EXPECT_EQ(result.Text, QStringLiteral(": ") + command + QString::fromUtf8(dateCase.Written) +
                                   QStringLiteral("\r\n2 = 2.00"))
            << dateCase.Command;
    }
}

// Hex leaves the sheet as it was ({} stays empty and "=" gets no total) and appends only the
// hexadecimal.
TEST(CalcSheet, HexKeepsTheRestOfTheSheetAndAppendsTheHexadecimal) {
    const CalcResult result = Calculate(QStringLiteral(": 5 <hex 255> 6 {} = "));
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Text, QStringLiteral(": 5 <hex 255> 6 {} = FF"));
}

// The voyage removes the stale "7.00" and writes no total. The voyage text arrives as the third
// thing typed into the host.
TEST(CalcSheet, VoyageKeepsTheSheetWithoutATotal) {
    RecordingCalcHost host;
    const CalcResult result = Calculate(QStringLiteral(": <gdr moon> 5 = 7.00"), QStringLiteral("$"), &host);
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Text, QStringLiteral(": <gdr moon> 5 = "));
    ASSERT_EQ(host.Typed.size(), 3);
    EXPECT_TRUE(host.Typed[2].contains(QStringLiteral("On this voyage to the Moon")));
}

// A Display Mode step that holds a sheet after the first calculation.
class TogglingDisplayStep : public DisplayModeStep {
public:
    // HoldsSheet is true only between a first Finish and the next one.
    bool HoldsSheet() const override { return !Stored.isEmpty(); }
    // Calls alternate: the first stores the rewritten sheet and returns "display form"; the next
    // returns the stored sheet and empties Stored.
    QString Finish(const QString& rewrittenSheet, QString& display) override {
        if (!Stored.isEmpty()) {
            display = QStringLiteral("back");
            return std::exchange(Stored, QString());
        }
        Stored = rewrittenSheet;
        display = QStringLiteral("shown");
        return QStringLiteral("display form");
    }
    QString Stored;
};

// The first call calculates normally and hands the step ": 5 6 11.00". On the second call the step
// holds that sheet and alone runs. The selected text, which would fail with 5/0, is never
// calculated, and the stored sheet comes back.
TEST(CalcSheet, DisplayModeStepEndsTheCalculationAndAloneRunsWhileItHoldsASheet) {
    RecordingCalcHost host;
    TogglingDisplayStep step;
    CalcRequest request;
    request.Selected = QStringLiteral(": 5 6 ");
    request.IsCalcSheet = true;
    CalcResult result = CalculateSheet(request, host, &step);
    EXPECT_EQ(result.Text, QStringLiteral("display form"));
    EXPECT_EQ(result.Display, QStringLiteral("shown"));
    EXPECT_EQ(step.Stored, QStringLiteral(": 5 6 11.00"));

    request.Selected = QStringLiteral("anything at all 5/0");
    request.IsCalcSheet = false;
    result = CalculateSheet(request, host, &step);
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Text, QStringLiteral(": 5 6 11.00"));
    EXPECT_EQ(result.Display, QStringLiteral("back"));
}

} // namespace

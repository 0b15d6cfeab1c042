// Plain selections: only the grand total is typed back.
#include "CalcTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct PlainCase {
    const char* Text;
    const char* Total;
};

class PlainSelection : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainSelection, TypesItsGrandTotal) {
    RecordingCalcHost host;
    const CalcResult result = Calculate(QString::fromUtf8(GetParam().Text), QStringLiteral("$"), &host);
    ASSERT_TRUE(result.Ok) << qPrintable(result.Display);
    EXPECT_EQ(result.Text, QString::fromUtf8(GetParam().Total));
    EXPECT_TRUE(host.Warnings.isEmpty());
    EXPECT_TRUE(result.Display.isEmpty()); // the usage report belongs to calc sheets
}

INSTANTIATE_TEST_SUITE_P(
    Language, PlainSelection,
    ::testing::Values(
        // Terms are added; operators work left to right inside a term.
        PlainCase{"Rent 500 Food 200", "700.00"}, PlainCase{"5 6 7", "18.00"}, PlainCase{"2+3*4", "20.00"},
        PlainCase{"2*3+4", "10.00"}, PlainCase{"2 + 3 * 4", "14.00"}, PlainCase{"2 * 3", "6.00"},
        // Signs and subtraction.
        PlainCase{"10 - 3*2 1", "5.00"}, PlainCase{"10 -3", "7.00"}, PlainCase{"2*-3", "-6.00"},
        PlainCase{"5--3", "2.00"}, PlainCase{"5+-3", "2.00"}, PlainCase{"5-3", "2.00"},
        PlainCase{"-$5 10", "5.00"}, PlainCase{"$5 10", "15.00"},
        // An operator after whitespace applies to the whole total; brackets set the total aside.
        PlainCase{"5 6\r\n*2", "22.00"}, PlainCase{"10 (2 3)*4", "30.00"}, PlainCase{"10 (2 3)*4 ", "30.00"},
        PlainCase{"10 (2 3)*4 5", "35.00"}, PlainCase{"(2 3)*4", "20.00"}, PlainCase{"10 (2 3)", "15.00"},
        // Nested brackets lose no part of the total.
        PlainCase{"10 (2 (3 4) 5)", "24.00"},
        // Integer division, halves to even, and remainder with the sign of the left operand.
        PlainCase{"7\\2", "3.00"}, PlainCase{"7.5\\2", "4.00"}, PlainCase{"6.5\\2", "3.00"},
        PlainCase{"-7&3", "-1.00"}, PlainCase{"7&-3", "1.00"}, PlainCase{"2^10", "1,024.00"},
        // How numbers are written.
        PlainCase{"1,234.5 1", "1,235.50"}, PlainCase{"5,6", "56.00"}, PlainCase{"5, 6", "11.00"},
        PlainCase{"I have 3. You have 4.", "7.00"}, PlainCase{"1.5E+3", "4.50"}, PlainCase{". x", "0.00"},
        PlainCase{"1.2.3", "0.00"}, PlainCase{"abc", "0.00"}, PlainCase{"", ""},
        // Characters of code 128 or more vanish before the calculation.
        PlainCase{"5\xE2\x82\xAC 6", "11.00"},
        // Comments do not count; their commands act but are worth 0.
        PlainCase{"5 [6] 7", "12.00"}, PlainCase{"[<x = 4>] <x>", "4.00"},
        // Commands.
        PlainCase{"<x = 4> <x>*<x>", "16.00"}, PlainCase{"<x=4> <x>", "4.00"}, PlainCase{"2*<pi>", "6.28"},
        PlainCase{"-<pi>", "-3.14"}, PlainCase{"<PI>", "3.14"}, PlainCase{"<obtg> <atsf>", "43,602.00"},
        PlainCase{"<nothing>", "0.00"}, PlainCase{"5 <x => <x>", "5.00"}, PlainCase{"5 <x => 1", "1.00"},
        PlainCase{"5 <new> 2", "2.00"}, PlainCase{"<x = 3> <y = x> <y>", "3.00"},
        PlainCase{"2*3*4 <x @> <new> <x>", "6.00"}, PlainCase{"2*3*4 <x +> <new> <x>", "24.00"},
        PlainCase{"2*3*4 <x #> <new> <x>", "4.00"}, PlainCase{"5 6 <x !> <new> <x>", "11.00"},
        PlainCase{"<x = 1> 2*3 <x +> <new> <x>", "7.00"},
        // At the very start of a plain selection the first number is already a right-hand operand.
        PlainCase{"2 <x #> 3*4 <y +> <z @> <w #> <new> <x>", "2.00"},
        PlainCase{"2 <x #> 3*4 <y +> <z @> <w #> <new> <y>", "12.00"},
        PlainCase{"2 <x #> 3*4 <y +> <z @> <w #> <new> <z>", "3.00"},
        PlainCase{"2 <x #> 3*4 <y +> <z @> <w #> <new> <w>", "4.00"},
        // Repeats.
        PlainCase{"<repeat 3> 2 <until>", "6.00"}, PlainCase{"<repeat 0> 2 <until>", "2.00"},
        PlainCase{"<repeat 2.5> 1 <until>", "2.00"}, PlainCase{"<n = 4> <repeat n> 1 <until>", "4.00"},
        PlainCase{"<repeat 2> <repeat 3> 1 <until>", "3.00"}, // repeats do not nest
        // Functions, in radians and after <tr d> in degrees.
        PlainCase{"<sin 30>", "-0.99"}, PlainCase{"<tr d> <sin 30>", "0.50"},
        PlainCase{"<tr d> <cos 60>", "0.50"}, PlainCase{"<tr d> <tan 45>", "1.00"},
        PlainCase{"<tr d> <arcsin 0.5>", "30.00"}, PlainCase{"<tr d> <arccos 0.5>", "60.00"},
        PlainCase{"<tr d> <arctan 1>", "45.00"}, PlainCase{"<arctan 1>*4", "3.14"},
        PlainCase{"<tr d> <tr r> <sin 30>", "-0.99"}, PlainCase{"<logn 1>", "0.00"},
        PlainCase{"<dp 4> <timedil 0.99>", "7.0888"}, PlainCase{"<hullspeed 25>", "6.70"},
        PlainCase{"<dp 3> <trig 89.75:88.5>", "32.734"}, PlainCase{"<x = 30> <tr d> <sin x>", "0.50"},
        // Conditions against the running total.
        PlainCase{"<if le0:180>", "180.00"}, PlainCase{"5 <if le0:180>", "5.00"},
        PlainCase{"3 <if gr2:10>", "13.00"}, PlainCase{"3 <if eq3:1>", "4.00"},
        PlainCase{"3 <if ls3:1>", "3.00"}, PlainCase{"3 <if ge3:1>", "4.00"},
        PlainCase{"<a = 2> <b = 7> 3 <if gra:b>", "10.00"},
        // Decimal places for this calculation.
        PlainCase{"<dp f> 2/3", "0.666666666666667"}, PlainCase{"<dp 0> 2/3", "1"},
        PlainCase{"<dp 3> 2/3", "0.667"},
        // Hexadecimal ends the calculation.
        PlainCase{"<hex 255>", "FF"}, PlainCase{"<hex -1>", "FFFFFFFF"}, PlainCase{"<hex 2.5>", "2"},
        PlainCase{"5 <hex 255> 7", "FF"}, PlainCase{"<x = 26> <hex x>", "1A"},
        // The date does nothing in a plain selection.
        PlainCase{"<dt> 5", "5.00"}));

TEST(PlainSelection, OperatorBeforeABracketWarnsOnceAndCalculatesAnyway) {
    RecordingCalcHost host;
    const CalcResult result = Calculate(QStringLiteral("2*(3 4)"), QStringLiteral("$"), &host);
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Text, QStringLiteral("6.00"));
    ASSERT_EQ(host.Warnings.size(), 1);
    EXPECT_TRUE(host.Warnings[0].startsWith(QStringLiteral("Syntax Error: the operators */^\\&- can't go")));
}

TEST(PlainSelection, DisplayRequestTypesNothingAndSaysWhy) {
    RecordingCalcHost host;
    CalcRequest request;
    request.Selected = QStringLiteral("Rent 500 Food 200");
    request.DisplayRequested = true;
    const CalcResult result = CalculateSheet(request, host);
    ASSERT_TRUE(result.Ok);
    EXPECT_TRUE(result.Text.isEmpty());
    EXPECT_EQ(result.Display, QStringLiteral("No valid calc sheet was selected, so 'Display' did nothing."));
}

TEST(PlainSelection, EmptyPermanentSettingMeansTwoDecimals) {
    EXPECT_EQ(Calculate(QStringLiteral("5 6"), QString()).Text, QStringLiteral("11.00"));
    EXPECT_EQ(Calculate(QStringLiteral("5 6"), QStringLiteral("3")).Text, QStringLiteral("11"));
    EXPECT_EQ(Calculate(QStringLiteral("2/3"), QStringLiteral("f")).Text,
              QStringLiteral("0.666666666666667"));
}

TEST(PlainSelection, PermanentDecimalPlacesCommandIsReported) {
    const CalcResult result = Calculate(QStringLiteral("<dpp 3> 2/3"));
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Text, QStringLiteral("0.667"));
    EXPECT_EQ(result.NewDecimalPlaces, QStringLiteral("3"));
    EXPECT_FALSE(Calculate(QStringLiteral("<dp 3> 2/3")).NewDecimalPlaces.has_value());
}

} // namespace

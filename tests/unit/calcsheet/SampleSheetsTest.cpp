// The sample calc sheets of the shipped folder: each calculates without a failure or a warning, gives
// its key figures, and reads the same when it is calculated again.
#include "CalcTestSupport.h"

#include "platform/ProgramFolder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

const ProgramFolder Shipped{ZADEDUZA_SHIPPED_DATA_DIR};

struct SampleCase {
    const char* File;
    std::vector<const char*> Figures; // lines (or their ends) of the calculated sheet
};

// The figures were worked out apart from the program: the annuity formula for the loan, the
// spherical law of cosines for London to New York (5,570 km by the haversine formula as well), the
// shoelace formula for the parcel, the law of sines for the surveyor's triangle, and the closed form
// of a monthly savings plan.
const SampleCase Samples[] = {
    {"Budget.cas",
     {"Total income {5,800.00}<i !>", "Home {1,780.00}", "Food {900.00}", "Transport {665.00}",
      "Other {710.00}", "Total spending | 4,055.00|<s !>", "Savings each month <i>-<s> {1,745.00}<m !>",
      "Savings in a year <m>*12 {20,940.00}", "Share of income saved, percent <m>/<i>*100 = 30.09"}},
    {"Loan Repayments.txt",
     {"Monthly payment <p>*<i>*<f>/<g> {1,199.10}<m !>", "Total of all payments <m>*<n> {431,676.38}<t !>",
      "Total interest paid <t>-<p> = 231,676.38"}},
    {"Herbal Formula.cas",
     {"Total parts <c> <p> <l> <v> {10.00}<t !>", "Cups the batch makes <b>/<u> {125.00}",
      "Chamomile flowers <c>*<b>/<t> {100.00}", "Peppermint leaf <p>*<b>/<t> {75.00}",
      "Lemon balm leaf <l>*<b>/<t> {50.00}", "Lavender flowers <v>*<b>/<t> {25.00}",
      "Whole batch, grams: 250.00"}},
    {"Great Circle.txt",
     {"Angle at the centre of the earth, degrees <g> {50.1}",
      "Nautical miles, one for each minute of arc <g>*60 {3,005.7}",
      "Statute miles <g>*<pi>/180*<r>/<mtkm> {3,461.2}", "<new>Kilometers <g>*<pi>/180*<r> = 5,570.2"}},
    {"Area of Land.txt",
     {"Square meters <z>*<z>^0.5/2 {27,982.46}<m !>", "Hectares <m>/10000 {2.80}",
      "Square feet <m>*<smtsf> {301,200.75}", "<new>Acres <m>/10000*<hta> = 6.91"}},
    {"Surveyors Equation.txt",
     {"Distance from A to the far point <c>*<trig a:b> {141.63}<p !>",
      "Distance from B to the far point <c>*<trig b:a> {129.46}",
      "Angle at the far point, degrees 180 -<a> -<b> {43.00}", "far point, meters <p>*<sin a> = 125.05"}},
    {"Repeat Example.txt",
     {"Ten factorial <f> {3,628,800.00}", "Of which deposits <d>*<n> {12,000.00}<t !>",
      "Of which interest <b>-<t> {4,387.93}",
      "The same balance by the annuity formula <g>^<n>-1/<r>*1200*<d> {16,387.93}",
      "<new>Balance at the end <b> = 16,387.93"}},
};

TEST(SampleSheets, EachCalculatesToItsKeyFiguresAndStaysTheSameWhenCalculatedAgain) {
    for (const SampleCase& sample : Samples) {
        SCOPED_TRACE(sample.File);
        const QString text = Shipped.ReadProgramFile(QString::fromLatin1(sample.File));
        ASSERT_TRUE(IsCalcSheetText(text));
        RecordingCalcHost host;

        const CalcResult first = Calculate(text, QStringLiteral("$"), &host);
        ASSERT_TRUE(first.Ok) << first.Display.toStdString();
        const QStringList lines = first.Text.split(QStringLiteral("\r\n"));
        for (const char* figure : sample.Figures) {
            EXPECT_TRUE(
                std::any_of(lines.begin(), lines.end(),
                            [figure](const QString& line) { return line.endsWith(QLatin1String(figure)); }))
                << "no line ends with: " << figure;
        }
        const CalcResult again = Calculate(first.Text, QStringLiteral("$"), &host);
        ASSERT_TRUE(again.Ok);
        EXPECT_EQ(again.Text, first.Text);
        EXPECT_TRUE(host.Warnings.isEmpty());
        EXPECT_TRUE(host.Typed.isEmpty());
    }
}

// The items type a sheet unchanged, so a brace group of four characters in it would act as a macro
// code ("{'" would open a macro comment); and every character must survive the calculation, which
// drops those above 127.
TEST(SampleSheets, AreAsciiWithCrLfAndHoldNoMacroCode) {
    static const QRegularExpression MacroCode(QStringLiteral("\\{(..\\}|')"));
    for (const SampleCase& sample : Samples) {
        SCOPED_TRACE(sample.File);
        const std::optional<QByteArray> bytes = Shipped.ReadBytes(QString::fromLatin1(sample.File));
        ASSERT_TRUE(bytes.has_value());
        EXPECT_TRUE(std::all_of(bytes->begin(), bytes->end(),
                                [](char c) { return (c >= 0x20 && c < 0x7f) || c == '\r' || c == '\n'; }));
        EXPECT_EQ(bytes->count("\r\n"), bytes->count('\n'));
        EXPECT_EQ(bytes->count("\r\n"), bytes->count('\r'));
        EXPECT_FALSE(MacroCode.match(QString::fromLatin1(*bytes)).hasMatch());
    }
}

} // namespace

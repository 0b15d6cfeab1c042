// A failed calculation types nothing and says why.
#include "CalcTestSupport.h"

#include "calcsheet/CalcLimits.h"

#include <gtest/gtest.h>

namespace {

// Reason is a substring of the message, not the whole message.
struct FailureCase {
    const char* Text;
    const char* Reason; // part of the message
};

class FailedCalculation : public ::testing::TestWithParam<FailureCase> {};

// Every failure must leave Text empty, type nothing into the host, and give a Display that starts
// with the fixed prefix.
TEST_P(FailedCalculation, TypesNothingAndGivesTheReason) {
    RecordingCalcHost host;
    const CalcResult result = Calculate(QString::fromUtf8(GetParam().Text), QStringLiteral("$"), &host);
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Text.isEmpty());
    EXPECT_TRUE(result.Display.startsWith(QStringLiteral("Calculation failed: ")))
        << qPrintable(result.Display);
    EXPECT_TRUE(result.Display.contains(QString::fromUtf8(GetParam().Reason))) << qPrintable(result.Display);
    EXPECT_TRUE(host.Typed.isEmpty());
}

// Integer division "\" and remainder "&" round their operands first, so "5\0.4" divides by 0.
// "3000000000\2" is out of 32-bit range, and -2147483648 divided by -1 has no 32-bit result. The
// sheet cases at the end show that a field or a bad setting inside a sheet fails the whole
// calculation.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedCalculation,
    ::testing::Values(FailureCase{"5/0", "division by zero"}, FailureCase{"0/0", "division by zero"},
                      FailureCase{"5\\0", "division by zero"}, FailureCase{"5&0", "division by zero"},
                      FailureCase{"5\\0.4", "division by zero"}, FailureCase{"3000000000\\2", "32-bit"},
                      FailureCase{"-2147483648\\-1", "overflows"}, FailureCase{"<logn 0>", "logarithm"},
                      FailureCase{"<logn -1>", "logarithm"}, FailureCase{"<arcsin 1>", "division by zero"},
                      FailureCase{"<arccos 2>", "square root of a negative"},
                      FailureCase{"<timedil 1>", "division by zero"},
                      FailureCase{"<hullspeed -1>", "square root of a negative"},
                      FailureCase{"<trig 5/3>", "needs a \":\""}, FailureCase{"<if le0>", "needs a \":\""},
                      FailureCase{"<trig 30>", "needs a \":\""}, FailureCase{"<if 5>", "needs a \":\""},
                      FailureCase{"<x = 2> <trig x>", "needs a \":\""}, FailureCase{"<trig =>", "needs a \":\""},
                      FailureCase{"<trig 0:0>", "division by zero"},
                      FailureCase{"<dp x> 5", "decimal places setting \"x\""},
                      FailureCase{"<dp -1> 5", "decimal places"}, FailureCase{"<dp > 5", "decimal places"},
                      FailureCase{"10^400", "power"}, FailureCase{"0^-1", "power"},
                      FailureCase{"-8^0.5", "power"}, FailureCase{"1e300 <x = 1e300> <x>*<x>", "too large"},
                      FailureCase{"<hex 1e10>", "range"},
                      FailureCase{"<repeat 1e10> 1 <until>", "repeat count"},
                      FailureCase{"<gdr nowhere>", "neither a distance nor a destination"},
                      FailureCase{"<gdr 4.22#two>", "not a number"}, FailureCase{"<gdr -5>", "above 0"},
                      FailureCase{": 5/0 {} = ", "division by zero"},
                      FailureCase{": 5 {} <dp x> = ", "decimal places"}));

// "1 " repeated and cut to MaxCalcTextLength characters ends in a "1", so it holds ceil(32,767 /
// 2) = 16,384 ones. One more character crosses the limit.
TEST(FailedCalculation, TextLongerThanTheLimitIsNotCalculated) {
    const QString numbers = QStringLiteral("1 ").repeated(MaxCalcTextLength);
    const CalcResult fits = Calculate(numbers.left(MaxCalcTextLength));
    EXPECT_EQ(fits.Text, QStringLiteral("16,384.00"));
    const CalcResult tooLong = Calculate(numbers.left(MaxCalcTextLength + 1));
    EXPECT_FALSE(tooLong.Ok);
    EXPECT_TRUE(tooLong.Display.contains(QStringLiteral("longer than 32,767 characters")));
}

// The step limit stops the work. 2,000,000,000 repeats, or 1,000,000 repeats of 10 numbers
// (10,000,000 terms), fail, and so do voyages over huge distances. The host must receive nothing
// in any of these cases.
TEST(FailedCalculation, WorkBeyondTheStepLimitEndsTheCalculation) {
    const struct {
        const char* Text;
        const char* Reason;
    } cases[] = {
        {"<repeat 2000000000> 1 <until>", "steps"},
        {"<repeat 1000000> 1 2 3 4 5 6 7 8 9 10 <until>", "steps"},
        {"<gdr m31#1e7>", "too many steps"}, // close to c for billions of steps
        {"<gdr m31#1e300>", "too many steps"},
    };
    for (const auto& limitCase : cases) {
        RecordingCalcHost host;
        const CalcResult result = Calculate(QString::fromUtf8(limitCase.Text), QStringLiteral("$"), &host);
        EXPECT_FALSE(result.Ok) << limitCase.Text;
        EXPECT_TRUE(result.Display.contains(QString::fromUtf8(limitCase.Reason)))
            << qPrintable(result.Display);
        EXPECT_TRUE(host.Typed.isEmpty()) << limitCase.Text;
    }
}

// 100,000 one-number repeats stay under the step limit.
TEST(FailedCalculation, LargeRepeatsWellBelowTheLimitStillWork) {
    EXPECT_EQ(Calculate(QStringLiteral("<repeat 100000> 1 <until>")).Text, QStringLiteral("100,000.00"));
}

// A <dpp> reached before the failure is still reported, so the caller can keep the new permanent
// setting.
TEST(FailedCalculation, PermanentDecimalPlacesSetBeforeTheFailureStay) {
    const CalcResult result = Calculate(QStringLiteral("<dpp 3> 5/0"));
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.NewDecimalPlaces, QStringLiteral("3"));
}

// An unreadable <dpp> fails the calculation and leaves NewDecimalPlaces empty.
TEST(FailedCalculation, UnreadablePermanentDecimalPlacesAreNotKept) {
    const CalcResult result = Calculate(QStringLiteral("<dpp x> 5"));
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.NewDecimalPlaces.has_value());
}

// The warning from "2*(3 4)" reaches the host once, before "5/0" ends the calculation.
TEST(FailedCalculation, SyntaxWarningIsShownBeforeTheFailure) {
    RecordingCalcHost host;
    EXPECT_FALSE(Calculate(QStringLiteral("2*(3 4) 5/0"), QStringLiteral("$"), &host).Ok);
    EXPECT_EQ(host.Warnings.size(), 1);
}

} // namespace

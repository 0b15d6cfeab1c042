/*
 * Checks the voyage calculation behind a calc sheet command. An argument is read into a plan of
 * distance, unit, description and maximum factor. The plan is simulated in steps bounded by
 * CalcStepLimit, and the resulting figures are written into a report. RunVoyage does all three
 * through a host: it types a heading, brings the target to the front and types the report. A sheet
 * holding the voyage command calculates to an empty text, with the report typed instead.
 */
#include "CalcTestSupport.h"

#include "calcsheet/CalcLimits.h"
#include "calcsheet/Voyage.h"

#include <gtest/gtest.h>

namespace {

// On a failure, Plan and Simulate fail the current test with the failure text, then return a
// default plan or figures so the test can go on.
VoyagePlan Plan(const char* argument) {
    QString failure;
    const std::optional<VoyagePlan> plan = ReadVoyageArgument(QString::fromUtf8(argument), failure);
    EXPECT_TRUE(plan.has_value()) << qPrintable(failure);
    return plan.value_or(VoyagePlan{});
}

VoyageFigures Simulate(const VoyagePlan& plan) {
    QString failure;
    const std::optional<VoyageFigures> figures = SimulateVoyage(plan, CalcStepLimit, failure);
    EXPECT_TRUE(figures.has_value()) << qPrintable(failure);
    return figures.value_or(VoyageFigures{});
}

// The Moon is near enough for a step of a hundredth of an hour. Its 175 steps of 0.01 hours match
// the 1.75 hours accelerating, and the same again decelerating makes 3.5 hours in all.
TEST(Voyage, ToTheMoonInHundredthsOfAnHour) {
    const VoyagePlan plan = Plan("moon");
    const VoyageFigures figures = Simulate(plan);
    EXPECT_NEAR(figures.HalfDistance, 0.19231, 0.00001);
    EXPECT_EQ(figures.TimeStepHours, 0.01);
    EXPECT_EQ(figures.Steps, 175);
    const QString report = VoyageReport(plan, figures);
    EXPECT_TRUE(
        report.startsWith(QStringLiteral("{Bf}\r\rOn this voyage to the Moon, 0.239 million miles away, ")));
    for (const char* part :
         {"1.75 hours accelerating", "speed of 0.020594247 percent of the speed of light (138,108 mph)",
          "You will then spend another 1.75 hours decelerating",
          "Your whole voyage will take you 3.5 hours to complete"}) {
        EXPECT_TRUE(report.contains(QString::fromUtf8(part))) << part;
    }
    // The weightlessness passage comes with coasting, as the maximum factor test shows, and this
    // voyage has none.
    EXPECT_FALSE(report.contains(QStringLiteral("weightlessness")));
}

TEST(Voyage, ToTheNearestStarInHours) {
    // A bare number is read as light years.
    const VoyagePlan plan = Plan("4.22");
    EXPECT_EQ(plan.Unit, VoyageUnit::LightYears);
    const VoyageFigures figures = Simulate(plan);
    EXPECT_EQ(figures.TimeStepHours, 1);
    EXPECT_EQ(figures.Steps, 24359);
    const QString report = VoyageReport(plan, figures);
    EXPECT_TRUE(report.contains(QStringLiteral("speed of 99.354749808 percent of the speed of light")));
    EXPECT_TRUE(report.contains(QStringLiteral("time dilation will cause 8.8170364 days to pass on Earth")));
    EXPECT_TRUE(report.contains(QStringLiteral("On this voyage to a destination, 4.22 light years away")));
    EXPECT_FALSE(report.contains(QStringLiteral("weightlessness")));
}

// A suffix chooses the unit: 'mk' million kilometres, 'mm' million miles, 'ly' light years. A
// table name brings its own distance and description. A distance above 5,000,000 light years is
// held at that value, while the description keeps the number as typed. Every case gets
// DefaultMaximumFactor.
TEST(Voyage, UnitsAndDescriptionsOfTheArgument) {
    const struct {
        const char* Argument;
        VoyageUnit Unit;
        double Distance;
        const char* Description;
    } cases[] = {
        {"500mk", VoyageUnit::MillionKilometres, 500, "a destination, 500 million kilometers"},
        {"2.5mm", VoyageUnit::MillionMiles, 2.5, "a destination, 2.5 million miles"},
        {"7ly", VoyageUnit::LightYears, 7, "a destination, 7 light years"},
        {"mars", VoyageUnit::MillionMiles, 142, "Mars, 142 million miles"},
        {"vega", VoyageUnit::LightYears, 25.3, "Vega, 25.3 light years"},
        {"vegamk", VoyageUnit::MillionKilometres, 25.3, "Vega, 25.3 light years"},
        {"9000000", VoyageUnit::LightYears, 5'000'000, "a destination, 9000000 light years"},
    };
    for (const auto& argumentCase : cases) {
        const VoyagePlan plan = Plan(argumentCase.Argument);
        EXPECT_EQ(plan.Unit, argumentCase.Unit) << argumentCase.Argument;
        EXPECT_EQ(plan.Distance, argumentCase.Distance) << argumentCase.Argument;
        EXPECT_EQ(plan.Description, QString::fromUtf8(argumentCase.Description)) << argumentCase.Argument;
        EXPECT_EQ(plan.MaximumFactor, DefaultMaximumFactor);
    }
    // With kilometres as the unit, the report gives speed in kph.
    const VoyageFigures figures = Simulate(Plan("500mk"));
    EXPECT_TRUE(VoyageReport(Plan("500mk"), figures).contains(QStringLiteral(" kph)")));
}

// The number after '#' sets the maximum factor. With it at 2, the reached factor passes 1.5, the
// figures' Distance stays below HalfDistance, Earth time passes while coasting, and the report
// gains the weightlessness passage.
TEST(Voyage, MaximumFactorMakesTheShipCoast) {
    const VoyagePlan plan = Plan("4.22#2");
    EXPECT_EQ(plan.MaximumFactor, 2);
    const VoyageFigures figures = Simulate(plan);
    EXPECT_GT(1 / figures.InverseFactor, 1.5);
    EXPECT_LT(figures.Distance, figures.HalfDistance);
    EXPECT_GT(figures.CoastingEarthDays, 0);
    const QString report = VoyageReport(plan, figures);
    EXPECT_TRUE(report.contains(QStringLiteral(" in weightlessness, during which ")));
    EXPECT_TRUE(report.contains(QStringLiteral(" will pass on Earth, before spending another ")));
}

// Each table destination must be found by name and must simulate in fewer than a twentieth of the
// step limit.
TEST(Voyage, EveryTableDestinationAtTheDefaultFactorStaysFarBelowTheStepLimit) {
    for (const char* name : {"moon",
                             "mercury",
                             "venus",
                             "mars",
                             "jupiter",
                             "saturn",
                             "uranus",
                             "neptune",
                             "pluto",
                             "neareststar",
                             "alphacentauri",
                             "sirius",
                             "tauceti",
                             "vega",
                             "arcturus",
                             "pleiades",
                             "orionnebula",
                             "deneb",
                             "omegacentauri",
                             "centerofgalaxy",
                             "magellanicclouds",
                             "m31"}) {
        ASSERT_TRUE(FindVoyageDestination(QString::fromUtf8(name)).has_value()) << name;
        const VoyageFigures figures = Simulate(Plan(name));
        EXPECT_LT(figures.Steps, CalcStepLimit / 20) << name; // at most 84,155
    }
}

// The host receives exactly three things in order: the heading with a leading carriage return, the
// bring-to-front request (recorded as '<front>'), then the report.
TEST(Voyage, TypesItsHeadingThenItsReport) {
    RecordingCalcHost host;
    const VoyageOutcome outcome = RunVoyage(QStringLiteral("moon"), host, CalcStepLimit);
    EXPECT_TRUE(outcome.Failure.isEmpty());
    EXPECT_EQ(outcome.Steps, 175);
    ASSERT_EQ(host.Typed.size(), 3);
    EXPECT_EQ(host.Typed[0], QStringLiteral("\r1G DRIVE SPACE VOYAGE: Calculating..."));
    EXPECT_EQ(host.Typed[1], QStringLiteral("<front>"));
    EXPECT_TRUE(host.Typed[2].endsWith(QStringLiteral(" into the future.")));
}

// The sheet's result is OK with an empty text, so the report reaches the user only through the
// host's typing. The destination name is matched regardless of case.
TEST(Voyage, PlainSelectionTypesOnlyTheReport) {
    RecordingCalcHost host;
    const CalcResult result = Calculate(QStringLiteral("<gdr CenterOfGalaxy> 5"), QStringLiteral("$"), &host);
    ASSERT_TRUE(result.Ok);
    EXPECT_TRUE(result.Text.isEmpty());
    ASSERT_EQ(host.Typed.size(), 3);
    EXPECT_TRUE(
        host.Typed[2].contains(QStringLiteral("the center of our Milky Way galaxy, 30,000 light years")));
}

} // namespace

/*
 * Simulates a one-gravity voyage and writes its report. RunVoyage reads the argument into a plan,
 * and SimulateVoyage steps through the acceleration in fixed time steps to fill VoyageFigures.
 * Conclude then works out the coasting and whole-voyage totals from the state at the end of the
 * acceleration. VoyageReport turns the plan and the figures into the text typed through the host.
 * The deceleration is never stepped: it is taken to mirror the acceleration, so the acceleration's
 * ship and Earth times are doubled.
 */
#include "calcsheet/Voyage.h"

#include "calcsheet/CalcHost.h"
#include "calcsheet/CalcNumberFormat.h"
#include "calcsheet/NumberPattern.h"

#include <cmath>

const QString VoyageHeading = QStringLiteral("\r1G DRIVE SPACE VOYAGE: Calculating...");

namespace {

constexpr double SpeedOfLight = 299792458;                      // m/s
constexpr double Gravity = 9.8;                                 // m/s^2
constexpr double KilometresPerMile = 1.609344;                  //
constexpr double MillionKilometresPerLightYear = 9460730.47258; //

// Gives half the distance in millions of km, the unit that Distance is summed in. For example, 142
// million miles gives 142 × 1.609344 / 2 ≈ 114.26.
double HalfDistanceOf(const VoyagePlan& plan) {
    switch (plan.Unit) {
    case VoyageUnit::MillionKilometres:
        return plan.Distance / 2;
    case VoyageUnit::MillionMiles:
        return plan.Distance * KilometresPerMile / 2;
    case VoyageUnit::LightYears:
        break;
    }
    return plan.Distance * MillionKilometresPerLightYear / 2;
}

// Shorter trips get finer steps. The Moon's half distance of about 0.19 gives 0.01 hours, 114
// gives 0.1 hours, and anything from 1000 up gives one hour.
double TimeStepFor(double halfDistance) {
    if (halfDistance < 100) {
        return 0.01;
    }
    return halfDistance < 1000 ? 0.1 : 1;
}

// The results that follow from the state at the end of the acceleration.
void Conclude(VoyageFigures& figures) {
    // When the loop stopped at the factor limit before halfway, the gap left on both sides of the
    // middle is crossed at constant speed; otherwise nothing is coasted.
    const double coastingDistance =
        figures.Distance < figures.HalfDistance ? 2 * (figures.HalfDistance - figures.Distance) : 0;
    // m/s × 3.6 gives km/h, and dividing by a million gives millions of km per hour. Distance
    // divided by this speed is hours, and dividing by 24 gives days.
    const double speedMillionKmPerHour = figures.Velocity * 3.6 / 1'000'000;
    figures.CoastingEarthDays = coastingDistance / speedMillionKmPerHour / 24;
    // Ship time is the acceleration doubled (for the deceleration) plus the coasting Earth time
    // slowed by the final square-root factor.
    figures.WholeShipDays = 2 * figures.ShipDays + figures.CoastingEarthDays * figures.InverseFactor;
    // EarthHours / 12 doubles the acceleration's Earth time and converts it to days. FutureDays
    // doubles the gap between Earth time and ship time to cover the journey back.
    figures.WholeEarthDays = figures.EarthHours / 12 + figures.CoastingEarthDays;
    figures.FutureDays = 2 * (figures.WholeEarthDays - figures.WholeShipDays);
}

const QString Paragraph = QStringLiteral("\r\r");

} // namespace

std::optional<VoyageFigures> SimulateVoyage(const VoyagePlan& plan, long long stepLimit, QString& failure) {
    VoyageFigures figures;
    figures.HalfDistance = HalfDistanceOf(plan);
    figures.TimeStepHours = TimeStepFor(figures.HalfDistance);
    const double seconds = 3600 * figures.TimeStepHours;
    // The loop stops once 1/q passes half a unit below the maximum; with the default of 10000,
    // that is above 9999.5.
    const double factorLimit = plan.MaximumFactor - 0.5;
    double acceleration = Gravity;
    double& v = figures.Velocity;
    double& q = figures.InverseFactor;
    do {
        // Steps is incremented before the check, so at most stepLimit steps run.
        if (++figures.Steps > stepLimit) {
            failure = QStringLiteral("the voyage would take too many steps to calculate; choose a nearer "
                                     "destination or a smaller maximum factor");
            return std::nullopt;
        }
        figures.EarthHours += figures.TimeStepHours;
        const double oldVelocity = v;
        const double oldQ = q;
        v = oldVelocity + acceleration * seconds;
        const double radicand = 1 - (v / SpeedOfLight) * (v / SpeedOfLight);
        // Negated so that a NaN radicand also fails instead of reaching sqrt.
        if (!(radicand > 0)) {
            failure =
                QStringLiteral("the ship would reach the speed of light; choose a smaller maximum factor");
            return std::nullopt;
        }
        q = std::sqrt(radicand);
        // Trapezoid rule: the mean of the old and new speeds times the step in seconds gives
        // metres, and a billion metres is one million km.
        figures.Distance += (oldVelocity + v) / 2 * seconds / 1'000'000'000;
        figures.ShipDays += (oldQ + q) / 2 * figures.TimeStepHours / 24;
        // Extrapolates q half a step ahead, as q + (q − oldQ)/2; the next step's acceleration is
        // scaled by its square.
        const double meanQ = q - (oldQ - q) / 2;
        acceleration = Gravity * meanQ * meanQ;
    } while (figures.Distance < figures.HalfDistance && !(1 / q > factorLimit));
    Conclude(figures);
    return figures;
}

QString VoyageReport(const VoyagePlan& plan, const VoyageFigures& figures) {
    const double v = figures.Velocity;
    const bool kilometres = plan.Unit == VoyageUnit::MillionKilometres;
    // Only million-kilometre plans report km/h; both miles and light years report mph.
    const QString speed =
        kilometres ? FormatWithPattern(v * 3.6, u"###,###,###") + QStringLiteral(" kph)")
                   : FormatWithPattern(v * 3.6 / KilometresPerMile, u"###,###,###") + QStringLiteral(" mph)");
    QString report = QStringLiteral("{Bf}") + Paragraph;
    report += QStringLiteral("On this voyage to ") + plan.Description + QStringLiteral(" away, ") +
              QStringLiteral("your 1G drive spaceship will spend ") + FormatDuration(figures.ShipDays) +
              QStringLiteral(" accelerating to your maximum ") + QStringLiteral("speed of ") +
              FormatWithPattern(100 * v / SpeedOfLight, u"#0.0########") +
              QStringLiteral(" percent of the speed of light") + QStringLiteral(" (") + speed +
              QStringLiteral(", while ") + FormatDuration(figures.EarthHours / 24) +
              QStringLiteral(" pass on Earth. ") + Paragraph;
    // 1/InverseFactor is the time-dilation factor: the Earth days that pass for each ship day at
    // top speed.
    report += QStringLiteral("At this proximity to the speed of light, time dilation will cause ") +
              FormatDuration(1 / figures.InverseFactor) +
              QStringLiteral(" to pass on Earth for each day that passes on your ship. ") + Paragraph;
    report += QStringLiteral("You will then spend ");
    // The weightlessness clause appears only when Conclude found a coasting stretch.
    if (figures.CoastingEarthDays > 0) {
        report += FormatDuration(figures.CoastingEarthDays * figures.InverseFactor) +
                  QStringLiteral(" in weightlessness, during ") + QStringLiteral("which ") +
                  FormatDuration(figures.CoastingEarthDays) +
                  QStringLiteral(" will pass on Earth, before spending ");
    }
    report += QStringLiteral("another ") + FormatDuration(figures.ShipDays) +
              QStringLiteral(" decelerating to come to rest at your destination. ") + Paragraph;
    report += QStringLiteral("Your whole voyage will take you ") + FormatDuration(figures.WholeShipDays) +
              QStringLiteral(" to complete, while ") + FormatDuration(figures.WholeEarthDays) +
              QStringLiteral(" pass on Earth. ") +
              QStringLiteral("The return journey to Earth will take the same time, and ") +
              QStringLiteral("as much time again will pass on Earth. ") + Paragraph;
    report += QStringLiteral("When you return to Earth you will have time traveled ") +
              FormatDuration(figures.FutureDays) + QStringLiteral(" into the future.");
    return report;
}

VoyageOutcome RunVoyage(const QString& argument, CalcHost& host, long long stepLimit) {
    VoyageOutcome outcome;
    const std::optional<VoyagePlan> plan = ReadVoyageArgument(argument, outcome.Failure);
    if (!plan) {
        return outcome;
    }
    const std::optional<VoyageFigures> figures = SimulateVoyage(*plan, stepLimit, outcome.Failure);
    // Any simulation failure reports stepLimit as the step count; a failed reading leaves Steps at
    // 0.
    if (!figures) {
        outcome.Steps = stepLimit;
        return outcome;
    }
    outcome.Steps = figures->Steps;
    // The heading is typed first. Then the target is brought to the front and the report, which
    // opens with "{Bf}", follows.
    host.TypeText(VoyageHeading);
    host.BringTargetToFront();
    host.TypeText(VoyageReport(*plan, *figures));
    return outcome;
}

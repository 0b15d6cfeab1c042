#pragma once

#include "calcsheet/VoyageDestinations.h"

#include <QString>

class CalcHost;

// The 1G drive voyage: a ship accelerates at one Earth gravity to the half-way point (or until its
// time-dilation factor reaches the maximum, then coasts), and decelerates for the second half.

// The state at the end of the acceleration, and what follows from it.
struct VoyageFigures {
    long long Steps = 0;      // simulation steps of TimeStepHours each
    double HalfDistance = 0;  // millions of km
    double TimeStepHours = 0; // 1, 0.1 or 0.01
    double Velocity = 0;      // m/s at the end of the acceleration
    double InverseFactor = 1; // the square root of 1 - (v/c)^2 then
    double Distance = 0;      // millions of km covered while accelerating
    double ShipDays = 0;      // ship time spent accelerating
    double EarthHours = 0;    // Earth time spent accelerating
    double CoastingEarthDays = 0;
    double WholeShipDays = 0;  // the whole voyage on the ship
    double WholeEarthDays = 0; // the whole voyage on Earth
    double FutureDays = 0;     // time travelled into the future by going and coming back
};

// The first thing the voyage types, erased by "{Bf}" ("{B" and a count of Backspaces) before its report.
extern const QString VoyageHeading;

// Runs the simulation of a plan. Fails (nullopt, with the reason) when the ship would reach the speed
// of light, or when the simulation would take more than `stepLimit` steps.
std::optional<VoyageFigures> SimulateVoyage(const VoyagePlan& plan, long long stepLimit, QString& failure);

// The report that the voyage types after its heading: "{Bf}", two carriage returns and six paragraphs.
QString VoyageReport(const VoyagePlan& plan, const VoyageFigures& figures);

// What a voyage did.
struct VoyageOutcome {
    QString Failure; // empty when the report was typed
    long long Steps = 0;
};

// The "gdr" command: reads the argument (lower case, trimmed), simulates the voyage, and types the
// heading and the report through the host. Nothing is typed when it fails.
VoyageOutcome RunVoyage(const QString& argument, CalcHost& host, long long stepLimit);

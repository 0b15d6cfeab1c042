#pragma once

#include <QString>

#include <optional>

// The unit a voyage's distance is given in.
enum class VoyageUnit { MillionKilometres, MillionMiles, LightYears };

// One row of the voyage's destination table.
struct VoyageDestination {
    double Distance = 0;
    bool InMillionMiles = false; // the planets: always millions of miles
    QString Description;
};

// The destination of a lower-case name ("moon", "tauceti", "m31"); nullopt for a name not in the table.
std::optional<VoyageDestination> FindVoyageDestination(const QString& name);

// Where a voyage goes, read from the "gdr" command's argument.
struct VoyagePlan {
    double Distance = 0; // in Unit, at most 5,000,000
    VoyageUnit Unit = VoyageUnit::LightYears;
    QString Description;
    double MaximumFactor = 10000; // the largest time-dilation factor the ship accelerates to
};

inline constexpr double DefaultMaximumFactor = 10000;
inline constexpr double LargestVoyageDistance = 5'000'000;

// Reads an argument such as "moon", "4.22", "500mk", "2.5mm", "centerofgalaxy" or "4.22#2" (after "#"
// the maximum time-dilation factor). Nullopt, with the reason in `failure`, for a destination that is
// neither a number nor in the table, a factor that is not a number, or a distance not above 0.
std::optional<VoyagePlan> ReadVoyageArgument(const QString& argument, QString& failure);

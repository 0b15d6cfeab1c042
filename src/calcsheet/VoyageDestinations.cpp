/*
 * Turns the voyage command's argument into a VoyagePlan. ReadVoyageArgument first splits off a
 * maximum factor after "#", then takes a unit suffix. It reads what remains as a number or looks
 * it up in the fixed destination table, and finally checks the distance and caps it. Rows marked
 * InMillionMiles give the planets in millions of miles; the other rows are in light years.
 */
#include "calcsheet/VoyageDestinations.h"

#include "calcsheet/CalcLanguage.h"

#include <algorithm>

namespace {

// Name is the lower-case key that is matched exactly. InMillionMiles marks a row whose Distance is
// in millions of miles instead of light years.
struct DestinationRow {
    const char16_t* Name;
    double Distance;
    bool InMillionMiles;
    const char16_t* Description;
};

const DestinationRow Destinations[] = {
    {u"moon", 0.239, true, u"the Moon, 0.239 million miles"},
    {u"mercury", 93, true, u"Mercury, 93 million miles"},
    {u"venus", 93, true, u"Venus, 93 million miles"},
    {u"mars", 142, true, u"Mars, 142 million miles"},
    {u"jupiter", 484, true, u"Jupiter, 484 million miles"},
    {u"saturn", 887, true, u"Saturn, 887 million miles"},
    {u"uranus", 1784, true, u"Uranus, 1,784 million miles"},
    {u"neptune", 2795, true, u"Neptune, 2,795 million miles"},
    {u"pluto", 3670, true, u"Pluto, 3,670 million miles"},
    {u"neareststar", 4.22, false,
     u"the Nearest Star, Proxima Centauri (orbiting Alpha Centauri) 4.22 light years"},
    {u"alphacentauri", 4.39, false, u"AlphaCentauri, 4.39 light years"},
    {u"sirius", 8.6, false, u"Sirius, 8.6 light years"},
    {u"tauceti", 11.9, false, u"Tau Ceti, the closest star that is similar to our own sun, 11.9 light years"},
    {u"vega", 25.3, false, u"Vega, 25.3 light years"},
    {u"arcturus", 36.71, false, u"Arcturus, 36.71 light years"},
    {u"pleiades", 410, false,
     u"the Pleiades, one the nearest open star clusters of about 500 stars, 410 light years"},
    {u"orionnebula", 1600, false, u"the Orion Nebula, 1,600 light years"},
    {u"deneb", 3230, false, u"Deneb, a huge star 263,000 times as bright as our sun, 3,230 light years"},
    {u"omegacentauri", 17000, false,
     u"Omega Centauri, a globula cluster of over a million very ancient stars, 17,000light years"},
    {u"centerofgalaxy", 30000, false, u"the center of our Milky Way galaxy, 30,000 light years"},
    {u"magellanicclouds", 170000, false,
     u"the Large Magellanic Cloud, the closest galaxy to to Milky Way, 170,000 light years"},
    {u"m31", 2360000, false,
     u"the Andromeda Galaxy, the closest spiral galaxy to the Milky Way, 2,360,000 light years"},
};

QString UnitWords(VoyageUnit unit) {
    switch (unit) {
    case VoyageUnit::MillionKilometres:
        return QStringLiteral(" million kilometers");
    case VoyageUnit::MillionMiles:
        return QStringLiteral(" million miles");
    case VoyageUnit::LightYears:
        break;
    }
    return QStringLiteral(" light years");
}

// Takes a unit suffix ("mk", "mm", "ly") off a destination that is not a number.
VoyageUnit TakeUnitSuffix(QString& destination) {
    // A destination that already reads as a number has no suffix to take and means light years,
    // e.g. "4.22".
    if (ReadArgumentNumber(destination)) {
        return VoyageUnit::LightYears;
    }
    // toUpper makes the suffix case-insensitive: "500mk" and "500MK" both leave "500" in millions
    // of km. Any other ending stays on the text and gives light years.
    const QString suffix = destination.right(2).toUpper();
    if (suffix == u"MK" || suffix == u"MM" || suffix == u"LY") {
        destination.chop(2);
    }
    return suffix == u"MK" ? VoyageUnit::MillionKilometres
                           : (suffix == u"MM" ? VoyageUnit::MillionMiles : VoyageUnit::LightYears);
}

} // namespace

std::optional<VoyageDestination> FindVoyageDestination(const QString& name) {
    for (const DestinationRow& row : Destinations) {
        // The comparison is exact and case-sensitive, so the name must already be in lower case.
        if (name == QStringView(row.Name)) {
            return VoyageDestination{row.Distance, row.InMillionMiles, QString::fromUtf16(row.Description)};
        }
    }
    return std::nullopt;
}

std::optional<VoyagePlan> ReadVoyageArgument(const QString& argument, QString& failure) {
    VoyagePlan plan;
    QString destination = argument;
    // The factor is split off first, so that "4.22#2" leaves "4.22" for the unit and the distance.
    const qsizetype hash = destination.indexOf(u'#');
    if (hash >= 0) {
        const std::optional<double> factor = ReadArgumentNumber(destination.mid(hash + 1));
        if (!factor) {
            failure = QStringLiteral("the voyage's maximum time-dilation factor \"%1\" is not a number")
                          .arg(destination.mid(hash + 1));
            return std::nullopt;
        }
        plan.MaximumFactor = *factor;
        destination.truncate(hash);
    }
    plan.Unit = TakeUnitSuffix(destination);
    if (const std::optional<double> number = ReadArgumentNumber(destination)) {
        plan.Distance = *number;
        // Example: "500mk" gives Distance 500 and the description "a destination, 500 million
        // kilometers".
        plan.Description = QStringLiteral("a destination, ") + destination + UnitWords(plan.Unit);
    } else if (const std::optional<VoyageDestination> row = FindVoyageDestination(destination)) {
        plan.Distance = row->Distance;
        plan.Description = row->Description;
        // Planet rows force millions of miles. Other rows keep the unit from the suffix, which is
        // light years when none was given.
        plan.Unit = row->InMillionMiles ? VoyageUnit::MillionMiles : plan.Unit;
    } else {
        // The message quotes the whole argument, factor part included.
        failure =
            QStringLiteral("\"%1\" is neither a distance nor a destination of the voyage").arg(argument);
        return std::nullopt;
    }
    // Negated so that NaN is refused together with zero and negative distances.
    if (!(plan.Distance > 0)) {
        failure = QStringLiteral("the voyage's distance must be above 0");
        return std::nullopt;
    }
    // The cap is in the plan's own unit, whether light years, millions of miles or millions of km.
    plan.Distance = std::min(plan.Distance, LargestVoyageDistance);
    return plan;
}

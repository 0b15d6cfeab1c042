#pragma once

#include <QPointF>
#include <QString>

#include <array>
#include <optional>

// The arithmetic of measuring a parcel on an on-screen map: compass headings between screen points,
// the parcel's area, its conversion to hectares and acres, and the results text.
namespace AreaMath {

// The units a map's scale may be given in.
enum class Unit { Feet, Miles, Meters, Km, NauticalMiles };

// " feet", " miles", " meters", " km" or " NM".
QString LengthUnitText(Unit unit);
// " square feet", ..., " square NM".
QString AreaUnitText(Unit unit);

// The length the user gave the scale bar: a positive number, with or without thousands separators
// ("1,000" is a thousand); nullopt for anything else.
std::optional<double> ParseScaleLength(const QString& text);

// The compass bearing from p to q in degrees, the top of the screen as north, clockwise; -1 when
// the points are the same.
double Heading(const QPointF& p, const QPointF& q);

// The area of the polygon through the corners in order (the shoelace formula): right for convex and
// concave parcels alike; a triangle has its fourth corner on its first.
double PolygonArea(const std::array<QPointF, 4>& corners);

struct AreaFigures {
    double Hectares = 0;
    double Acres = 0;
};
// The area (in the unit's square) in hectares and acres.
AreaFigures ConvertArea(double area, Unit unit);

// A number with two decimals and thousands separators ("10,000.00"); a heading of -1 is "-".
QString FormatFigure(double value);
QString FormatHeading(double heading);

// The results of a measurement: corners A, B, C, D in screen pixels and map units per pixel.
QString ResultsText(const std::array<QPointF, 4>& corners, double mapScale, Unit unit);

} // namespace AreaMath

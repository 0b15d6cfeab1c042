/*
 * Turns four corners in screen pixels and a map scale into the measurement report. ResultsText
 * measures five segments, the four sides and diagonal AC, and multiplies each pixel length by the
 * scale. It gives each segment a compass heading. It then multiplies the shoelace area by the
 * scale squared and converts it to hectares and acres. FormatFigure writes every number with two
 * decimals and comma groups.
 */
#include "tools/AreaMath.h"

#include <QLineF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace AreaMath {
namespace {

constexpr double SquareFeetPerAcre = 43560;
constexpr double AcresPerSquareMile = 640;
constexpr double HectaresPerAcre = 0.40468564224;
constexpr double AcresPerHectare = 2.471053814672;
constexpr double AcresPerSquareNauticalMile = 847.547736315756;
constexpr double SquareMetersPerHectare = 10000;
constexpr double HectaresPerSquareKm = 100;

double Degrees(double radians) {
    // Pi is computed as 4·atan(1).
    return radians * 180.0 / (4.0 * std::atan(1.0));
}

// Spaces that follow a figure so that the tabs after the side lines line up.
QString FieldPad(const QString& figure) {
    // Example: "123.45" has 6 characters, so it gets 14 − 9 = 5 spaces. From 10 characters on, the
    // count would be negative, and it is held at 0.
    const int spaces = std::max(0, 14 - static_cast<int>(1.5 * static_cast<double>(figure.size())));
    return QString(spaces, u' ');
}

} // namespace

QString LengthUnitText(Unit unit) {
    switch (unit) {
    case Unit::Feet:
        return QStringLiteral(" feet");
    case Unit::Miles:
        return QStringLiteral(" miles");
    case Unit::Meters:
        return QStringLiteral(" meters");
    case Unit::Km:
        return QStringLiteral(" km");
    case Unit::NauticalMiles:
        return QStringLiteral(" NM");
    }
    // A value outside the enum's listed members gives an empty text.
    return {};
}

QString AreaUnitText(Unit unit) {
    return QStringLiteral(" square") + LengthUnitText(unit);
}

std::optional<double> ParseScaleLength(const QString& text) {
    // The whole text must be one number, with optional spaces around it. The integer part is
    // either plain digits or comma groups of exactly three after a lead of one to three digits, so
    // "1,000.5" passes while "1,00" and "12,3456" fail.
    static const QRegularExpression Number(QStringLiteral(R"(^\s*(\d{1,3}(?:,\d{3})+|\d*)(\.\d+)?\s*$)"));
    const QRegularExpressionMatch match = Number.match(text);
    // Both groups are empty when the text is blank, since \d* may match nothing.
    if (!match.hasMatch() || (match.capturedLength(1) == 0 && match.capturedLength(2) == 0)) {
        return std::nullopt;
    }
    QString digits = match.captured(1) + match.captured(2);
    // The commas are removed so that "1,000" is read as 1000.
    digits.remove(u',');
    bool ok = false;
    const double value = digits.toDouble(&ok);
    // Zero, as in "0" or ".0", is refused, and so is a digit string too large for a finite double.
    if (!ok || !(value > 0) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double Heading(const QPointF& p, const QPointF& q) {
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    // Screen y grows downward, so dy < 0 points north.
    if (dx == 0 && dy == 0) {
        return -1;
    }
    if (dy == 0) {
        return dx > 0 ? 90 : 270;
    }
    if (dx == 0) {
        return dy > 0 ? 180 : 0;
    }
    // Each quadrant has its own formula. For dx, dy of (1, −1) the heading is 45, for (1, 1) it is
    // 45 + 90 = 135, for (−1, 1) it is 225, and for (−1, −1) it falls through to 315. Results stay
    // in [0, 360), so −1 is never a real heading.
    if (dx > 0 && dy < 0) {
        return Degrees(std::atan(-dx / dy));
    }
    if (dx > 0 && dy > 0) {
        return Degrees(std::atan(dy / dx)) + 90;
    }
    if (dx < 0 && dy > 0) {
        return Degrees(std::atan(-dx / dy)) + 180;
    }
    return Degrees(std::atan(dy / dx)) + 270;
}

double PolygonArea(const std::array<QPointF, 4>& corners) {
    double twiceArea = 0;
    // The modulo joins the last corner back to the first. For the square (0,0), (2,0), (2,2),
    // (0,2) the terms are 0, 4, 4, 0, which gives area 8 / 2 = 4. The abs makes clockwise and
    // anticlockwise orders give the same result.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPointF& a = corners[i];
        const QPointF& b = corners[(i + 1) % corners.size()];
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twiceArea) / 2;
}

AreaFigures ConvertArea(double area, Unit unit) {
    switch (unit) {
    case Unit::Feet:
        // Each unit reaches acres or hectares first and derives the other from it; 43,560 square
        // feet give 1 acre, then hectares.
        return {area / SquareFeetPerAcre * HectaresPerAcre, area / SquareFeetPerAcre};
    case Unit::Miles:
        return {area * AcresPerSquareMile * HectaresPerAcre, area * AcresPerSquareMile};
    case Unit::Meters:
        return {area / SquareMetersPerHectare, area / SquareMetersPerHectare * AcresPerHectare};
    case Unit::Km:
        return {area * HectaresPerSquareKm, area * HectaresPerSquareKm * AcresPerHectare};
    case Unit::NauticalMiles:
        return {area * AcresPerSquareNauticalMile * HectaresPerAcre, area * AcresPerSquareNauticalMile};
    }
    return {};
}

QString FormatFigure(double value) {
    // Commas go in from right to left, so the positions still to insert at are not shifted.
    // "1234567.89" has its point at 7, so commas go at 4, then at 1, giving "1,234,567.89". The
    // loop stops at 0, so "123.00" gets no leading comma.
    QString digits = QString::number(std::abs(value), 'f', 2);
    for (qsizetype at = digits.indexOf(u'.') - 3; at > 0; at -= 3) {
        digits.insert(at, u',');
    }
    // A negative value that rounds to "0.00" is written without a minus sign.
    return (value < 0 && digits != QStringLiteral("0.00") ? QStringLiteral("-") : QString()) + digits;
}

QString FormatHeading(double heading) {
    return heading == -1 ? QStringLiteral("-") : FormatFigure(heading);
}

QString ResultsText(const std::array<QPointF, 4>& corners, double mapScale, Unit unit) {
    const auto& [a, b, c, d] = corners;
    struct Side {
        const char* Label;
        QPointF From, To;
    };
    // For a triangle, D lies on A, so side DA has length 0.00 and heading "-".
    const Side sides[] = {{"Side AB: ", a, b},
                          {"Side BC: ", b, c},
                          {"Side CD: ", c, d},
                          {"Side DA: ", d, a},
                          {"Diag AC: ", a, c}};
    QString text = QStringLiteral("Results:\n");
    for (const Side& side : sides) {
        const QString length = FormatFigure(QLineF(side.From, side.To).length() * mapScale);
        text += QString::fromLatin1(side.Label) + length + LengthUnitText(unit) + FieldPad(length) +
                QStringLiteral("\tHeading: ") + FormatHeading(Heading(side.From, side.To)) +
                QStringLiteral(" °\n");
    }
    // The area is in pixels squared, so it is scaled by mapScale twice. At 2 feet per pixel,
    // 10,000 square pixels are 40,000 square feet.
    const double area = PolygonArea(corners) * mapScale * mapScale;
    const AreaFigures figures = ConvertArea(area, unit);
    text += QStringLiteral("\nArea of ABCD:\n") + FormatFigure(area) + AreaUnitText(unit) + u'\n' +
            FormatFigure(figures.Hectares) + QStringLiteral(" hectares\n") + FormatFigure(figures.Acres) +
            QStringLiteral(" acres");
    return text;
}

} // namespace AreaMath

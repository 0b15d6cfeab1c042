/*
 * Tests the AreaMath helpers used to measure a parcel drawn on screen. They parse a scale length,
 * give compass headings between points, compute a polygon's area, convert that area into hectares
 * and acres, format figures, and assemble the results text that combines them.
 */
#include "tools/AreaMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using AreaMath::Unit;

// The cases show what ParseScaleLength accepts. Commas must split the number into groups of
// exactly three digits, so "1,00" and "12,34,567" are rejected. Spaces around the number are
// ignored, but a space inside it is rejected. Zero, negative numbers and exponents also give no
// value.
TEST(AreaMath, ReadsTheScaleLengthWithThousandsSeparators) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"100", 100},       {"1,000", 1000},   {" 12,345.5 ", 12345.5},
        {".5", 0.5},        {"2.25", 2.25},    {"", {}},
        {"1,00", {}},       {"abc", {}},       {"0", {}},
        {"-5", {}},         {"1 000", {}},     {"1e3", {}},
        {"1,000,000", 1e6}, {"12,34,567", {}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(AreaMath::ParseScaleLength(QString::fromLatin1(text)), expected);
    }
}

// Screen y grows downward, so (100, 50) above the origin is north, 0°, and (150, 100) to its right
// is 90°. A point equal to the origin has no heading and gives -1, which FormatHeading shows as
// "-".
TEST(AreaMath, HeadingsAreCompassBearingsWithTheTopOfTheScreenAsNorth) {
    const QPointF origin(100, 100);
    const std::pair<QPointF, double> cases[] = {
        {{100, 50}, 0},   {{150, 50}, 45},  {{150, 100}, 90}, {{150, 150}, 135}, {{100, 150}, 180},
        {{50, 150}, 225}, {{50, 100}, 270}, {{50, 50}, 315},  {{100, 100}, -1},
    };
    for (const auto& [to, heading] : cases) {
        EXPECT_NEAR(AreaMath::Heading(origin, to), heading, 1e-9) << to.x() << "," << to.y();
    }
    EXPECT_EQ(AreaMath::FormatHeading(-1), QStringLiteral("-"));
}

// Expected areas: the 100 by 100 square is 10000. The concave parcel is triangle ABC (5000) minus
// triangle ACD (3000), which is 2000.
TEST(AreaMath, AreaIsThePolygonsForConvexConcaveAndThreeSidedParcels) {
    EXPECT_DOUBLE_EQ(AreaMath::PolygonArea({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}), 10000);
    // The corner D points inwards: the diagonal AC runs outside the parcel.
    EXPECT_DOUBLE_EQ(AreaMath::PolygonArea({{{0, 0}, {100, 0}, {100, 100}, {80, 20}}}), 2000);
    // The fourth point repeats the first, so the parcel collapses to the triangle that is half the
    // square.
    EXPECT_DOUBLE_EQ(AreaMath::PolygonArea({{{0, 0}, {100, 0}, {100, 100}, {0, 0}}}), 5000);
}

// Each row gives the same area in both targets. 43560 square feet is one acre, a square mile is
// 640 acres, 10000 square metres is one hectare, and a square kilometre is 100 hectares.
TEST(AreaMath, ConvertsTheAreaOfEachUnit) {
    struct Case {
        Unit LengthUnit;
        double Area, Hectares, Acres;
    };
    const Case cases[] = {
        {Unit::Feet, 43560, 0.40468564224, 1},
        {Unit::Miles, 1, 640 * 0.40468564224, 640},
        {Unit::Meters, 10000, 1, 2.471053814672},
        {Unit::Km, 1, 100, 247.1053814672},
        {Unit::NauticalMiles, 1, 847.547736315756 * 0.40468564224, 847.547736315756},
    };
    for (const Case& c : cases) {
        const AreaMath::AreaFigures figures = AreaMath::ConvertArea(c.Area, c.LengthUnit);
        EXPECT_NEAR(figures.Hectares, c.Hectares, 1e-9)
            << AreaMath::LengthUnitText(c.LengthUnit).toStdString();
        EXPECT_NEAR(figures.Acres, c.Acres, 1e-9) << AreaMath::LengthUnitText(c.LengthUnit).toStdString();
    }
    // The unit text begins with its own space so it can follow a figure directly.
    EXPECT_EQ(AreaMath::AreaUnitText(Unit::NauticalMiles), QStringLiteral(" square NM"));
}

// Rounding to two decimals happens before the grouping, so 999.999 carries over to "1,000.00". The
// minus sign stays in front of the grouped digits.
TEST(AreaMath, FiguresHaveTwoDecimalsAndThousandsSeparators) {
    EXPECT_EQ(AreaMath::FormatFigure(10000), QStringLiteral("10,000.00"));
    EXPECT_EQ(AreaMath::FormatFigure(1234567.891), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(AreaMath::FormatFigure(999.999), QStringLiteral("1,000.00"));
    EXPECT_EQ(AreaMath::FormatFigure(0.094), QStringLiteral("0.09"));
    EXPECT_EQ(AreaMath::FormatFigure(-1500), QStringLiteral("-1,500.00"));
}

TEST(AreaMath, ResultsLineUpTheHeadings) {
    // A scale of 1.0 makes each side's length equal its pixel length, 100 for the sides and 141.42
    // for the diagonal.
    const QString results =
        AreaMath::ResultsText({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}, 1.0, Unit::Feet);
    // "100.00" is 6 characters: 14 - 9 = 5 spaces before the tab.
    EXPECT_TRUE(results.startsWith(QStringLiteral("Results:\nSide AB: 100.00 feet     \tHeading: 90.00 °\n")))
        << results.toStdString();
    EXPECT_TRUE(
        results.contains(QStringLiteral("Diag AC: 141.42 feet     \tHeading: 135.00 °\n\nArea of ABCD:\n")));
    // 10000 square feet is 0.0929 hectares, shown as "0.09", and 10000 / 43560 is 0.2296 acres,
    // shown as "0.23".
    EXPECT_TRUE(results.endsWith(QStringLiteral("10,000.00 square feet\n0.09 hectares\n0.23 acres")));
}

} // namespace

// The ranges an axis shows and its title.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "charts/Chart.h"

using namespace charts;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Chart, AxisTitleWithAndWithoutUnit) {
    EXPECT_EQ(axisTitle({"Zeit", "min"}), "Zeit [min]");
    EXPECT_EQ(axisTitle({"Relative Feuchte", "%"}), "Relative Feuchte [%]");
    EXPECT_EQ(axisTitle({"Anzahl", ""}), "Anzahl");
}

TEST(Chart, HasDataOnlyWithAPoint) {
    Chart c;
    EXPECT_FALSE(c.hasData());
    c.series.push_back({"leer", {}});
    c.markedPoints.push_back({"Ende", {1, 2}});
    EXPECT_FALSE(c.hasData());
    c.series.push_back({"CO2", {{0, 400}}});
    EXPECT_TRUE(c.hasData());
}

// y ranges of one axis from series, marker lines and marked points on its side.
TEST(Chart, YRangeTakesEverythingDrawnOnItsSide) {
    Chart c;
    c.y2 = Axis{"Feuchte", "%", 0.0, 100.0};
    c.series.push_back({"CO2", {{0, 400}, {1, 900}, {2, kNaN}}});
    c.series.push_back({"phi", {{0, 30}, {1, 140}}, Side::Right});
    c.markerLines.push_back({"Auslegung", 1400});
    c.markerLines.push_back({"rechts", -50, Side::Right});
    c.markedPoints.push_back({"Start", {0, 350}});

    const Range left = yRange(c, Side::Left);
    EXPECT_DOUBLE_EQ(left.min, 350);
    EXPECT_DOUBLE_EQ(left.max, 1400);
    // Fixed ends win over the data.
    const Range right = yRange(c, Side::Right);
    EXPECT_DOUBLE_EQ(right.min, 0);
    EXPECT_DOUBLE_EQ(right.max, 100);
}

TEST(Chart, XRangeTakesSeriesMarkedPointsAndBands) {
    Chart c;
    c.series.push_back({"T", {{2, 20}, {10, 18}}});
    c.markedPoints.push_back({"Ende", {12, 18}});
    c.bands.push_back({"offen", -1, 5});
    const Range r = xRange(c);
    EXPECT_DOUBLE_EQ(r.min, -1);
    EXPECT_DOUBLE_EQ(r.max, 12);
}

// Degenerate ranges still get a height, and a fixed end stays where it is.
TEST(Chart, RangesThatWouldHaveNoHeight) {
    struct Case {
        const char* what;
        std::optional<double> fixedMin, fixedMax;
        std::vector<double> values;
        double min, max;
    };
    const Case cases[] = {
        {"no values", {}, {}, {}, 0, 1},
        {"only NaN and infinity", {}, {}, {kNaN, std::numeric_limits<double>::infinity()}, 0, 1},
        {"one value", {}, {}, {400}, 360, 440},
        {"one negative value", {}, {}, {-20}, -22, -18},
        {"one zero", {}, {}, {0, 0}, 0, 1},
        {"fixed min above the data", 0.0, {}, {-5, -1}, 0, 1},
        {"fixed max below the data", {}, 3.0, {5, 8}, 2.7, 3},
        {"fixed ends reversed", 100.0, 0.0, {50}, 0, 100},
        {"fixed ends equal", 10.0, 10.0, {}, 10, 11},
        {"fixed min, max from data", 0.0, {}, {400, 1200}, 0, 1200},
        {"fixed NaN end is no end", kNaN, {}, {5, 7}, 5, 7},
    };
    for (const Case& k : cases) {
        Chart c;
        c.y.min = k.fixedMin;
        c.y.max = k.fixedMax;
        Series s{"s", {}};
        for (double v : k.values) s.points.push_back({0, v});
        c.series.push_back(s);
        const Range r = yRange(c, Side::Left);
        EXPECT_NEAR(r.min, k.min, 1e-12) << k.what;
        EXPECT_NEAR(r.max, k.max, 1e-12) << k.what;
    }
}

// Without a right axis, a series meant for it is drawn against the left one.
TEST(Chart, RightSideWithoutSecondAxisUsesTheLeftOne) {
    Chart c;
    c.y.min = 0.0;
    c.series.push_back({"CO2", {{0, 20}, {1, 30}}});
    c.series.push_back({"phi", {{0, 40}, {1, 60}}, Side::Right});
    for (Side side : {Side::Left, Side::Right}) {
        const Range r = yRange(c, side);
        EXPECT_DOUBLE_EQ(r.min, 0);
        EXPECT_DOUBLE_EQ(r.max, 60);
    }
}

}  // namespace

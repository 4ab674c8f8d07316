// The course as the command line prints it.

#include <gtest/gtest.h>

#include "charts/Course.h"

using namespace charts;

namespace {

TEST(Course, TextIsAHeaderThenOneTabSeparatedLinePerPoint) {
    Course c;
    c.columns = {{"Zeit", "min", {0, 1, 2}},
                 {"CO2-Konzentration", "ppm", {450, 612.34567, -0.0001}},
                 {"Fall", "", {1, 2, 3}}};
    EXPECT_EQ(c.size(), 3u);
    EXPECT_EQ(courseText(c),
              "Zeit [min]\tCO2-Konzentration [ppm]\tFall\n"
              "0.000\t450.000\t1.000\n"
              "1.000\t612.346\t2.000\n"
              "2.000\t0.000\t3.000\n");
}

TEST(Course, WithoutPointsOnlyTheHeader) {
    Course c;
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(courseText(c), "\n");
    c.columns = {{"Zeit", "min", {}}, {"Temperatur", "°C", {}}};
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(courseText(c), "Zeit [min]\tTemperatur [°C]\n");
}

TEST(Course, ColumnsBecomeSeriesOverTheTimeAndAxes) {
    Course c;
    c.columns = {{"Zeit", "min", {0, 1, 2}}, {"Relative Feuchte", "%", {40, 45, 50}}};
    const Series s = seriesOf(c, 1, Side::Right);
    EXPECT_EQ(s.name, "Relative Feuchte");
    EXPECT_EQ(s.axis, Side::Right);
    ASSERT_EQ(s.points.size(), 3u);
    EXPECT_DOUBLE_EQ(s.points[2].x, 2);
    EXPECT_DOUBLE_EQ(s.points[2].y, 50);
    EXPECT_EQ(axisTitle(axisOf(c, 1, 1)), "Relative Feuchte [%]");
    EXPECT_EQ(axisOf(c, 1, 1).decimals, 1);
    // A column the course does not have is an empty series.
    EXPECT_TRUE(seriesOf(c, 5).points.empty());
}

}  // namespace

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

}  // namespace

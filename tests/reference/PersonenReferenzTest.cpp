// CO2 and moisture of a well-mixed room against the analytic solution of its
// balance and a fine numerical integration.

#include <gtest/gtest.h>

#include "Faelle.h"
#include "Pruefung.h"
#include "platform/testing/FakePlatform.h"

namespace {

using namespace referenz;

class PersonenReferenz : public ::testing::Test {
protected:
    platform::FakePlatform fake;
    void TearDown() override { EXPECT_TRUE(fake.boxes.empty()); }
};

TEST_F(PersonenReferenz, AirRateOfASchoolClass) { pruefe(luftrateSchulklasse()); }

TEST_F(PersonenReferenz, CO2CourseEndAndMean) { pruefe(co2Verlauf()); }

TEST_F(PersonenReferenz, SimuCO2AndHumidityAtTheEnd) { pruefe(simuVerlauf()); }

}  // namespace

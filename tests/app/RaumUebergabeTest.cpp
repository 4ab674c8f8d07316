// The room of the HygAusl page reaches the other pages: linked when the pages
// are created (FeuAusl, DrehKipp) or with each HygAusl calculation (Simu,
// AblAusl), and shown in their room fields.

#include <gtest/gtest.h>

#include <string>

#include "app/CKavero.h"
#include "platform/testing/FakePlatform.h"

namespace {

class RaumUebergabe : public ::testing::Test {
protected:
    platform::FakePlatform fake;
    CKavero kavero;

    static std::string shown(const Seite& seite, int id) { return seite.staticText(id).text(); }
};

TEST_F(RaumUebergabe, CreatingThePagesLinksFeuAuslAndDrehKippOnly) {
    kavero.SeitenErstellen(nullptr);
    EXPECT_EQ(kavero.FeuAusl.Daten.Raum, &kavero.HygAusl.Daten);
    EXPECT_EQ(kavero.DrehKipp.Daten.Raum, &kavero.HygAusl.Daten);
    EXPECT_EQ(kavero.Simu.Daten.Raum, nullptr);
    EXPECT_EQ(kavero.AblAusl.Daten.Raum, nullptr);
}

TEST_F(RaumUebergabe, CalculationWritesTheRoomIntoAllFourPages) {
    kavero.SeitenErstellen(nullptr);
    CTabRaum& hyg = kavero.HygAusl;
    hyg.userType(hygausl::IDC_RAUMNR, "2.17");
    hyg.userType(hygausl::IDC_RAUMBEZ, "Labor");
    hyg.userType(hygausl::IDC_UMSCHLFLAECHE, "quad");
    fake.clear();
    hyg.userClick(hygausl::IDC_BERECHNEN);

    EXPECT_EQ(kavero.Simu.Daten.Raum, &hyg.Daten);
    EXPECT_EQ(kavero.AblAusl.Daten.Raum, &hyg.Daten);
    EXPECT_EQ(shown(kavero.Simu, simu::IDC_RAUMNR), "2.17");
    EXPECT_EQ(shown(kavero.Simu, simu::IDC_RAUMBEZ), "Labor");
    EXPECT_EQ(shown(kavero.Simu, simu::IDC_VOLRAUMLUFT), "42.00");
    EXPECT_EQ(shown(kavero.FeuAusl, feuausl::IDC_RAUMNR), "2.17");
    EXPECT_EQ(shown(kavero.FeuAusl, feuausl::IDC_RAUMBEZ), "Labor");
    EXPECT_EQ(shown(kavero.FeuAusl, feuausl::IDC_RAUMVOLUMEN), "42.00");
    EXPECT_EQ(shown(kavero.FeuAusl, feuausl::IDC_RAUMFLAECHE), "17.50");
    EXPECT_EQ(shown(kavero.DrehKipp, drehkipp::IDC_RAUMNR), "2.17");
    EXPECT_EQ(shown(kavero.DrehKipp, drehkipp::IDC_RAUMBEZ), "Labor");
    EXPECT_EQ(shown(kavero.DrehKipp, drehkipp::IDC_UMSCHLFLAECHE), "85.20");
    EXPECT_EQ(shown(kavero.DrehKipp, drehkipp::IDC_VOLRAUMLUFT), "42.00");
    EXPECT_EQ(shown(kavero.AblAusl, ablausl::IDC_RAUMNR), "2.17");
    EXPECT_EQ(shown(kavero.AblAusl, ablausl::IDC_RAUMBEZ), "Labor");
    EXPECT_EQ(shown(kavero.AblAusl, ablausl::IDC_VOLRAUMLUFT), "42.00");
    EXPECT_EQ(shown(kavero.AblAusl, ablausl::IDC_FBFLAECHE), "17.50");
    // The other pages are not recalculated: their results stay empty and no
    // page asks for the HygAusl calculation.
    EXPECT_EQ(shown(kavero.Simu, simu::IDC_CO2END), "");
    EXPECT_EQ(shown(kavero.FeuAusl, feuausl::IDC_VOLFL), "");
    EXPECT_EQ(shown(kavero.DrehKipp, drehkipp::IDC_VOLFE), "");
    EXPECT_EQ(shown(kavero.AblAusl, ablausl::IDC_VOLAUSL), "");
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(RaumUebergabe, BadInputHandsNothingOver) {
    kavero.SeitenErstellen(nullptr);
    kavero.HygAusl.userType(hygausl::IDC_FBFLAECHE, "x");
    kavero.HygAusl.userClick(hygausl::IDC_BERECHNEN);
    EXPECT_EQ(kavero.Simu.Daten.Raum, nullptr);
    EXPECT_EQ(shown(kavero.Simu, simu::IDC_RAUMNR), "");
    EXPECT_EQ(shown(kavero.FeuAusl, feuausl::IDC_RAUMNR), "");
}

// A page linked from the start shows the room it is linked to; without the
// link it shows nothing, while the pages linked by the calculation show it.
TEST_F(RaumUebergabe, PageWithoutItsStartLinkShowsNoRoom) {
    kavero.SeitenErstellen(nullptr);
    kavero.FeuAusl.Daten.Raum = nullptr;
    kavero.HygAusl.userClick(hygausl::IDC_BERECHNEN);
    EXPECT_EQ(shown(kavero.FeuAusl, feuausl::IDC_RAUMNR), "");
    EXPECT_EQ(shown(kavero.DrehKipp, drehkipp::IDC_RAUMNR), "01-12");
    EXPECT_EQ(shown(kavero.Simu, simu::IDC_RAUMNR), "01-12");
}

}  // namespace

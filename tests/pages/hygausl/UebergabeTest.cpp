// The HygAusl page hands its room on after each calculation that read the form.

#include <gtest/gtest.h>

#include <vector>

#include "pages/hygausl/CTabRaum.h"
#include "support/SeitenTest.h"

namespace {

using namespace hygausl;

class HygAuslUebergabe : public SeitenTest<CTabRaum> {
protected:
    std::vector<const RaumDaten*> uebergeben;

    void SetUp() override {
        page.RaumBerechnet = [this](const RaumDaten& raum) { uebergeben.push_back(&raum); };
        starte();
    }
};

TEST_F(HygAuslUebergabe, InitialisationHandsNothingOver) { EXPECT_TRUE(uebergeben.empty()); }

TEST_F(HygAuslUebergabe, EachCalculationHandsTheCalculatedRoomOver) {
    page.userType(IDC_RAUMNR, "2.17");
    page.userClick(IDC_BERECHNEN);
    ASSERT_EQ(uebergeben.size(), 1u);
    EXPECT_EQ(uebergeben[0], &page.Daten);
    EXPECT_EQ(uebergeben[0]->RaumNr, "2.17");
    page.userClick(IDC_N_KOPIEREN);
    EXPECT_EQ(uebergeben.size(), 2u);
}

TEST_F(HygAuslUebergabe, BadInputHandsNothingOver) {
    page.userType(IDC_FBFLAECHE, "x");
    page.userClick(IDC_BERECHNEN);
    EXPECT_TRUE(uebergeben.empty());
}

}  // namespace

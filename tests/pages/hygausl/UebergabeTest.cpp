// The HygAusl page links the other pages to its room and writes the room
// into their display fields.

#include <gtest/gtest.h>

#include <string>

#include "pages/hygausl/CTabRaum.h"
#include "platform/testing/FakePlatform.h"

namespace {

using R = CTabRaum;

// Stands in for another page: the statics the hand-over writes, and a room link.
class TestSeite : public Seite {
public:
    TestSeite() : Seite(vorlage()) {}

    const RaumDaten* raum = nullptr;
    void SetRaum(const RaumDaten* r) override { raum = r; }
    const RaumDaten* GetRaum() const override { return raum; }

    std::string shown(int id) const { return staticText(id).text(); }

    bool ReadInputs() override { return true; }
    void Berechnen() override { ++berechnet; }
    void UpdateDisplay() override {}
    void Serialize(std::string&, int) override {}
    std::size_t Parse(const std::string&, std::size_t pos) override { return pos; }
    int AllesKopierenButton() const override { return 0; }
    int ZonenButton() const override { return 0; }
    int berechnet = 0;

private:
    static platform::DialogTemplate vorlage() {
        platform::DialogTemplate t;
        t.id = 999;
        platform::Group g;
        for (int id : {1014, 1015, 1019, 1029, 1030, 1042, 1043, 1055, 1056, 1057, 1058, 1149})
            g.rows.push_back(platform::row("", platform::resultDef(id)));
        t.groups.push_back(g);
        return t;
    }
};

class HygAuslUebergabe : public ::testing::Test {
protected:
    platform::FakePlatform fake;
    CTabRaum page;
    TestSeite simu, feu, dreh, abl;

    void SetUp() override {
        page.SeiteSimu = &simu;
        page.SeiteFeuAusl = &feu;
        page.SeiteDrehKipp = &dreh;
        page.SeiteAblAusl = &abl;
    }
};

TEST_F(HygAuslUebergabe, InitialisationLinksFeuAuslAndDrehKippOnly) {
    page.initDialog();
    EXPECT_EQ(feu.raum, &page.Daten);
    EXPECT_EQ(dreh.raum, &page.Daten);
    EXPECT_EQ(simu.raum, nullptr);
    EXPECT_EQ(abl.raum, nullptr);
}

TEST_F(HygAuslUebergabe, CalculationWritesTheRoomIntoAllFourPages) {
    page.initDialog();
    page.userType(R::IDC_RAUMNR, "2.17");
    page.userType(R::IDC_RAUMBEZ, "Labor");
    page.userType(R::IDC_UMSCHLFLAECHE, "quad");
    page.userClick(R::IDC_BERECHNEN);

    EXPECT_EQ(simu.raum, &page.Daten);
    EXPECT_EQ(abl.raum, &page.Daten);
    EXPECT_EQ(simu.shown(1029), "2.17");
    EXPECT_EQ(simu.shown(1030), "Labor");
    EXPECT_EQ(simu.shown(1019), "42.00");
    EXPECT_EQ(feu.shown(1055), "2.17");
    EXPECT_EQ(feu.shown(1056), "Labor");
    EXPECT_EQ(feu.shown(1057), "42.00");
    EXPECT_EQ(feu.shown(1058), "17.50");
    EXPECT_EQ(dreh.shown(1042), "2.17");
    EXPECT_EQ(dreh.shown(1043), "Labor");
    EXPECT_EQ(dreh.shown(1014), "85.20");
    EXPECT_EQ(dreh.shown(1019), "42.00");
    EXPECT_EQ(abl.shown(1042), "2.17");
    EXPECT_EQ(abl.shown(1043), "Labor");
    EXPECT_EQ(abl.shown(1015), "42.00");
    EXPECT_EQ(abl.shown(1149), "17.50");
    // The other pages are not recalculated.
    EXPECT_EQ(simu.berechnet + feu.berechnet + dreh.berechnet + abl.berechnet, 0);
}

TEST_F(HygAuslUebergabe, BadInputHandsNothingOver) {
    page.initDialog();
    page.userType(R::IDC_FBFLAECHE, "x");
    page.userClick(R::IDC_BERECHNEN);
    EXPECT_EQ(simu.raum, nullptr);
    EXPECT_EQ(simu.shown(1029), "");
    EXPECT_EQ(feu.shown(1055), "");
}

TEST_F(HygAuslUebergabe, PagesWithoutLinkAreSkipped) {
    page.SeiteFeuAusl = nullptr;
    page.SeiteAblAusl = nullptr;
    page.initDialog();
    page.SeiteFeuAusl = &feu;  // linked only after the initialisation: no room
    page.userClick(R::IDC_BERECHNEN);
    EXPECT_EQ(feu.shown(1055), "");
    EXPECT_EQ(dreh.shown(1042), "01-12");
    EXPECT_EQ(simu.shown(1029), "01-12");
}

}  // namespace

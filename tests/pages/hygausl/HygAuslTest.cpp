// The HygAusl page driven as a user works it: type, choose, click, then read
// the statics, colours, message boxes and the clipboard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/hygausl/CTabRaum.h"
#include "platform/testing/FakePlatform.h"
#include "support/Felder.h"
#include "support/SeitenTest.h"

namespace {

using platform::kBlue;
using platform::kRed;

class HygAusl : public SeitenTest<CTabRaum> {
protected:
    void SetUp() override { starte(); }
    void berechnen() { page.userClick(hygausl::IDC_BERECHNEN); }
    // The full copy line, 1-based fields as they are numbered.
    std::vector<std::string> kopierZeile() {
        page.userClick(hygausl::IDC_ALLES_KOPIEREN);
        auto f = felder(fake.clipboard.value_or(""));
        f.insert(f.begin(), "");
        return f;
    }
};

TEST_F(HygAusl, FormShowsTheDefaultRoomAndNoResults) {
    EXPECT_EQ(page.edit(hygausl::IDC_RAUMNR).text(), "01-12");
    EXPECT_EQ(page.edit(hygausl::IDC_RAUMBEZ).text(), "Sekreteriat");
    EXPECT_EQ(page.edit(hygausl::IDC_UMSCHLFLAECHE).text(), "86.00");
    EXPECT_EQ(page.edit(hygausl::IDC_FBFLAECHE).text(), "17.50");
    EXPECT_EQ(page.edit(hygausl::IDC_HOEHE).text(), "3.00");
    EXPECT_EQ(page.edit(hygausl::IDC_MOEBLIERUNG).text(), "20.0");
    EXPECT_EQ(page.edit(hygausl::IDC_ANZPERS).text(), "2.0");
    EXPECT_EQ(page.edit(hygausl::IDC_BELEGZEIT).text(), "1440");
    EXPECT_EQ(page.combo(hygausl::IDC_BELEGFLAECHE).text(), "9.0 Büro");
    EXPECT_EQ(page.combo(hygausl::IDC_BELEGFLAECHE).curSel(), -1);
    EXPECT_EQ(page.combo(hygausl::IDC_ALTER).text(), ">= 15");
    EXPECT_EQ(page.combo(hygausl::IDC_AKTIVITAET).text(), "Leicht");
    EXPECT_EQ(page.combo(hygausl::IDC_CO2ZU).text(), "450 normale Außenluft");
    EXPECT_EQ(page.combo(hygausl::IDC_CO2AUSLEG).text(), "1400 vereinbart");
    EXPECT_EQ(page.combo(hygausl::IDC_CO2ANF).text(), "450 durchlüftet");
    EXPECT_FALSE(page.checkBox(hygausl::IDC_ERRECHNET).checked());
    EXPECT_TRUE(page.control(hygausl::IDC_PERSLUFTRATEGEW).enabled());
    EXPECT_EQ(page.combo(hygausl::IDC_PERSLUFTRATEGEW).text(), "39.4 gewählt");
    EXPECT_EQ(page.combo(hygausl::IDC_EMISSKLASSE).text(), "Schadstoffarm");
    EXPECT_EQ(page.combo(hygausl::IDC_GEBLUFTRATE).text(), "Keine");
    EXPECT_EQ(page.combo(hygausl::IDC_RAUCHEN).text(), "Keine");
    EXPECT_EQ(page.combo(hygausl::IDC_ADDITION).text(), "lin Linear");
    for (int id : {hygausl::IDC_PERSLUFTRATEERR, hygausl::IDC_PROZUNZUF, hygausl::IDC_VOLRAUM,
                   hygausl::IDC_VOLRAUMLUFT, hygausl::IDC_PERSGESAMT, hygausl::IDC_VOLPERS, hygausl::IDC_VOLGEB,
                   hygausl::IDC_VOLGESAMT, hygausl::IDC_LW, hygausl::IDC_VOLMIN, hygausl::IDC_CO2KONZ})
        EXPECT_EQ(text(id), "") << id;
}

TEST_F(HygAusl, DefaultsCalculate) {
    berechnen();
    EXPECT_EQ(text(hygausl::IDC_VOLRAUMLUFT), "42.00");
    EXPECT_EQ(text(hygausl::IDC_PERSGESAMT), "3.9");
    EXPECT_EQ(text(hygausl::IDC_PERSLUFTRATEERR), "45.6");
    EXPECT_EQ(text(hygausl::IDC_PROZUNZUF), "14.2");
    EXPECT_EQ(text(hygausl::IDC_VOLRAUM), "52.50");
    EXPECT_EQ(text(hygausl::IDC_VOLPERS), "155.4");
    EXPECT_EQ(text(hygausl::IDC_VOLGEB), "0.0");
    EXPECT_EQ(text(hygausl::IDC_VOLGESAMT), "155.4");
    EXPECT_EQ(text(hygausl::IDC_LW), "3.70");
    EXPECT_EQ(text(hygausl::IDC_VOLMIN), "56.8");
    EXPECT_EQ(text(hygausl::IDC_CO2KONZ), "1549/1537");
    EXPECT_EQ(page.combo(hygausl::IDC_PERSLUFTRATEGEW).text(), "39.4 gewählt");
    EXPECT_EQ(page.textColor(hygausl::IDC_VOLGESAMT), kBlue);
    EXPECT_EQ(page.textColor(hygausl::IDC_LW), kBlue);
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(HygAusl, RateFromTheCO2BalanceMeetsTheDesignConcentration) {
    page.userClick(hygausl::IDC_ERRECHNET);
    EXPECT_FALSE(page.control(hygausl::IDC_PERSLUFTRATEGEW).enabled());
    berechnen();
    EXPECT_EQ(text(hygausl::IDC_VOLPERS), "179.8");
    EXPECT_EQ(text(hygausl::IDC_VOLGESAMT), "179.8");
    EXPECT_EQ(page.combo(hygausl::IDC_PERSLUFTRATEGEW).text(), "45.6");
    EXPECT_EQ(text(hygausl::IDC_PROZUNZUF), "12.5");
    EXPECT_EQ(text(hygausl::IDC_CO2KONZ), "1400/1391");

    // Cleared again, the rate shown in the field is the chosen one.
    page.userClick(hygausl::IDC_ERRECHNET);
    EXPECT_TRUE(page.control(hygausl::IDC_PERSLUFTRATEGEW).enabled());
    page.userClick(hygausl::IDC_ZUR_ZONE);
    auto spalten = felder(fake.clipboard.value_or(""));
    EXPECT_EQ(spalten[4], "179.867");  // 45.6 per person
    EXPECT_EQ(spalten[6], "x");
    EXPECT_EQ(spalten[7], "");
}

TEST_F(HygAusl, AdditionOfPersonAndBuildingFlow) {
    struct Fall {
        int addition;
        const char* gesamt;
    };
    page.userSelect(hygausl::IDC_GEBLUFTRATE, 2);  // "2.52 Kat II"
    for (Fall f : {Fall{0, "199.5"}, Fall{2, "155.4"}, Fall{1, "158.6"}}) {
        page.userSelect(hygausl::IDC_ADDITION, f.addition);
        berechnen();
        EXPECT_EQ(text(hygausl::IDC_VOLGEB), "44.1");
        EXPECT_EQ(text(hygausl::IDC_VOLGESAMT), f.gesamt) << f.addition;
    }
}

TEST_F(HygAusl, LogAdditionWorksOnTheLargerFlowsDecade) {
    struct Fall {
        const char* personen;  // m³/h for one person
        const char* gebaeude;  // m³/(h m²) on 1 m²
        const char* gesamt;
    };
    page.userType(hygausl::IDC_FBFLAECHE, "1");
    page.userType(hygausl::IDC_ANZPERS, "1");
    page.userSelect(hygausl::IDC_BELEGFLAECHE, 0);  // "Keine"
    page.userSelect(hygausl::IDC_ADDITION, 1);
    for (Fall f : {Fall{"9", "0.08", "9.0"}, Fall{"1000", "900", "1253.9"}, Fall{"0.08", "9", "9.0"},
                   Fall{"1000", "0", "1000.0"}, Fall{"0", "900", "900.0"}}) {
        page.userType(hygausl::IDC_PERSLUFTRATEGEW, f.personen);
        page.userType(hygausl::IDC_GEBLUFTRATE, f.gebaeude);
        berechnen();
        EXPECT_EQ(text(hygausl::IDC_VOLGESAMT), f.gesamt) << f.personen << " + " << f.gebaeude;
    }
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(HygAusl, QuadGivesTheSurfaceOfABoxWithSquareFloor) {
    page.userType(hygausl::IDC_UMSCHLFLAECHE, "quad");
    berechnen();
    EXPECT_TRUE(fake.boxes.empty());
    page.UpdateDisplay();
    EXPECT_EQ(page.edit(hygausl::IDC_UMSCHLFLAECHE).text(), "85.20");

    for (const char* text : {"Quad", " quad"}) {
        fake.clear();
        page.userType(hygausl::IDC_UMSCHLFLAECHE, text);
        berechnen();
        EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Ungültige Zahleneingabe in Umschließungsfläche"})
            << text;
    }
}

TEST(HygAuslEingabe, FieldWithoutNumberNamesTheFieldAndCalculatesNothing) {
    struct Fall {
        int id;
        const char* text;
        const char* name;
    };
    const Fall faelle[] = {
        {hygausl::IDC_UMSCHLFLAECHE, "x", "Umschließungsfläche"},
        {hygausl::IDC_FBFLAECHE, "", "Fußbodenfläche"},
        {hygausl::IDC_HOEHE, "m 2,5", "Raumhöhe"},
        {hygausl::IDC_MOEBLIERUNG, "x", "Möblierung"},
        {hygausl::IDC_ANZPERS, "x", "Anzahl der Personen"},
        {hygausl::IDC_BELEGFLAECHE, "x", "Belegungsfläche"},
        {hygausl::IDC_CO2ZU, "x", "CO2-Außenluft"},
        {hygausl::IDC_CO2AUSLEG, "x", "CO2-Raumluft"},
        {hygausl::IDC_CO2ANF, "x", "CO2-Anfang"},
        {hygausl::IDC_BELEGZEIT, "x", "Belegungszeit"},
        {hygausl::IDC_PERSLUFTRATEGEW, "x", "Personenluftrate gewählt"},
        {hygausl::IDC_GEBLUFTRATE, "x", "Gebäudeluftrate"},
        {hygausl::IDC_RAUCHEN, "x", "Raucherlaubnis"},
    };
    for (const Fall& f : faelle) {
        platform::FakePlatform fresh;
        CTabRaum p;
        p.initDialog();
        p.userType(f.id, f.text);
        p.userClick(hygausl::IDC_BERECHNEN);
        ASSERT_EQ(fresh.boxes.size(), 1u) << f.name;
        EXPECT_EQ(fresh.boxes[0].text, std::string("Ungültige Zahleneingabe in ") + f.name);
        EXPECT_EQ(fresh.boxes[0].caption, "Fehler");
        EXPECT_EQ(fresh.boxes[0].icon, platform::Icon::Error);
        EXPECT_EQ(p.staticText(hygausl::IDC_VOLGESAMT).text(), "") << f.name;
    }
}

TEST_F(HygAusl, CopyAfterABadInputCopiesWhatTheReadLeft) {
    page.userType(hygausl::IDC_FBFLAECHE, "20");
    page.userType(hygausl::IDC_HOEHE, "x");
    page.userType(hygausl::IDC_MOEBLIERUNG, "50");
    auto f = kopierZeile();
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Ungültige Zahleneingabe in Raumhöhe"});
    EXPECT_EQ(f[4], "20.000");  // read before the failure
    EXPECT_EQ(f[5], "0.000");   // the failed field
    EXPECT_EQ(f[6], "20.000");  // not reached
    EXPECT_EQ(f[27], "");       // no result yet: no room-air volume
}

TEST_F(HygAusl, CommaIsAPointExceptInTheStartConcentration) {
    page.userType(hygausl::IDC_HOEHE, "1,5");
    page.userType(hygausl::IDC_CO2ANF, "450,5");
    berechnen();
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(text(hygausl::IDC_VOLRAUM), "26.25");
    EXPECT_EQ(page.Daten.CO2Anf, 450.0);
    EXPECT_EQ(page.Daten.CO2AnfText, "450,5");
}

TEST_F(HygAusl, LimitsApplySilently) {
    struct Fall {
        const char* moebl;
        const char* zeit;
        const char* moeblAngezeigt;  // at the next refresh
        const char* zeitAngezeigt;
    };
    for (Fall f :
         {Fall{"-3", "2000", "0.0", "1440"}, Fall{"35,5", "-5", "35.5", "0"}, Fall{"-0", "-0", "0.0", "0"}}) {
        page.userType(hygausl::IDC_MOEBLIERUNG, f.moebl);
        page.userType(hygausl::IDC_BELEGZEIT, f.zeit);
        berechnen();
        page.UpdateDisplay();
        EXPECT_EQ(page.edit(hygausl::IDC_MOEBLIERUNG).text(), f.moeblAngezeigt) << f.moebl;
        EXPECT_EQ(page.edit(hygausl::IDC_BELEGZEIT).text(), f.zeitAngezeigt) << f.zeit;
    }
    EXPECT_TRUE(fake.boxes.empty());
}

// A room without air has no flows and no balance: the page says why and keeps
// nothing of the room before on screen, in the copy line or the zone row.
TEST_F(HygAusl, RoomWithoutAirSaysWhyAndShowsNoFlows) {
    struct Fall {
        const char* name;
        int id;
        const char* wert;
        const char* meldung;
    };
    for (const Fall& f :
         {Fall{"fully furnished", hygausl::IDC_MOEBLIERUNG, "120", "Kein Raumluftvolumen berechnet"},
          Fall{"no floor", hygausl::IDC_FBFLAECHE, "0", "Keine Fußbodenfläche in HygAusl berechnet"},
          Fall{"no height", hygausl::IDC_HOEHE, "0", "Kein Raumluftvolumen berechnet"}}) {
        SCOPED_TRACE(f.name);
        page.userType(hygausl::IDC_FBFLAECHE, "17.5");
        page.userType(hygausl::IDC_HOEHE, "3");
        page.userType(hygausl::IDC_MOEBLIERUNG, "20");
        page.userType(hygausl::IDC_ANZPERS, "2000");
        berechnen();
        ASSERT_EQ(text(hygausl::IDC_CO2KONZ).empty(), false);
        fake.clear();
        page.userType(f.id, f.wert);
        berechnen();
        EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(text(hygausl::IDC_VOLRAUMLUFT), "0.00");
        EXPECT_NE(text(hygausl::IDC_PERSGESAMT), "");
        for (int id : {hygausl::IDC_PERSLUFTRATEERR, hygausl::IDC_PROZUNZUF, hygausl::IDC_VOLPERS,
                       hygausl::IDC_VOLGEB, hygausl::IDC_VOLGESAMT, hygausl::IDC_LW, hygausl::IDC_CO2KONZ})
            EXPECT_EQ(text(id), "") << id;
        const auto z = kopierZeile();
        ASSERT_EQ(z.size(), 32u);
        for (std::size_t i : {15u, 17u, 24u, 25u, 27u, 28u, 30u, 31u}) EXPECT_EQ(z[i], "") << i;
        page.userClick(hygausl::IDC_ZUR_ZONE);
        EXPECT_EQ(felder(*fake.clipboard)[4], "");
    }
}

TEST_F(HygAusl, RoomWithoutPersonsStaysAtTheStartConcentration) {
    page.userType(hygausl::IDC_ANZPERS, "0");
    page.userSelect(hygausl::IDC_BELEGFLAECHE, 0);
    berechnen();
    EXPECT_EQ(text(hygausl::IDC_PERSGESAMT), "0.0");
    EXPECT_EQ(text(hygausl::IDC_VOLPERS), "0.0");
    EXPECT_EQ(text(hygausl::IDC_PROZUNZUF), "");  // nobody to be dissatisfied
    EXPECT_EQ(kopierZeile()[17], "");
    EXPECT_EQ(text(hygausl::IDC_CO2KONZ), "450/450");
    EXPECT_TRUE(fake.boxes.empty());
}

// As a project file may hold them: the calculation corrects the age itself.
// (Chosen by the user, the age is changed at once; see AbgabeHinweisTest.)
TEST_F(HygAusl, AgeThatDoesNotFitTheActivity) {
    struct Fall {
        int aktivitaet, alter;
        const char* meldung;
        int alterDanach;
        const char* rateErrechnet;  // follows the emission per person
    };
    const Fall faelle[] = {
        {4, 1, "Alter für EN 16798-1 korrigiert. Nur Erwachsene zulässig!", 5, "21.1"},       // 20 l/h
        {6, 3, "Alter für VDI 6040-2 korrigiert. Nur Jahrgangsstufen zulässig!", 7, "19.9"},  // 18.9 l/h
        {1, 6, "Bei Jahrgangsstufe für Aktivität Raumart wählen", 6, "0.0"},                  // 0 l/h
    };
    for (const Fall& f : faelle) {
        fake.clear();
        page.combo(hygausl::IDC_AKTIVITAET).setCurSel(f.aktivitaet);
        page.combo(hygausl::IDC_ALTER).setCurSel(f.alter);
        berechnen();
        ASSERT_EQ(fake.boxes.size(), 1u) << f.meldung;
        EXPECT_EQ(fake.boxes[0].text, f.meldung);
        EXPECT_EQ(fake.boxes[0].caption, "Hinweis");
        EXPECT_EQ(fake.boxes[0].icon, platform::Icon::Information);
        EXPECT_EQ(page.combo(hygausl::IDC_ALTER).curSel(), f.alterDanach);
        EXPECT_EQ(text(hygausl::IDC_PERSLUFTRATEERR), f.rateErrechnet);
    }
}

// The occupant functions say why they gave 0; the page shows it, the school
// grade first, then the iteration, and still shows its results.
TEST_F(HygAusl, OccupantHintsBecomeMessages110And103) {
    // 20 l/h of CO2 in 42 m³ for 60 min with a design value below the supply
    // concentration: the iteration cannot converge.
    page.userSelect(hygausl::IDC_BELEGFLAECHE, 0);
    page.userType(hygausl::IDC_AKTIVITAET, "10");
    page.userType(hygausl::IDC_CO2ZU, "450");
    page.userType(hygausl::IDC_CO2AUSLEG, "400");
    page.userType(hygausl::IDC_CO2ANF, "450");
    page.userType(hygausl::IDC_BELEGZEIT, "60");
    berechnen();
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Zuviele Schritte bzw. keine Konvergenz");
    EXPECT_EQ(fake.boxes[0].caption, "Fehler");
    EXPECT_EQ(fake.boxes[0].icon, platform::Icon::Error);
    EXPECT_EQ(fake.boxes[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(text(hygausl::IDC_PERSLUFTRATEERR), "0.0");

    // A school grade with an activity that is no room kind: no emission, and
    // with it no CO2 to remove, which converges; then the building rate.
    fake.clear();
    page.userSelect(hygausl::IDC_AKTIVITAET, 1);
    page.userSelect(hygausl::IDC_ALTER, 6);
    berechnen();
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Bei Jahrgangsstufe für Aktivität Raumart wählen");
    EXPECT_EQ(fake.boxes[0].caption, "Hinweis");
    EXPECT_EQ(fake.boxes[0].icon, platform::Icon::Information);
    EXPECT_EQ(fake.boxes[0].buttons, platform::Buttons::Ok);
}

TEST_F(HygAusl, DesignCategorySwitchesActivityAndAgeWithoutMessage) {
    struct Fall {
        int zuluft, ausleg;
        double konzentration;
        int aktivitaet;
        const char* rateErrechnet;
    };
    const Fall faelle[] = {
        {0, 8, 1000, 5, "24.7"},  // "Kat II SZ": 450 + 550, 13.6 l/h
        {1, 4, 1150, 4, "36.4"},  // "Kat I NWG u. WZ": 600 + 550, 20 l/h
    };
    for (const Fall& f : faelle) {
        page.userSelect(hygausl::IDC_ALTER, 2);
        page.userSelect(hygausl::IDC_AKTIVITAET, 0);
        page.userSelect(hygausl::IDC_CO2ZU, f.zuluft);
        page.userSelect(hygausl::IDC_CO2AUSLEG, f.ausleg);
        berechnen();
        EXPECT_TRUE(fake.boxes.empty());
        EXPECT_EQ(page.Daten.CO2Ausleg, f.konzentration);
        EXPECT_EQ(page.combo(hygausl::IDC_AKTIVITAET).curSel(), f.aktivitaet);
        EXPECT_EQ(page.combo(hygausl::IDC_ALTER).curSel(), 5);
        EXPECT_EQ(text(hygausl::IDC_PERSLUFTRATEERR), f.rateErrechnet);
    }
}

TEST_F(HygAusl, SmokingRateNeedsAChosenCategory) {
    page.userSelect(hygausl::IDC_GEBLUFTRATE, 1);  // "3.60 Kat I"
    page.userSelect(hygausl::IDC_RAUCHEN, 4);
    EXPECT_EQ(page.combo(hygausl::IDC_RAUCHEN).text(), "0.00 Restaurant");
    berechnen();
    EXPECT_EQ(text(hygausl::IDC_VOLGEB), "63.0");

    page.userType(hygausl::IDC_GEBLUFTRATE, "2");
    for (int raumart = 1; raumart <= 4; ++raumart) {
        page.userSelect(hygausl::IDC_RAUCHEN, raumart);
        berechnen();
        EXPECT_EQ(text(hygausl::IDC_VOLGEB), "35.0") << raumart;
    }
}

TEST_F(HygAusl, NoAdditionChosenGivesNoTotalAndShowsRed) {
    page.userType(hygausl::IDC_ADDITION, "quer");
    berechnen();
    EXPECT_EQ(text(hygausl::IDC_VOLGESAMT), "0.0");
    EXPECT_EQ(text(hygausl::IDC_LW), "0.00");
    EXPECT_EQ(page.textColor(hygausl::IDC_VOLGESAMT), kRed);
    EXPECT_EQ(page.textColor(hygausl::IDC_LW), kRed);
    auto f = kopierZeile();
    EXPECT_EQ(f.size(), 1u + 31u);
    EXPECT_EQ(f[25], "0.000");  // VolGeb
    EXPECT_EQ(f[26], "");       // the addition, named by none
    EXPECT_EQ(f[27], "0.000");  // the total
}

// Whatever a file holds as the addition, the line keeps all its fields, so
// that no column of a pasted line shifts.
TEST(HygAuslZeile, AdditionOutsideTheListKeepsItsEmptyField) {
    for (int art : {-1, 0, 2, 3, 7}) {
        RaumDaten r;
        r.VolRaumluft = 42;
        r.AdditionArt = art;
        const auto f = felder(r.Kopierzeile({}));
        ASSERT_EQ(f.size(), 31u) << art;
        EXPECT_EQ(f[25], art == 0 ? "lin" : art == 2 ? "max" : "") << art;
        EXPECT_EQ(f[26], "0.000") << art;
    }
}

TEST_F(HygAusl, EmissionClassRebuildsTheRateLists) {
    struct Fall {
        int klasse;
        std::vector<std::string> eintraege;
    };
    const Fall faelle[] = {
        {0, {"Keine", "1.80 Kat I", "1.26 Kat II", "0.72 Kat III", "0.54 Kat IV"}},
        {2, {"Keine", "7.20 Kat I", "5.04 Kat II", "2.88 Kat III", "2.16 Kat IV"}},
        {1, {"Keine", "3.60 Kat I", "2.52 Kat II", "1.44 Kat III", "1.08 Kat IV"}},
    };
    for (const Fall& f : faelle) {
        page.userSelect(hygausl::IDC_GEBLUFTRATE, 2);
        page.userSelect(hygausl::IDC_RAUCHEN, 1);
        page.userSelect(hygausl::IDC_EMISSKLASSE, f.klasse);
        EXPECT_EQ(page.combo(hygausl::IDC_GEBLUFTRATE).entries(), f.eintraege);
        EXPECT_EQ(page.combo(hygausl::IDC_GEBLUFTRATE).text(), "Keine");
        EXPECT_EQ(page.combo(hygausl::IDC_RAUCHEN).text(), "Keine");
    }
}

TEST_F(HygAusl, CategoryRebuildsTheSmokingList) {
    struct Fall {
        int kategorie;
        std::vector<std::string> eintraege;
    };
    const Fall faelle[] = {
        {1, {"Keine", "2.52 Einzelbüro", "2.52 Großraumbüro", "18.00 Konferenzraum", "0.00 Restaurant"}},
        {2, {"Keine", "1.80 Einzelbüro", "1.80 Großraumbüro", "12.96 Konferenzraum", "18.00 Restaurant"}},
        {3, {"Keine", "1.08 Einzelbüro", "1.08 Großraumbüro", "7.20 Konferenzraum", "10.08 Restaurant"}},
        {4, {"Keine"}},
    };
    for (const Fall& f : faelle) {
        page.userSelect(hygausl::IDC_GEBLUFTRATE, f.kategorie);
        EXPECT_EQ(page.combo(hygausl::IDC_RAUCHEN).entries(), f.eintraege);
        EXPECT_EQ(page.combo(hygausl::IDC_RAUCHEN).curSel(), 0);
    }
}

TEST_F(HygAusl, TotalBelowTheMinimumIsRedAndTheOtherResultsBlue) {
    page.userType(hygausl::IDC_PERSLUFTRATEGEW, "10");
    berechnen();
    EXPECT_EQ(text(hygausl::IDC_VOLGESAMT), "39.4");
    EXPECT_EQ(page.textColor(hygausl::IDC_VOLGESAMT), kRed);
    EXPECT_EQ(page.textColor(hygausl::IDC_LW), kRed);

    page.userType(hygausl::IDC_PERSLUFTRATEGEW, "14.4");  // exactly 4 l/s per person
    berechnen();
    EXPECT_EQ(page.textColor(hygausl::IDC_VOLGESAMT), kBlue);
    EXPECT_EQ(page.textColor(hygausl::IDC_LW), kBlue);

    for (int id : {hygausl::IDC_PERSLUFTRATEERR, hygausl::IDC_PROZUNZUF, hygausl::IDC_VOLRAUM,
                   hygausl::IDC_VOLRAUMLUFT, hygausl::IDC_PERSGESAMT, hygausl::IDC_VOLPERS, hygausl::IDC_VOLGEB,
                   hygausl::IDC_VOLMIN, hygausl::IDC_CO2KONZ})
        EXPECT_EQ(page.textColor(id), kBlue) << id;
    EXPECT_EQ(page.textColor(hygausl::IDC_FBFLAECHE), std::nullopt);
    EXPECT_TRUE(page.staticText(hygausl::IDC_VOLGESAMT).bold());
}

TEST_F(HygAusl, ButtonsPutTheirTextsOnTheClipboard) {
    page.userClick(hygausl::IDC_N_KOPIEREN);
    EXPECT_EQ(fake.clipboard, "3.70");

    page.userClick(hygausl::IDC_ZUR_ZONE);
    EXPECT_EQ(fake.clipboard, "01-12\tSekreteriat\t42.000\t17.500\t155.411\t\tx\t\t\t\t\t\t\t\t\t");

    page.userClick(hygausl::IDC_ALLES_KOPIEREN);
    EXPECT_EQ(fake.clipboard,
              "01-12\tSekreteriat\t86.000\t17.500\t3.000\t20.000\t2.000\t9.000\t>= 15\tLeicht\t"
              "450.000\t1400.000\t450.000\t1440\t45.579\t39.400\t14.159\tSchadstoffarm\t0.000\t0.000\t"
              "52.500\t42.000\t3.944\t155.411\t0.000\tlin\t155.411\t3.700\t56.800\t1536.610\t1548.984772");

    // Rate from the CO2 balance and a building flow mark columns 8 and 9.
    page.userClick(hygausl::IDC_ERRECHNET);
    page.userSelect(hygausl::IDC_GEBLUFTRATE, 2);
    page.userClick(hygausl::IDC_ZUR_ZONE);
    EXPECT_EQ(fake.clipboard, "01-12\tSekreteriat\t42.000\t17.500\t223.884\t\t\tx\tx\t\t\t\t\t\t\t");
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(HygAusl, CopyLineLabelsForTypedAndUnknownEntries) {
    page.userType(hygausl::IDC_AKTIVITAET, "30,5 Sport");
    berechnen();
    EXPECT_EQ(text(hygausl::IDC_PERSLUFTRATEERR), "32.1");  // 30.5 l/h per person
    auto f = kopierZeile();
    EXPECT_EQ(f[10], "30.5 Sport");

    // Indices from an edited project file have no label.
    page.Daten.AlterIdx = 12;
    page.Daten.EmissKlasse = -4;
    EXPECT_EQ(felder(page.Daten.Kopierzeile({}))[8], "");
    EXPECT_EQ(felder(page.Daten.Kopierzeile({}))[17], "");
}

TEST_F(HygAusl, DissatisfiedNeverAbove100Percent) {
    struct Fall {
        const char* rate;
        const char* shown;
        const char* copied;
    };
    // From 1 to 1.143 m³/(h Pers.) the fit gives more than 100 %.
    for (const Fall f : {Fall{"1", "100.0", "100.000"}, Fall{"1.1 gewählt", "100.0", "100.000"},
                         Fall{"1.15", "99.8", "99.793"}}) {
        SCOPED_TRACE(f.rate);
        page.userType(hygausl::IDC_PERSLUFTRATEGEW, f.rate);
        berechnen();
        EXPECT_EQ(text(hygausl::IDC_PROZUNZUF), f.shown);
        EXPECT_EQ(kopierZeile()[17], f.copied);
    }
    EXPECT_TRUE(fake.boxes.empty());
}

}  // namespace

namespace {

// The words of a list's entry, typed, mean that entry; what starts with a
// number stays a typed number, and other words are no number.
TEST_F(HygAusl, TypedWordsOfAnEntryChooseIt) {
    struct Fall {
        int id;
        const char* getippt;
        int index;            // what the list holds then (-1: still typed)
        const char* meldung;  // nullptr: none
    };
    const Fall faelle[] = {
        {hygausl::IDC_BELEGFLAECHE, "Keine", 0, nullptr},
        {hygausl::IDC_BELEGFLAECHE, "  klassenraum ", 6, nullptr},
        {hygausl::IDC_BELEGFLAECHE, "2.00 Klassenraum", -1, nullptr},  // a number: read as typed
        {hygausl::IDC_PERSLUFTRATEGEW, "keine", 0, nullptr},
        {hygausl::IDC_GEBLUFTRATE, "Keine", 0, nullptr},
        {hygausl::IDC_CO2ZU, "verkehrsreich", 1, nullptr},
        {hygausl::IDC_CO2AUSLEG, "Kat II SZ", 8, nullptr},
        {hygausl::IDC_BELEGFLAECHE, "Büro", -1, "Ungültige Zahleneingabe in Belegungsfläche"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        fake.clear();
        page.userType(f.id, f.getippt);
        berechnen();
        EXPECT_EQ(page.combo(f.id).curSel(), f.index);
        if (f.meldung) {
            ASSERT_EQ(fake.boxes.size(), 1u);
            EXPECT_EQ(fake.boxes[0].text, f.meldung);
        } else {
            EXPECT_TRUE(fake.boxes.empty()) << fake.boxes.front().text;
        }
    }
    // No persons from the area: the persons are those typed.
    page.userType(hygausl::IDC_BELEGFLAECHE, "Keine");
    berechnen();
    EXPECT_EQ(text(hygausl::IDC_PERSGESAMT), page.edit(hygausl::IDC_ANZPERS).text());
}

}  // namespace

// Input read and calculation of the FeuAusl page, driven through its controls.

#include <cmath>

#include "Hilfen.h"
#include "common/Zahlen.h"

namespace feuausl_test {
namespace {

constexpr int kErgebnisIds[] = {IDC_FEUCHTEAUSSEN,   IDC_SAETTFEUCHTEAUSSEN, IDC_TEMPZU,
                                IDC_FEUCHTEZU,       IDC_FEUCHTELASTTAG,     IDC_TEMPOBERFL,
                                IDC_FEUCHTEKRIT,     IDC_PHIKRITRAUM,        IDC_VOLFL,
                                IDC_HEIZLASTTROCKEN, IDC_HEIZLASTFEUCHT,     IDC_HEIZLASTGESAMT};

std::vector<std::string> ergebnisse(const CFeuAusl& page) {
    std::vector<std::string> out;
    for (int id : kErgebnisIds) out.push_back(page.staticText(id).text());
    return out;
}

using Berechnung = SeiteTest;

TEST_F(Berechnung, ExampleWithTheDefaults) {
    rechne();
    EXPECT_TRUE(fake.boxes.empty());
    const std::vector<std::string> erwartet = {"7.5",  "9.5",  "13.0", "7.5",  "111.7", "17.9",
                                               "10.4", "70.2", "32.8", "77.2", "79.9",  "157.0"};
    EXPECT_EQ(ergebnisse(page), erwartet);
    EXPECT_NEAR(page.Daten.FlaechLast, 0.5852, 0.00005);
    EXPECT_EQ(page.Daten.PersLast, 50);
    EXPECT_EQ(page.Daten.LuftdruckPa, 100000);
    for (int id : kErgebnisIds) EXPECT_EQ(page.textColor(id), platform::kBlue) << id;
    EXPECT_TRUE(page.staticText(IDC_VOLFL).bold());
    EXPECT_FALSE(page.textColor(IDC_RAUMNR).has_value());
}

TEST_F(Berechnung, AirPressureFromTheAltitude) {
    EXPECT_FALSE(page.edit(IDC_HOEHENLAGE).enabled());
    EXPECT_TRUE(page.edit(IDC_LUFTDRUCK).enabled());

    page.userClick(IDC_HOEHENLAGE_RADIO);
    EXPECT_TRUE(page.edit(IDC_HOEHENLAGE).enabled());
    EXPECT_FALSE(page.edit(IDC_LUFTDRUCK).enabled());
    EXPECT_EQ(page.Daten.DruckModus, 1);  // only the next read takes the mode

    page.userType(IDC_HOEHENLAGE, "500");
    rechne();
    EXPECT_NEAR(page.Daten.Luftdruck, 954.62, 0.005);
    EXPECT_EQ(feld(IDC_LUFTDRUCK), "955");
    EXPECT_EQ(page.Daten.DruckModus, 0);
    EXPECT_FALSE(page.edit(IDC_LUFTDRUCK).enabled());

    page.userClick(IDC_LUFTDRUCK_RADIO);
    EXPECT_FALSE(page.edit(IDC_HOEHENLAGE).enabled());
    EXPECT_TRUE(page.edit(IDC_LUFTDRUCK).enabled());
}

// A pressure that is not above zero describes no air: it is refused like a
// field without a number, and nothing undefined reaches the form.
TEST_F(Berechnung, NoAirPressureIsRejected) {
    rechne();
    const auto vorher = ergebnisse(page);

    page.userType(IDC_LUFTDRUCK, "0");
    page.userType(IDC_PHIAUSSEN, "50");  // with 0 Pa this made the flow 0/0
    page.userType(IDC_ANZPERS, "0");
    page.userType(IDC_FLAECHLAST, "0");
    rechne();
    ASSERT_EQ(fake.boxTexts(), std::vector<std::string>{"Ungültige Zahleneingabe in Luftdruck"});
    // A stopped calculation leaves no result of the inputs before on screen.
    const std::vector<std::string> leer(std::size(kErgebnisIds));
    EXPECT_NE(vorher, leer);
    EXPECT_EQ(ergebnisse(page), leer);
    EXPECT_EQ(page.ErgebnisStand(), Seite::Stand::Abgebrochen);

    fake.clear();
    page.userClick(IDC_HOEHENLAGE_RADIO);
    page.userType(IDC_HOEHENLAGE, "50000");
    rechne();
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Ungültige Zahleneingabe in Höhenlage"});
    EXPECT_EQ(ergebnisse(page), leer);
}

// Temperatures have no lower bound on the form; air at absolute zero has no
// density, which must neither make the results undefined nor let an unused
// neighbour room matter.
TEST_F(Berechnung, AirAtAbsoluteZero) {
    rechne();
    const auto vorgabe = ergebnisse(page);

    page.userType(IDC_TEMPNACHBAR, "-273.15");
    rechne();
    EXPECT_EQ(ergebnisse(page), vorgabe);

    page.userType(IDC_VOLNACHBAR, "30");
    page.userType(IDC_RUECKWAERME, "100");
    page.userType(IDC_TEMPABLUFT, "-273.15");
    rechne();
    // Air without density asks for a flow without bound: the cap holds it, and says so.
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Außenluftvolumenstrom auf das 10fache des "
                                                        "Raumluftvolumens begrenzt: 500.0 m³/h gezeigt."});
    const FeuAuslDaten& d = page.Daten;
    for (double v : {d.TempZu, d.FeuchteZu, d.FeuchteLastTag, d.TempOberfl, d.FeuchteKrit, d.PhiKritRaum, d.VolFL,
                     d.HeizlastTrocken, d.HeizlastFeucht, d.HeizlastGesamt})
        EXPECT_TRUE(std::isfinite(v)) << v;
}

TEST_F(Berechnung, PersonLoad) {
    struct Fall {
        int eintrag;  // -1: typed
        const char* getippt;
        const char* tempRaum;
        double last;
        const char* text;  // stored text
    };
    const Fall faelle[] = {
        {1, "", "20", 35, ""},  // 5.4 · 20 − 86 = 22, raised to 35
        {1, "", "26", 54.4, ""},
        {4, "", "20", 113, ""},
        {5, "", "20", 26, "26 Wäschetrocknen"},
        {6, "", "20", 2.9, "2.9 Abtrocknen im Bad"},
        {-1, "12,5 Duschen", "20", 12.5, "12.5 Duschen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        page.userType(IDC_TEMPRAUM, f.tempRaum);
        if (f.eintrag >= 0) page.userSelect(IDC_PERSLAST, f.eintrag);
        else page.userType(IDC_PERSLAST, f.getippt);
        rechne();
        EXPECT_NEAR(page.Daten.PersLast, f.last, 1e-9);
        EXPECT_EQ(page.Daten.PersLastIdx, f.eintrag);
        EXPECT_EQ(page.Daten.PersLastText, f.text);
    }
    // After the calculation the combo shows the stored text with a point.
    EXPECT_EQ(page.combo(IDC_PERSLAST).text(), "12.5 Duschen");

    // Entry 0 counts nothing and keeps the text for a later typed value.
    page.userSelect(IDC_PERSLAST, 0);
    rechne();
    EXPECT_EQ(page.Daten.PersLast, 0);
    EXPECT_EQ(page.Daten.PersLastText, "12.5 Duschen");
    EXPECT_EQ(page.combo(IDC_PERSLAST).text(), "0");
}

TEST_F(Berechnung, AreaLoad) {
    struct Fall {
        int eintrag;
        const char* flaecheNE;
        double last;
        double genau;
    };
    const Fall faelle[] = {
        {1, "77.1", 0.5852, 0.00005}, {2, "77.1", 3.6255, 0.00005}, {2, "0", 0, 0},    {1, "-5", 0, 0},
        {3, "77.1", 11.11, 1e-12},    {10, "77.1", 2.12, 1e-12},    {0, "77.1", 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(formatInt(f.eintrag) + " " + f.flaecheNE);
        page.userType(IDC_FBFLAECHENE, f.flaecheNE);
        page.userSelect(IDC_FLAECHLAST, f.eintrag);
        rechne();
        EXPECT_TRUE(fake.boxes.empty());
        EXPECT_NEAR(page.Daten.FlaechLast, f.last, f.genau);
    }
    EXPECT_EQ(page.Daten.FlaechLastText, "2.12 Wohnung");  // entry 0 kept the text of entry 10
}

TEST_F(Berechnung, ReadingNumbers) {
    page.userType(IDC_TEMPAUSSEN, "2,5");
    page.userType(IDC_ANDAUER, "2,5");
    page.userType(IDC_ANZPERS, "3 Personen");
    rechne();
    EXPECT_EQ(page.Daten.TempAussen, 2.5);
    EXPECT_EQ(page.Daten.Andauer, 2);
    EXPECT_EQ(page.Daten.AnzPers, 3);
    EXPECT_EQ(feld(IDC_TEMPAUSSEN), "2.5");
}

// The name in message 102 for each field; the read stops there, the field is 0,
// the fields before it are taken and the ones behind it keep their values.
TEST_F(Berechnung, InvalidInput) {
    struct Fall {
        int id;
        const char* name;
    };
    const Fall faelle[] = {
        {IDC_TEMPAUSSEN, "Außentemperatur"},
        {IDC_PHIAUSSEN, "rel. Außenluftfeuchte"},
        {IDC_LUFTDRUCK, "Luftdruck"},
        {IDC_FRSI, "fRsi"},
        {IDC_TEMPRAUM, "Innentemperatur"},
        {IDC_PHIKRITBAUTEIL, "kritische Bauteilfeuchte"},
        {IDC_ANDAUER, "Andauer"},
        {IDC_ANZPERS, "Anzahl der Personen"},
        {IDC_PERSLAST, "Personenlast"},
        {IDC_FBFLAECHENE, "Fußbodenfläche der NE"},
        {IDC_FLAECHLAST, "spezifische Feuchtelast"},
        {IDC_INDIVLAST, "individuelle Feuchtelast"},
        {IDC_VOLNACHBAR, "Nachbarraum Volumenstrom"},
        {IDC_TEMPNACHBAR, "Nachbarraum Temperatur"},
        {IDC_PHINACHBAR, "Nachbarraum rel. Feuchte"},
        {IDC_RUECKWAERME, "Rückwärmezahl"},
        {IDC_RUECKFEUCHTE, "Rückfeuchtezahl"},
        {IDC_TEMPABLUFT, "Ablufttemperatur"},
        {IDC_PHIABLUFT, "rel. Abluftfeuchte "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fake.clear();
        CFeuAusl p;
        p.Daten.Raum = &raum;
        p.initDialog();
        p.userType(f.id, "abc");
        p.userClick(IDC_BERECHNEN);
        ASSERT_EQ(fake.boxes.size(), 1u);
        EXPECT_EQ(fake.boxes[0].text, std::string("Ungültige Zahleneingabe in ") + f.name);
        EXPECT_EQ(fake.boxes[0].caption, "Fehler");
        EXPECT_EQ(p.staticText(IDC_VOLFL).text(), "");
    }
    fake.clear();
    // The Höhenlage edit is greyed out while the pressure is typed.
    page.userClick(IDC_HOEHENLAGE_RADIO);
    page.userType(IDC_HOEHENLAGE, "abc");
    page.userType(IDC_TEMPAUSSEN, "5");
    page.userType(IDC_TEMPRAUM, "25");
    rechne();
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Ungültige Zahleneingabe in Höhenlage"});
    EXPECT_EQ(page.Daten.TempAussen, 5);
    EXPECT_EQ(page.Daten.Hoehenlage, 0);
    EXPECT_EQ(page.Daten.TempRaum, 20);
    EXPECT_EQ(page.Daten.DruckModus, 1);
}

TEST_F(Berechnung, Limits) {
    struct Fall {
        int id;
        const char* getippt;
        const char* angezeigt;
    };
    const Fall faelle[] = {
        {IDC_TEMPAUSSEN, "-70", "-60.0"}, {IDC_TEMPRAUM, "70", "60.0"},      {IDC_PHIAUSSEN, "120", "100.0"},
        {IDC_FRSI, "1.5", "1.00"},        {IDC_FRSI, "-0.2", "0.00"},        {IDC_PHIKRITBAUTEIL, "-3", "0"},
        {IDC_ANDAUER, "2000", "1440"},    {IDC_ANDAUER, "-5", "0"},          {IDC_VOLNACHBAR, "-4", "0.0"},
        {IDC_PHINACHBAR, "101", "100.0"}, {IDC_RUECKWAERME, "150", "100.0"}, {IDC_RUECKFEUCHTE, "-1", "0.0"},
        {IDC_PHIABLUFT, "200", "100.0"},  {IDC_TEMPNACHBAR, "-90", "-90.0"}, {IDC_FBFLAECHENE, "-1", "-1.00"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        page.userType(f.id, f.getippt);
        rechne();
        EXPECT_EQ(feld(f.id), f.angezeigt);
    }
    // Clamped, not refused; some of these air states are too moist to protect.
    for (const auto& t : fake.boxTexts()) EXPECT_EQ(t.find("Ungültige"), std::string::npos) << t;
}

TEST_F(Berechnung, DisplayRoundedAndReadOnFromIt) {
    page.userType(IDC_FRSI, "0.654");
    page.userType(IDC_PHIKRITBAUTEIL, "80.4");
    rechne();
    EXPECT_EQ(page.Daten.fRsi, 0.654);
    EXPECT_EQ(feld(IDC_FRSI), "0.65");
    EXPECT_EQ(feld(IDC_PHIKRITBAUTEIL), "80");
    rechne();
    EXPECT_EQ(page.Daten.fRsi, 0.65);
    EXPECT_EQ(page.Daten.PhiKritBauteil, 80);
}

// Where no flow protects, or the flow is capped, or the supply air is fog, or
// the load is a cooling load, the page says so, in the room of the default project.
TEST_F(Berechnung, FailuresAndHintsOfTheFlow) {
    raum.FBFlaeche = 17.5;
    raum.VolRaumluft = 42;
    const std::string zuFeucht =
        "Außenluft feuchter als der kritische Feuchtegehalt: Feuchteschutz durch Außenluft nicht möglich";
    struct Fall {
        const char* name;
        std::vector<std::pair<int, const char*>> eingaben;
        const char* volFL;  // on the page and, "%.1lf", from "VolFL kopieren"
        const char* heizlast;
        const char* meldung;  // what the box says, "" for none
    };
    const Fall faelle[] = {
        {"20 °C / 90 %", {{IDC_TEMPAUSSEN, "20"}, {IDC_PHIAUSSEN, "90"}}, "", "", zuFeucht.c_str()},
        {"25 °C / 70 %", {{IDC_TEMPAUSSEN, "25"}, {IDC_PHIAUSSEN, "70"}}, "", "", zuFeucht.c_str()},
        // Less than 0.1 g/kg drier counts as moister.
        {"fRsi 0", {{IDC_FRSI, "0"}}, "", "", zuFeucht.c_str()},
        {"15 °C / 98 %",
         {{IDC_TEMPAUSSEN, "15"}, {IDC_PHIAUSSEN, "98"}},
         "420.0",
         "",
         "Außenluftvolumenstrom auf das 10fache des Raumluftvolumens begrenzt: 420.0 m³/h gezeigt, nötig wären "
         "443.1 m³/h."},
        {"−10 °C, 5.5 g/kg zurück",
         {{IDC_TEMPAUSSEN, "-10"}, {IDC_RUECKFEUCHTE, "70"}},
         "",
         "",
         "Zuluft übersättigt"},
        {"30 °C / 30 %", {{IDC_TEMPAUSSEN, "30"}, {IDC_PHIAUSSEN, "30"}}, "", "(Kühllast)", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        page.userType(IDC_TEMPAUSSEN, "13");
        page.userType(IDC_PHIAUSSEN, "80");
        page.userType(IDC_FRSI, "0.7");
        page.userType(IDC_RUECKFEUCHTE, "0");
        page.userType(IDC_PHIABLUFT, "50");
        for (const auto& [id, wert] : f.eingaben) page.userType(id, wert);
        fake.clear();
        rechne();
        const std::vector<std::string> boxen = fake.boxTexts();
        if (*f.meldung) {
            ASSERT_EQ(boxen.size(), 1u);
            EXPECT_EQ(boxen[0].substr(0, std::string(f.meldung).size()), f.meldung) << boxen[0];
        } else {
            EXPECT_TRUE(boxen.empty()) << boxen.front();
        }
        if (*f.volFL || !page.Daten.OhneFeuchteschutz) {
            if (*f.volFL) {
                EXPECT_EQ(text(IDC_VOLFL), f.volFL);
            }
            EXPECT_NE(text(IDC_VOLFL), "");
        }
        if (*f.heizlast) {
            EXPECT_NE(text(IDC_HEIZLASTTROCKEN).find(f.heizlast), std::string::npos);
        }

        // Without protection no flow and no load leave the page.
        if (page.Daten.OhneFeuchteschutz) {
            for (int id : {IDC_VOLFL, IDC_HEIZLASTTROCKEN, IDC_HEIZLASTFEUCHT, IDC_HEIZLASTGESAMT})
                EXPECT_EQ(text(id), "") << id;
            EXPECT_NE(text(IDC_FEUCHTEKRIT), "");
            page.userClick(IDC_ALLES_KOPIEREN);
            const auto z = felder(*fake.clipboard);
            ASSERT_EQ(z.size(), 32u);
            for (std::size_t i = 28; i < 32; ++i) EXPECT_EQ(z[i], "") << i + 1;
            EXPECT_NE(z[27], "");  // the critical room humidity stands
            page.userClick(IDC_ZUR_ZONE);
            EXPECT_EQ(felder(*fake.clipboard)[4], "");
            page.userClick(IDC_VOLFL_KOPIEREN);
            EXPECT_EQ(*fake.clipboard, "");
        }
    }
}

TEST_F(Berechnung, NeighbouringRoom) {
    rechne();
    const auto vorgabe = ergebnisse(page);
    const double volFL = page.Daten.VolFL;

    // Without a flow the neighbour's state has no effect.
    page.userType(IDC_TEMPNACHBAR, "35");
    page.userType(IDC_PHINACHBAR, "95");
    rechne();
    EXPECT_EQ(ergebnisse(page), vorgabe);

    // Dry neighbour air carries moisture away.
    page.userType(IDC_TEMPNACHBAR, "20");
    page.userType(IDC_PHINACHBAR, "20");
    page.userType(IDC_VOLNACHBAR, "5");
    rechne();
    EXPECT_LT(page.Daten.VolFL, volFL);
    EXPECT_GT(page.Daten.VolFL, 0);
    EXPECT_LT(page.Daten.FeuchteLastTag, 111.7);

    // When it outweighs the room's own load, no outdoor air is needed and
    // the daily load shows the negative balance.
    page.userType(IDC_VOLNACHBAR, "500");
    rechne();
    EXPECT_EQ(text(IDC_VOLFL), "0.0");
    EXPECT_LT(page.Daten.FeuchteLastTag, 0);
    EXPECT_NE(page.Daten.HeizlastGesamt, 0);  // the neighbour flow still has to be heated
}

TEST_F(Berechnung, RoomChecks) {
    struct Fall {
        bool raumDa;
        double flaeche, volumen;
        const char* meldung;
    };
    const Fall faelle[] = {
        {false, 20, 50, "Erst Berechnung in HygAusl durchführen"},
        {true, 0, 0, "Keine Fußbodenfläche in HygAusl berechnet"},  // floor area first
        {true, 20, 0, "Kein Raumluftvolumen berechnet"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        fake.clear();
        RaumDaten r;
        r.FBFlaeche = f.flaeche;
        r.VolRaumluft = f.volumen;
        CFeuAusl p;
        if (f.raumDa) p.Daten.Raum = &r;
        p.initDialog();
        p.userType(IDC_FRSI, "1.5");
        p.userClick(IDC_BERECHNEN);
        ASSERT_EQ(fake.boxes.size(), 1u);
        EXPECT_EQ(fake.boxes[0].text, f.meldung);
        EXPECT_EQ(fake.boxes[0].caption, "Fehler");
        EXPECT_EQ(fake.boxes[0].icon, platform::Icon::Error);
        EXPECT_EQ(p.staticText(IDC_VOLFL).text(), "");
        EXPECT_EQ(p.Daten.fRsi, 1);                 // the inputs were read ...
        EXPECT_EQ(p.edit(IDC_FRSI).text(), "1.5");  // ... but the form is not refreshed
    }
    // A bad input is reported before the room.
    fake.clear();
    CFeuAusl p;
    p.initDialog();
    p.userType(IDC_TEMPAUSSEN, "abc");
    p.userClick(IDC_BERECHNEN);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Ungültige Zahleneingabe in Außentemperatur"});
}

TEST_F(Berechnung, PressureModeOutsideThePair) {
    std::string block;
    page.Daten.BlockSchreiben(block);
    block.replace(block.find("\t1\t"), 3, "\t5\t");
    page.Parse(block, 0);
    page.UpdateDisplay();
    EXPECT_EQ(page.radio(IDC_HOEHENLAGE_RADIO).value(), -1);
    EXPECT_FALSE(page.edit(IDC_HOEHENLAGE).enabled());
    EXPECT_TRUE(page.edit(IDC_LUFTDRUCK).enabled());
    page.userType(IDC_LUFTDRUCK, "950");
    rechne();
    EXPECT_EQ(page.Daten.DruckModus, -1);
    EXPECT_EQ(page.Daten.LuftdruckPa, 95000);
}

TEST_F(Berechnung, EnterAndEscDoNothing) {
    page.userType(IDC_TEMPAUSSEN, "5");
    page.userKey(platform::Key::Enter);
    page.userKey(platform::Key::Escape);
    EXPECT_FALSE(page.ended());
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(feld(IDC_TEMPAUSSEN), "5");
    EXPECT_EQ(text(IDC_VOLFL), "");
}

TEST_F(Berechnung, SupplyTemperatureBehindTheHeatRecovery) {
    struct Fall {
        const char* aussen;
        const char* abluft;
        const char* rueckwaerme;
        const char* zuluft;
    };
    // -20 + 35 * 27 / 100 lies on a rounding edge: 35 * 27 / 100 gives -10.55 a
    // hair below, 35 * (27 / 100) a hair above, and only the first shows -10.6.
    const Fall faelle[] = {
        {"-20", "15", "27", "-10.6"},
        {"-10", "20", "0", "-10.0"},
        {"-10", "20", "75", "12.5"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.aussen) + " / " + f.abluft + " / " + f.rueckwaerme);
        page.userType(IDC_TEMPAUSSEN, f.aussen);
        page.userType(IDC_TEMPABLUFT, f.abluft);
        page.userType(IDC_RUECKWAERME, f.rueckwaerme);
        rechne();
        EXPECT_EQ(text(IDC_TEMPZU), f.zuluft);
    }
    EXPECT_TRUE(fake.boxes.empty());
}

}  // namespace
}  // namespace feuausl_test

// The AblAusl page driven as a user drives it: controls, buttons, clipboard.

#include "pages/ablausl/Berechnung.h"
#include "pages/ablausl/CTabWetRoom.h"
#include "support/Felder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SeitenTest.h"

namespace {

using namespace ablausl;
using platform::Icon;

// What a user sets on the page after start; -1 keeps what the start shows.
struct Eingabe {
    bool nichtWohn = false;
    bool fensterlos = false;
    bool haube = false;
    // Positions in the combo boxes, counted from 0: haupt 4 is "5 und mehr", nassEN 0 is "Küche",
    // kat 1 is "Kat II mittel".
    int haupt = -1, nassEN = -1, kat = -1, nassRL = -1, betr = -1, san = -1;
    const char* rate = nullptr;  // typed into 1168 while "Kein Sanitärraum" is chosen
    bool ohneKategorie = false;  // KatIdx -1, as an edited project file brings it
};

// Plays one case on a page as clicks, choices and typing. The steps follow the order in which the
// page enables its controls; another order would touch disabled ones or lose a choice.
void eingeben(CTabWetRoom& p, const Eingabe& e) {
    if (e.ohneKategorie) {
        // Written straight into the record, since the list has no entry to choose for it;
        // UpdateDisplay then carries it to the screen.
        p.Daten.KatIdx = -1;
        p.UpdateDisplay();
    }
    if (e.nichtWohn) {
        p.userClick(IDC_NICHTWOHNGEBAEUDE);
        if (e.rate) {
            // The rate field is enabled only with entry 0, "Kein Sanitärraum". Choosing e.san
            // afterwards leaves the typed rate in the field, which is how the "Waschraum" cases
            // get a rate they must ignore.
            p.userSelect(IDC_SANRAUM, 0);
            p.userType(IDC_LWRATE, e.rate);
        }
        if (e.san >= 0) p.userSelect(IDC_SANRAUM, e.san);
    }
    // The EN controls first: ticking "fensterlos" disables them.
    if (e.haube) p.userClick(IDC_DUNSTABZUG);
    if (e.haupt >= 0) p.userSelect(IDC_HAUPTRAEUME, e.haupt);
    if (e.nassEN >= 0) p.userSelect(IDC_NASSART_EN, e.nassEN);
    // The hood click must come before this: entry 3 exists only with the hood, and the click
    // resets the list to the category of the record.
    if (e.kat >= 0) p.userSelect(IDC_KATEGORIE, e.kat);
    if (e.fensterlos) p.userClick(IDC_FENSTERLOS);
    if (e.nassRL >= 0) p.userSelect(IDC_NASSART_RL, e.nassRL);
    if (e.betr >= 0) p.userSelect(IDC_BETRIEBSFALL, e.betr);
}

class AblAusl : public SeitenTest<CTabWetRoom> {
protected:
    // With 50 m³ the air change is VolAusl / 50 and the time in minutes is 60 * 50 / VolAusl: 50.4
    // gives 1.008, shown as 1.01, and 59.5, shown as 60.
    AblAusl() {
        raum.FBFlaeche = 12.5;  // 12.5 m² floor area, 50 m³ room air
        raum.VolRaumluft = 50.0;
    }
    bool aktiv(int id) const { return page.control(id).enabled(); }
};

// ---------------------------------------------------------------- calculation

struct Fall {
    const char* name;
    Eingabe ein;
    // Expected as the text on screen, so rounding is tested too: one decimal for the volume flow,
    // none for the minutes and two for the air change.
    const char* volAusl;
    const char* zeit;
    const char* lw;
};

// The expected values also fix the edges. Rates 7 and 0 give a washroom the same 137.5, as only
// "Kein Sanitärraum" uses the rate; there 3 * 50 m³ is 150. A negative rate is calculated as it
// stands, -2 * 50 = -100. A flow of zero shows 0 minutes, although the time has the flow as its
// divisor.
const Fall kFaelle[] = {
    {"Voreinstellung: 2 Haupträume, Bad, Kat I", {}, "50.4", "60", "1.01"},
    {"Küche, 5 und mehr, Kat II", {.haupt = 4, .nassEN = 0, .kat = 1}, "144.0", "21", "2.88"},
    {"Küche, 5 und mehr, Kat III", {.haupt = 4, .nassEN = 0, .kat = 2}, "100.8", "30", "2.02"},
    {"Toilette bei 1 je NE, 4 Haupträume", {.haupt = 3, .nassEN = 3}, "75.6", "40", "1.51"},
    {"Kat IV mit Dunstabzug", {.haube = true, .kat = 3}, "18.0", "167", "0.36"},
    {"Kategorie ohne Auswahl", {.ohneKategorie = true}, "0.0", "0", "0.00"},
    {"fensterlose Küche, Betriebsfall A", {.fensterlos = true, .nassRL = 0, .betr = 0}, "200.0", "15", "4.00"},
    {"fensterlose Küche, Betriebsfall B", {.fensterlos = true, .nassRL = 0, .betr = 1}, "200.0", "15", "4.00"},
    {"fensterlose Toilette, Betriebsfall B", {.fensterlos = true, .nassRL = 3, .betr = 1}, "30.0", "100", "0.60"},
    {"Waschraum, Rate 7", {.nichtWohn = true, .san = 3, .rate = "7"}, "137.5", "22", "2.75"},
    {"Waschraum, Rate 0", {.nichtWohn = true, .san = 3, .rate = "0"}, "137.5", "22", "2.75"},
    {"Kein Sanitärraum, Rate 3 mit Komma und Einheit",
     {.nichtWohn = true, .rate = "3,0 1/h"},
     "150.0",
     "20",
     "3.00"},
    {"Kein Sanitärraum, Rate 0", {.nichtWohn = true, .rate = "0"}, "0.0", "0", "0.00"},
    {"Kein Sanitärraum, negative Rate", {.nichtWohn = true, .rate = "-2"}, "-100.0", "-30", "-2.00"},
};

TEST_F(AblAusl, Calculation) {
    for (const auto& f : kFaelle) {
        SCOPED_TRACE(f.name);
        // Hides the page of the fixture. Each case needs a new one, because ticks and record of
        // the case before would carry over.
        CTabWetRoom p;
        starte(p);
        eingeben(p, f.ein);
        p.userClick(IDC_BERECHNEN);
        EXPECT_EQ(p.staticText(IDC_VOLAUSL).text(), f.volAusl);
        EXPECT_EQ(p.staticText(IDC_ZEITLW).text(), f.zeit);
        EXPECT_EQ(p.staticText(IDC_LW).text(), f.lw);
    }
    EXPECT_TRUE(fake.boxes.empty()) << fake.boxes.front().text;
}

TEST_F(AblAusl, RoomErrorsInThisOrderAndTheRecordStays) {
    page.initDialog();
    page.userClick(IDC_BERECHNEN);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Erst Berechnung in HygAusl durchführen"});
    EXPECT_EQ(fake.boxes[0].caption, "Fehler");
    EXPECT_EQ(fake.boxes[0].icon, Icon::Error);
    EXPECT_EQ(text(IDC_VOLAUSL), "");

    // The page keeps a pointer to the room, so the changes to raum below take effect at the next
    // calculation without another assignment.
    page.Daten.Raum = &raum;
    page.userClick(IDC_BERECHNEN);
    ASSERT_EQ(text(IDC_VOLAUSL), "50.4");

    struct {
        // The first case has neither area nor volume but expects one message only: the area is
        // checked first and ends the calculation.
        double a, v;
        const char* meldung;
    } const faelle[] = {
        {0.0, 0.0, "Keine Fußbodenfläche in HygAusl berechnet"},
        {12.5, 0.0, "Kein Raumluftvolumen berechnet"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        fake.clear();
        raum.FBFlaeche = f.a;
        raum.VolRaumluft = f.v;
        // Another category than the one behind 50.4, so a flow calculated in spite of the error
        // could show in the record.
        page.userSelect(IDC_KATEGORIE, 1);
        page.userClick(IDC_BERECHNEN);
        EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{f.meldung});
        // The screen shows no result of the room before; the copies take the record.
        EXPECT_EQ(text(IDC_VOLAUSL), "");
        EXPECT_EQ(text(IDC_LW), "");
        EXPECT_DOUBLE_EQ(page.Daten.VolAusl, 50.4);
    }
}

// The rate is read before the room is checked and also where it is not used.
TEST_F(AblAusl, EmptyRateStopsInAResidentialBuildingToo) {
    page.initDialog();  // no room yet: 102 must come first and alone
    page.userClick(IDC_NICHTWOHNGEBAEUDE);
    // Entry 0 enables the rate field for typing. Going back to the dwelling then disables it with
    // the empty text still inside.
    page.userSelect(IDC_SANRAUM, 0);
    page.userType(IDC_LWRATE, "");
    page.userClick(IDC_WOHNGEBAEUDE);
    page.userSelect(IDC_KATEGORIE, 1);
    ASSERT_FALSE(aktiv(IDC_LWRATE));

    page.userClick(IDC_BERECHNEN);
    // The list holds one message although the room is missing as well, so a failed rate ends the
    // calculation before the room check.
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Ungültige Zahleneingabe in Luftwechselrate"});
    EXPECT_EQ(page.Daten.KatIdx, 1);  // taken over before the rate
    EXPECT_EQ(page.Daten.SanRaum, 0);
    EXPECT_EQ(page.Daten.LWRate, 0.0);
    EXPECT_EQ(text(IDC_VOLAUSL), "");
}

// ---------------------------------------------------------------- clipboard

TEST_F(AblAusl, CopyAll) {
    // A row has 16 columns: 1 to 4 the room, 5 windowless, 6 to 9 the EN choices, 10 and 11 the
    // guideline, 12 and 13 the sanitary room and rate, 14 to 16 flow, minutes and air change.
    // Columns of a rule not applied stay empty. Numbers carry three decimals, unlike the screen:
    // 108 m³/h gives 3000 / 108 = 27.778 minutes and 108 / 50 = 2.160.
    struct {
        const char* name;
        Eingabe ein;
        const char* zeile;
    } const faelle[] = {
        {"Küche, 3 Haupträume, Kat II",
         {.haupt = 2, .nassEN = 0, .kat = 1},
         "01-12\tSekreteriat\t50.000\t12.500\tNein\t3\tKüche\tII\tNein\t\t\t\t\t108.000\t27.778\t2.160"},
        {"fensterloses Bad, Betriebsfall B",
         {.fensterlos = true, .nassRL = 2, .betr = 1},
         "01-12\tSekreteriat\t50.000\t12.500\tJa\t\t\t\t\tBad\tJa\t\t\t60.000\t50.000\t1.200"},
        {"Kein Sanitärraum, Rate 2",
         {.nichtWohn = true, .rate = "2"},
         "01-12\tSekreteriat\t50.000\t12.500\t\t\t\t\t\t\t\tKeiner\t2.000\t100.000\t30.000\t2.000"},
        {"Waschraum",
         {.nichtWohn = true, .san = 3, .rate = "2"},
         "01-12\tSekreteriat\t50.000\t12.500\t\t\t\t\t\t\t\tWaschraum\t\t137.500\t21.818\t2.750"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        CTabWetRoom p;
        starte(p);
        eingeben(p, f.ein);
        p.userClick(IDC_ALLES_KOPIEREN);  // calculates first
        ASSERT_TRUE(fake.clipboard);
        EXPECT_EQ(*fake.clipboard, f.zeile);
    }
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(AblAusl, CopyWithoutRoomOrVolume) {
    page.initDialog();
    page.userClick(IDC_ALLES_KOPIEREN);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Erst Berechnung in HygAusl durchführen"});
    page.userClick(IDC_ZUR_ZONE);
    EXPECT_FALSE(fake.clipboard) << "without the room the copies copy nothing";

    // After 104 the last VolAusl stays, but there is no air change to show.
    page.Daten.Raum = &raum;
    // Stores a valid 50.4 before the volume is taken away. The later copy reports the missing
    // volume yet still writes a row, unlike the copy without a room: 50.400 stays, while minutes
    // and air change become 0.000.
    page.userClick(IDC_BERECHNEN);
    raum.VolRaumluft = 0.0;
    page.userClick(IDC_ALLES_KOPIEREN);
    EXPECT_EQ(fake.boxTexts().back(), "Kein Raumluftvolumen berechnet");
    EXPECT_EQ(fake.clipboard,
              "01-12\tSekreteriat\t0.000\t12.500\tNein\t2\tBad/Dusche\tI\tNein\t\t\t\t\t50.400\t0.000\t0.000");
}

TEST_F(AblAusl, ZoneRowMarksTheRuleApplied) {
    struct {
        const char* name;
        Eingabe ein;
        // The one column from 12 to 15 that gets the x, counted from 1, while s counts from 0.
        int spalte;
    } const faelle[] = {
        {"EN 16798-1", {}, 12},
        {"fensterlos", {.fensterlos = true}, 13},
        {"Sanitärraum", {.nichtWohn = true, .san = 3}, 14},
        {"Luftwechselrate", {.nichtWohn = true, .rate = "1"}, 15},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        CTabWetRoom p;
        starte(p);
        eingeben(p, f.ein);
        p.userClick(IDC_ZUR_ZONE);
        ASSERT_TRUE(fake.clipboard);
        auto s = felder(*fake.clipboard);
        ASSERT_EQ(s.size(), 16u);
        for (int c = 12; c <= 15; ++c) EXPECT_EQ(s[c - 1], c == f.spalte ? "x" : "") << "Spalte " << c;
    }

    CTabWetRoom bad;
    starte(bad);
    // A whole row pins the remaining places: the flow of 60.000 stands in column 6 and the x for
    // the windowless rule in column 13.
    eingeben(bad, {.fensterlos = true, .nassRL = 2, .betr = 1});
    bad.userClick(IDC_ZUR_ZONE);
    EXPECT_EQ(fake.clipboard, "01-12\tSekreteriat\t50.000\t12.500\t\t60.000\t\t\t\t\t\t\tx\t\t\t");
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(AblAusl, VolAuslCopyCalculatesFirst) {
    starte();
    page.userClick(IDC_VOLAUSL_KOPIEREN);
    EXPECT_EQ(fake.clipboard, "50.4");
    EXPECT_EQ(text(IDC_VOLAUSL), "50.4");
}

// ---------------------------------------------------------------- project file

TEST_F(AblAusl, BlockWriteAndRead) {
    starte();
    std::string text = "davor\t";
    page.Serialize(text, Ausgabe::Projektblock);
    // Serialize appends to the string and ends each of the nine values with a tab, the last one
    // included. The order is GebArt, Optionen, HauptIdx, NassArtEN, KatIdx, NassArtRL, BetrFall,
    // SanRaum, LWRate.
    EXPECT_EQ(text, "davor\t0\t0\t1\t1\t0\t0\t0\t1\t0.000\t");

    // Two passes are needed, since the rate and the sanitary room can be set only in a
    // non-residential building and the other choices only in a dwelling.
    eingeben(page, {.nichtWohn = true, .san = 2, .rate = "2,34567"});
    page.userClick(IDC_WOHNGEBAEUDE);
    eingeben(page, {.fensterlos = true, .haube = true, .haupt = 4, .nassEN = 0, .kat = 3, .nassRL = 2, .betr = 1});
    page.userClick(IDC_NICHTWOHNGEBAEUDE);
    std::string block;
    // Nothing was calculated since the last click, so Serialize itself must take over the
    // controls. Optionen 3 is windowless, 1, plus the hood, 2. The rate 2.34567 is written as
    // 2.346, so that is what reading returns.
    page.Serialize(block, Ausgabe::Projektblock);
    EXPECT_EQ(block, "1\t3\t4\t0\t3\t2\t1\t2\t2.346\t");

    CTabWetRoom gelesen;
    const std::string datei = block + "weiter";
    // Parse returns the position behind the block, where the next reader can go on; "weiter" is
    // left alone.
    EXPECT_EQ(gelesen.Parse(datei, 0), block.size());
    const auto& d = gelesen.Daten;
    EXPECT_EQ(d.GebArt, 1);
    EXPECT_EQ(d.Optionen, 3);
    EXPECT_EQ(d.HauptIdx, 4);
    EXPECT_EQ(d.NassArtEN, 0);
    EXPECT_EQ(d.KatIdx, 3);
    EXPECT_EQ(d.NassArtRL, 2);
    EXPECT_EQ(d.BetrFall, 1);
    EXPECT_EQ(d.SanRaum, 2);
    EXPECT_DOUBLE_EQ(d.LWRate, 2.346);

    // A token that does not convert leaves its field; the block still ends after nine.
    CTabWetRoom teils;
    // Nine tokens of one character and nine tabs make 18. The 0 for SanRaum differs from the 1 the
    // page starts with, so the tokens behind the x kept their places.
    EXPECT_EQ(teils.Parse("1\tx\t2\t3\t1\t2\t1\t0\t?\tweiter", 0), 18u);
    EXPECT_EQ(teils.Daten.Optionen, 0);
    EXPECT_EQ(teils.Daten.LWRate, 0.0);
    EXPECT_EQ(teils.Daten.SanRaum, 0);
}

TEST_F(AblAusl, ProjectFileShowsSortedIndices) {
    page.Daten.Raum = &raum;
    page.Parse("1\t0\t1\t1\t0\t0\t0\t2\t0.000\t", 0);
    page.initDialog();
    // The radio pair is read through its first button: 0 is the dwelling, 1 the non-residential
    // building.
    EXPECT_EQ(page.radio(IDC_WOHNGEBAEUDE).value(), 1);
    EXPECT_EQ(page.combo(IDC_SANRAUM).text(), "Umkleideraum");
    EXPECT_TRUE(aktiv(IDC_SANRAUM));
    EXPECT_FALSE(aktiv(IDC_LWRATE));
    EXPECT_FALSE(aktiv(IDC_FENSTERLOS));
    page.userClick(IDC_ALLES_KOPIEREN);
    // The row has its own shorter label, "Umkleide", where the list shows "Umkleideraum".
    EXPECT_EQ(felder(*fake.clipboard)[11], "Umkleide");
}

// Indices an edited file brings along: no selection, an empty label and no flow.
TEST_F(AblAusl, IndexOutsideTheList) {
    starte();
    page.Parse("0\t0\t9\t-1\t0\t0\t0\t1\t0\t", 0);
    page.UpdateDisplay();
    EXPECT_EQ(page.combo(IDC_HAUPTRAEUME).curSel(), -1);
    EXPECT_EQ(page.combo(IDC_NASSART_EN).text(), "Bad oder Dusche");  // -1 keeps the list as it is

    // The copy reads the controls first. The untouched bath list therefore gives "Bad/Dusche" in
    // spite of the parsed -1, while the empty room count gives no label and a flow of 0.
    page.userClick(IDC_ALLES_KOPIEREN);
    auto s = felder(*fake.clipboard);
    EXPECT_EQ(s[5], "");
    EXPECT_EQ(s[6], "Bad/Dusche");
    EXPECT_EQ(s[13], "0.000");
    EXPECT_EQ(text(IDC_VOLAUSL), "0.0");
    EXPECT_TRUE(fake.boxes.empty());

    // Without a page no list can replace an index, so Kopierzeile gets them as they are: 4 is one
    // past the last entry, -1 one before the first. Each must give an empty label.
    AblAuslDaten d;
    d.Optionen = AblAuslDaten::Fensterlos;
    d.NassArtRL = 4;
    d.BetrFall = -1;
    s = felder(d.Kopierzeile(raum, {}));
    EXPECT_EQ(s[9], "");
    EXPECT_EQ(s[10], "");
    d.GebArt = 1;
    d.SanRaum = 4;
    EXPECT_EQ(felder(d.Kopierzeile(raum, {}))[11], "");
}

// ---------------------------------------------------------------- form

TEST_F(AblAusl, Template) {
    const auto& t = page.dialogTemplate();
    EXPECT_EQ(t.id, 143);
    std::vector<std::string> titel;
    for (const auto& g : t.groups) titel.push_back(g.title);
    EXPECT_EQ(titel, (std::vector<std::string>{
                         "Raumdaten", "Auswahl", "Wohngebäude nach EN 16798-1",
                         "Bauaufsichtliche Richtlinie über die Lüftung fensterloser Küchen, Bäder und "
                         "Toilettenräume in Wohnungen",
                         "Nichtwohngebäude", "Ergebnisse"}));
    EXPECT_EQ(t.tabOrder, (std::vector<int>{1165, 1166, 1158, 1160, 1154, 1157, 1156, 1164, 1161, 1167, 1168, 1024,
                                            1169, 1045, 1093}));
    // The & is part of the caption: it marks the letter that works as keyboard shortcut.
    std::vector<std::string> knoepfe;
    for (const auto& b : t.buttons) knoepfe.push_back(b.caption);
    EXPECT_EQ(knoepfe, (std::vector<std::string>{"&Berechnen", "Alles &kopieren", "&VolAusl kopieren",
                                                 "&Zur Lüftungszone"}));

    using E = std::vector<std::string>;
    EXPECT_EQ(page.combo(IDC_HAUPTRAEUME).entries(), (E{"1", "2", "3", "4", "5 und mehr"}));
    EXPECT_EQ(page.combo(IDC_NASSART_EN).entries(),
              (E{"Küche", "Bad oder Dusche", "andere", "Toilette bei 1 je NE", "Toilette bei >=2  je NE"}));
    EXPECT_EQ(page.combo(IDC_NASSART_RL).entries(),
              (E{"Küche mit Stoßlüftung", "Kochnische", "Bad (auch mit WC)", "Toilette"}));
    EXPECT_EQ(page.combo(IDC_BETRIEBSFALL).entries(),
              (E{"A Nutzerunabhängig mind. 12 h/d", "B Nutzerabhängige Bedarfslüftung"}));
    EXPECT_EQ(page.combo(IDC_SANRAUM).entries(), (E{"Kein Sanitärraum", "Toilette", "Umkleideraum", "Waschraum"}));
    for (int id : {IDC_RAUMNR, IDC_RAUMBEZ, IDC_VOLRAUMLUFT, IDC_FBFLAECHE, IDC_VOLAUSL, IDC_ZEITLW, IDC_LW})
        EXPECT_EQ(page.control(id).kind(), platform::ControlKind::Static) << id;
}

TEST_F(AblAusl, AfterStart) {
    starte();
    EXPECT_EQ(page.radio(IDC_WOHNGEBAEUDE).value(), 0);
    EXPECT_FALSE(page.checkBox(IDC_FENSTERLOS).checked());
    EXPECT_FALSE(page.checkBox(IDC_DUNSTABZUG).checked());
    for (int id : {IDC_FENSTERLOS, IDC_HAUPTRAEUME, IDC_NASSART_EN, IDC_KATEGORIE, IDC_DUNSTABZUG})
        EXPECT_TRUE(aktiv(id)) << id;
    for (int id : {IDC_NASSART_RL, IDC_BETRIEBSFALL, IDC_SANRAUM, IDC_LWRATE}) EXPECT_FALSE(aktiv(id)) << id;
    EXPECT_EQ(page.combo(IDC_HAUPTRAEUME).text(), "2");
    EXPECT_EQ(page.combo(IDC_NASSART_EN).text(), "Bad oder Dusche");
    EXPECT_EQ(page.combo(IDC_KATEGORIE).text(), "Kat I hoch");
    EXPECT_EQ(page.combo(IDC_KATEGORIE).entries(),
              (std::vector<std::string>{"Kat I hoch", "Kat II mittel", "Kat III moderat"}));
    EXPECT_EQ(page.combo(IDC_NASSART_RL).text(), "Küche mit Stoßlüftung");
    EXPECT_EQ(page.combo(IDC_BETRIEBSFALL).text(), "A Nutzerunabhängig mind. 12 h/d");
    EXPECT_EQ(page.combo(IDC_SANRAUM).text(), "Toilette");
    EXPECT_EQ(page.edit(IDC_LWRATE).text(), "0.00");
    EXPECT_EQ(text(IDC_VOLAUSL), "");  // nothing is calculated at start

    EXPECT_EQ(page.control(IDC_FENSTERLOS).tooltip(),
              "Für fensterlose Nassräume gilt die Bauaufsichtliche Richtlinie über die Lüftung fensterloser "
              "Küchen, Bäder und Toilettenräume");
    EXPECT_EQ(page.control(IDC_HAUPTRAEUME).tooltip(),
              "Haupträume sind z.B. Wohn-, Schlaf-, Gäste-, Arbeits-, Kinderzimmer");
    EXPECT_EQ(page.control(IDC_DUNSTABZUG).tooltip(), "ermöglicht Kategorie IV");

    for (int id : {IDC_VOLAUSL, IDC_ZEITLW, IDC_LW}) EXPECT_EQ(page.textColor(id), platform::kBlue) << id;
    for (int id : {IDC_VOLRAUMLUFT, IDC_RAUMNR, IDC_LWRATE}) EXPECT_FALSE(page.textColor(id)) << id;
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(AblAusl, CategoryIVOnlyWithAnExtractorHood) {
    starte();
    page.userClick(IDC_DUNSTABZUG);
    ASSERT_EQ(page.combo(IDC_KATEGORIE).count(), 4);
    EXPECT_EQ(page.combo(IDC_KATEGORIE).entry(3), "Kat IV niedrig");
    EXPECT_EQ(page.combo(IDC_KATEGORIE).text(), "Kat I hoch");
    page.userSelect(IDC_KATEGORIE, 3);
    // Calculating stores index 3 and refreshes the page. The list must still have its fourth entry
    // then, or the selection would be lost.
    page.userClick(IDC_BERECHNEN);
    ASSERT_EQ(page.Daten.KatIdx, 3);
    EXPECT_EQ(page.combo(IDC_KATEGORIE).text(), "Kat IV niedrig");  // survives the refresh

    // Without the hood index 3 has no entry, so the record falls back to 2, the last one left.
    page.userClick(IDC_DUNSTABZUG);
    EXPECT_EQ(page.combo(IDC_KATEGORIE).count(), 3);
    EXPECT_EQ(page.Daten.KatIdx, 2);
    EXPECT_EQ(page.combo(IDC_KATEGORIE).text(), "Kat III moderat");
}

TEST_F(AblAusl, CategoryFollowsTheHoodOfTheRecord) {
    starte();
    // The choice stands only in the control. The hood click sets the list again from the record,
    // which still holds 0, and the choice is lost.
    page.userSelect(IDC_KATEGORIE, 1);
    page.userClick(IDC_DUNSTABZUG);
    EXPECT_EQ(page.combo(IDC_KATEGORIE).text(), "Kat I hoch");
    EXPECT_EQ(page.Daten.KatIdx, 0);
}

TEST_F(AblAusl, WindowlessSwitchesBetweenTheRules) {
    starte();
    const int en[] = {IDC_HAUPTRAEUME, IDC_NASSART_EN, IDC_KATEGORIE, IDC_DUNSTABZUG};
    const int rl[] = {IDC_NASSART_RL, IDC_BETRIEBSFALL};
    for (bool fensterlos : {true, false}) {
        SCOPED_TRACE(fensterlos ? "angehakt" : "nicht angehakt");
        page.userClick(IDC_FENSTERLOS);
        for (int id : en) EXPECT_EQ(aktiv(id), !fensterlos) << id;
        for (int id : rl) EXPECT_EQ(aktiv(id), fensterlos) << id;
    }

    // Loading a file follows the file's option, not the box the user ticked.
    page.userClick(IDC_FENSTERLOS);
    page.Parse("0\t0\t1\t1\t0\t0\t0\t1\t0.000\t", 0);
    page.UpdateDisplay();
    EXPECT_FALSE(page.checkBox(IDC_FENSTERLOS).checked());
    for (int id : en) EXPECT_TRUE(aktiv(id)) << id;
    for (int id : rl) EXPECT_FALSE(aktiv(id)) << id;
}

TEST_F(AblAusl, BuildingKind) {
    starte();
    // Ticked here and not touched again, so the end of the test can check that the tick survives
    // the change of building.
    page.userClick(IDC_FENSTERLOS);
    page.userClick(IDC_NICHTWOHNGEBAEUDE);
    EXPECT_EQ(page.Daten.GebArt, 0);  // the record follows at the next read
    EXPECT_TRUE(aktiv(IDC_SANRAUM));
    EXPECT_FALSE(aktiv(IDC_LWRATE));  // record: "Toilette"
    for (int id : {IDC_FENSTERLOS, IDC_HAUPTRAEUME, IDC_NASSART_EN, IDC_KATEGORIE, IDC_DUNSTABZUG, IDC_NASSART_RL,
                   IDC_BETRIEBSFALL})
        EXPECT_FALSE(aktiv(id)) << id;

    page.userSelect(IDC_SANRAUM, 0);
    EXPECT_TRUE(aktiv(IDC_LWRATE));
    page.userSelect(IDC_SANRAUM, 3);
    EXPECT_FALSE(aktiv(IDC_LWRATE));

    // A radio click asks the record, which has not read "Kein Sanitärraum" yet.
    page.userSelect(IDC_SANRAUM, 0);
    page.userClick(IDC_WOHNGEBAEUDE);
    page.userClick(IDC_NICHTWOHNGEBAEUDE);
    EXPECT_FALSE(aktiv(IDC_LWRATE));
    page.Daten.SanRaum = 0;
    page.userClick(IDC_WOHNGEBAEUDE);
    page.userClick(IDC_NICHTWOHNGEBAEUDE);
    EXPECT_TRUE(aktiv(IDC_LWRATE));

    // Back to the dwelling: the windowless rule still decides.
    page.userClick(IDC_WOHNGEBAEUDE);
    EXPECT_TRUE(aktiv(IDC_FENSTERLOS));
    EXPECT_TRUE(aktiv(IDC_NASSART_RL));
    EXPECT_FALSE(aktiv(IDC_HAUPTRAEUME));
    EXPECT_FALSE(aktiv(IDC_SANRAUM));
    EXPECT_FALSE(aktiv(IDC_LWRATE));
}

// A windowless toilet with an operating case the list does not have, as an
// edited file brings it: no flow, never a neighbouring table entry.
TEST_F(AblAusl, WindowlessToiletWithOperatingCaseOutsideTheTable) {
    // The list has entries 0 and 1: 2 is just behind it, 7 far off and -1 in front.
    for (const char* betr : {"2", "7", "-1"}) {
        SCOPED_TRACE(betr);
        CTabWetRoom p;
        p.Daten.Raum = &raum;
        p.Parse(std::string("0\t1\t1\t1\t0\t3\t") + betr + "\t1\t0.000\t", 0);
        p.initDialog();
        EXPECT_TRUE(p.checkBox(IDC_FENSTERLOS).checked());
        p.userClick(IDC_ALLES_KOPIEREN);
        ASSERT_TRUE(fake.clipboard);
        EXPECT_EQ(felder(*fake.clipboard)[13], "0.000");
        EXPECT_EQ(p.staticText(IDC_VOLAUSL).text(), "0.0");

        // The page could replace the index when it reads its list, so the record goes straight to
        // Rechnen too. The 9 makes sure that 0.0 is written and not left over.
        AblAuslDaten d;
        d.Optionen = AblAuslDaten::Fensterlos;
        d.NassArtRL = 3;
        d.BetrFall = std::stoi(betr);
        d.VolAusl = 9;
        ablausl::Rechnen(d, raum);
        EXPECT_EQ(d.VolAusl, 0.0);
    }
    EXPECT_TRUE(fake.boxes.empty());
}

}  // namespace

// The page's window beside the published models: the comparison, the
// cautious plan and the window of the button "Vergleich".

#include "pages/drehkipp/Fenstervergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/Zahlen.h"
#include "pages/RaumDaten.h"
#include "pages/drehkipp/Berechnung.h"
#include "pages/drehkipp/CTabDrehKipp.h"
#include "support/SeitenTest.h"

namespace {

using namespace drehkipp;

// A clear opening 1.0 × 1.8 m, 30 °C inside and 0 °C outside, no wind and
// no heat sources; surfaces so large that the room air keeps its temperature
// through the airing, so that every mean is the model's steady flow.
struct Haltend {
    RaumDaten raum;
    DrehKippDaten d;
    Haltend() {
        raum.VolRaumluft = 50;
        // Makes the exchange with the surfaces outweigh the cooling by the incoming air.
        raum.UmschlFlaeche = 1e9;
        d.Raum = &raum;
        d.TempRaum = 30;
        d.TempAussen = 0;
        d.WindGeschw = 0;
        d.OeffBreite = 1.0;
        d.OeffHoehe = 1.8;
        // Both the number of persons and the activity are zeroed, so no heat source shifts the
        // temperature.
        d.AnzPers = 0;
        d.AktIdx = 0;
    }
};

TEST(Fenstervergleich, PublishedValuesReachThePageForEveryWindow) {
    struct Fall {
        const char* name;
        int fenster;
        double tempRaum, tempAussen;
        double wp, gp;  // m³/s per window, published
    };
    const Fall faelle[] = {
        {"innen wärmer, ein Fenster", 1, 30, 0, 0.4962, 0.4015},
        {"innen wärmer, drei Fenster", 3, 30, 0, 0.4962, 0.4015},
        {"innen kälter", 1, 15, 40, 0, 0.3683},
    };
    for (const Fall& f : faelle) {
        Haltend h;
        h.d.FensterAnz = f.fenster;
        h.d.TempRaum = f.tempRaum;
        h.d.TempAussen = f.tempAussen;
        // Has to run before VergleichBerechnen, which takes the page's data; the flow at the
        // start, VolFenster, is compared below.
        Rechnen(h.d, h.raum);
        const Fenstervergleich v = VergleichBerechnen(h.d);
        // The order of the models is fixed and used by index throughout: the program's own balance
        // comes last and is the one not marked as published.
        ASSERT_EQ(v.Modelle.size(), 4u) << f.name;
        EXPECT_EQ(v.Modelle[0].Name, "Warren–Parkins (BS 5925, CIBSE AM10)");
        // Published values are m³/s per window: 0.4962 * 3600 is about 1786 m³/h, and three
        // windows give about 5359 m³/h. With a colder room the expected value is 0 and the
        // relative tolerance vanishes, so 1e-9 is added.
        EXPECT_NEAR(v.Modelle[0].Strom, f.fenster * 3600 * f.wp, 2e-3 * f.fenster * 3600 * f.wp + 1e-9) << f.name;
        EXPECT_NEAR(v.Modelle[1].Strom, f.fenster * 3600 * f.gp, 1e-3 * f.fenster * 3600 * f.gp) << f.name;
        EXPECT_FALSE(v.Modelle[3].Veroeffentlicht);
        // The program's own balance, held at the start: the page's flow at the start.
        EXPECT_NEAR(v.Modelle[3].Strom, h.d.VolFenster, 1e-6 * h.d.VolFenster) << f.name;
        EXPECT_LE(v.Niedrigster, v.Median);
        EXPECT_LE(v.Median, v.Hoechster);
        EXPECT_EQ(v.Vorsichtigster().Strom, v.Niedrigster) << f.name;
    }
}

TEST(Fenstervergleich, WindOfTheProfileAndTheSashReachTheModels) {
    Haltend h;
    h.d.TempRaum = 20;
    h.d.TempAussen = 20;  // wind alone
    h.d.WindGeschw = 4;
    h.d.HoeheLZ = 15;
    h.d.RauhIdx = 0;
    h.d.FensterArt = 2;  // 1.0 × 1.2 m tilted by 15 cm at the top: 7.125°
    h.d.OeffHoehe = 1.2;
    h.d.OeffWeite = 15;
    Rechnen(h.d, h.raum);
    // Read after Rechnen, because the wind at the window depends on the roughness that Rechnen
    // takes from preset 0.
    const double u = LokalerWind(h.d);
    ASSERT_GT(u, 0);
    // About 0.127 of the 1.2 m² stays open at 7.125°, that is 0.152 m². Both models must receive
    // this reduced area, not the clear opening.
    const double flaeche = 1.2 * KippFaktorEN16798_7(std::atan(0.125) * 180 / std::numbers::pi);
    EXPECT_NEAR(h.d.OeffFlaeche, flaeche, 1e-6);
    const Fenstervergleich v = VergleichBerechnen(h.d);
    EXPECT_NEAR(v.Modelle[0].Strom, 3600 * 0.025 * flaeche * u, 1e-6);
    // Without a temperature difference the wind term and the constant 0.01 remain, so this model
    // would show a flow even in still air.
    EXPECT_NEAR(v.Modelle[1].Strom, 3600 * flaeche / 2 * std::sqrt(0.001 * u * u + 0.01), 1e-6);
}

TEST(Fenstervergleich, WithoutAConvergedWalkThereIsNoRatio) {
    RaumDaten raum;
    raum.VolRaumluft = 4;
    raum.UmschlFlaeche = 20;
    DrehKippDaten d;
    d.Raum = &raum;
    d.LueftDauer = 60;
    d.WaermePers = 67.5;
    Rechnen(d, raum);
    ASSERT_EQ(d.TempEnde, kNichtKonvergiert);
    const Fenstervergleich v = VergleichBerechnen(d);
    double r = 0;
    // VolFE is 0 without convergence, so a ratio to it has no meaning; the return value says so,
    // and r must not be used then.
    EXPECT_FALSE(v.Verhaeltnis(v.Median, r));
    // The fine integration needs no step rule: it has a flow where the walk has none.
    EXPECT_GT(v.Modelle[3].Strom, 0);
    const charts::Table t = VergleichTabelle(v);
    // One row fewer than in the converged case, with a dash where the ratio would stand.
    ASSERT_EQ(t.rows.size(), 7u) << "no VolFE row";
    for (const auto& zeile : t.rows) EXPECT_EQ(zeile[2], "–");
    EXPECT_EQ(VergleichBericht(v).zeilen[0].wert, formatFixed(v.Modelle[0].Strom, 0) + " / –");
}

TEST(Fenstervergleich, CautiousPlanAirsWithTheLowestPublishedFlow) {
    PlanEingaben e;
    e.VolRaumluft = 42;
    e.VolZu = 20;
    e.VolOffen = 620;
    e.TempEnde = 17.6;
    // Set to false to show that the cautious inputs replace it: a published flow does not depend
    // on the page's walk.
    e.Konvergiert = false;
    Fenstervergleich v;
    v.Modelle = {{"A", 500, 17.0, true, {}, {}},
                 {"B", 380, 18.1, true, {}, {}},
                 {"C", 450, 17.5, true, {}, {}},
                 {"eigen", 590, 17.4, false, {}, {}}};
    // Set by hand, since this comparison was not built by VergleichBerechnen.
    v.Niedrigster = 380;
    const PlanEingaben vorsichtig = VorsichtigeEingaben(e, v);
    // The lowest published flow plus the infiltration, 380 + 20; the old 620 is replaced and not
    // added to. The end temperature comes from the same model, B, so flow and cooling belong
    // together.
    EXPECT_EQ(vorsichtig.VolOffen, 400);
    EXPECT_EQ(vorsichtig.TempEnde, 18.1);
    EXPECT_TRUE(vorsichtig.Konvergiert);
    EXPECT_EQ(vorsichtig.VolRaumluft, 42);
    EXPECT_EQ(v.Vorsichtigster().Name, "B");
    EXPECT_EQ(Fenstervergleich{}.Vorsichtigster().Strom, 0) << "nothing calculated, nothing to air with";
}

// The page: the room as the HygAusl defaults fill it.
class VergleichDerSeite : public SeitenTest<CTabDrehKipp> {
protected:
    void SetUp() override {
        // The room's calculation is replaced by fixed values and set before starte(), so it is in
        // place when the page first needs it. PersGesamt comes to about 3.94.
        page.RaumBerechnen = [this] {
            raum.VolRaumluft = 42;
            raum.UmschlFlaeche = 86;
            raum.PersGesamt = 17.5 / 9 + 2;
            raum.AktIdx = 1;
            raum.AlterIdx = 5;
            raum.CO2Zu = 450;
            raum.CO2Anf = 450;
            raum.CO2Ausleg = 1400;
            raum.BelegZeit = 480;
        };
        starte();
    }
    const charts::Chart* fenster(const std::string& titel) const {
        // Searches from the newest drawing back, because each redraw adds an entry under the same
        // key. Ask again after a click: an earlier pointer does not show the new drawing.
        for (auto it = fake.charts.rbegin(); it != fake.charts.rend(); ++it)
            if (it->key == titel) return &it->chart;
        return nullptr;
    }
};

TEST_F(VergleichDerSeite, TheButtonOpensTheComparisonThatFollowsThePage) {
    page.userClick(IDC_VERGLEICH);
    const charts::Chart* c = fenster(kVergleichTitel);
    ASSERT_NE(c, nullptr);
    // Calculated from the page's current data, so it equals what the button has just drawn as long
    // as nothing is typed in between.
    const Fenstervergleich v = VergleichBerechnen(page.Daten);
    ASSERT_EQ(c->series.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c->series[i].name, v.Modelle[i].Kurzname);
        ASSERT_GE(c->series[i].points.size(), 9u);
        // The courses run to the end of the airing, not to the last full step.
        EXPECT_EQ(c->series[i].points.back().x, page.Daten.LueftDauer);
    }
    ASSERT_EQ(c->markerLines.size(), 1u);
    EXPECT_EQ(c->markerLines[0].value, page.Daten.VolFE);
    EXPECT_NE(c->text.find(formatFixed(v.Niedrigster, 0) + " / " + formatFixed(v.Median, 0)), std::string::npos)
        << c->text;
    ASSERT_TRUE(c->table);
    EXPECT_EQ(c->table->rows.size(), 8u);
    EXPECT_EQ(c->table->rows[0][1], text(IDC_VOLFE)) << "VolFE as the page shows it";

    // A new calculation redraws it; one that stops leaves a note and no series.
    page.userType(IDC_FENSTERANZ, "2");
    page.userClick(IDC_BERECHNEN);
    // Row 0 holds VolFE, so row 1 is the first model; its flow has to follow the second window.
    EXPECT_EQ(fenster(kVergleichTitel)->table->rows[1][1],
              formatFixed(VergleichBerechnen(page.Daten).Modelle[0].Strom, 0));
    // Text that is no number stops the calculation, and the open window must not go on showing the
    // old comparison.
    page.userType(IDC_FENSTERANZ, "zwei");
    page.userClick(IDC_BERECHNEN);
    EXPECT_TRUE(fenster(kVergleichTitel)->series.empty());
    EXPECT_EQ(fenster(kVergleichTitel)->note, "kein Vergleich: nicht berechnet");
}

TEST_F(VergleichDerSeite, ThePlanWindowShowsBothVerdicts) {
    page.userClick(IDC_LUEFTUNGSPLAN);
    const charts::Chart* c = fenster("Lüftungsplan");
    ASSERT_NE(c, nullptr);
    const Lueftungsplan mitVolFE = BerechneLueftungsplan(page.EingabenFuerPlan());
    const Lueftungsplan vorsichtig = BerechneLueftungsplan(page.EingabenFuerVorsichtigenPlan());
    // rfind from position 0 tests for a beginning: the verdict with VolFE comes first, the
    // cautious one follows.
    EXPECT_EQ(c->text.rfind(mitVolFE.Urteilstext(), 0), 0u) << c->text;
    const std::string zweite = "Vorsichtig, mit dem niedrigsten veröffentlichten Ansatz statt VolFE (";
    ASSERT_NE(c->text.find(zweite), std::string::npos) << c->text;
    EXPECT_NE(c->text.find(vorsichtig.Urteilstext()), std::string::npos) << c->text;
    // Less flow, more airings for the same limit.
    EXPECT_GT(vorsichtig.Lueftungen.size(), mitVolFE.Lueftungen.size());
}

}  // namespace

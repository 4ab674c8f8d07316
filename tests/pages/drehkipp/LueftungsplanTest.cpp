/*
 * Checks the airing plan, first as plain functions and then through the page.
 * BerechneLueftungsplan keeps the windows closed until the CO2 reaches the limit, airs for the set
 * time and repeats this until the occupancy ends, then gives a verdict. PlanVerlauf turns the same
 * inputs into the curve for the plan window. The expected values come from the CO2 balance, from
 * closed formulas or from an integral over the rows of the plan, so that the plan is not measured
 * against itself. On the page, the room is calculated first, then the page, then the plan.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/Zahlen.h"
#include "pages/drehkipp/CTabDrehKipp.h"
#include "pages/drehkipp/Lueftungsplan.h"
#include "physics/Personen.h"
#include "support/SeitenTest.h"

namespace {

using namespace drehkipp;

// An office of 42 m³ with 3.94 persons (170.8 l/h), tight windows, aired with
// 600 m³/h for 5 min over an eight-hour day.
PlanEingaben buero() {
    PlanEingaben e;
    e.VolRaumluft = 42;
    // In l/h, while volumes are in m³, so 1000 turns the ratio into ppm. In this room the closed
    // rise is 170800 / (60 * 42) = 67.8 ppm per minute.
    e.Emission = 170.8;
    e.CO2Zu = 450;
    e.CO2Anf = 450;
    e.CO2Ausleg = 1400;
    e.BelegZeit = 480;
    e.LueftDauer = 5;
    // The whole flow with the window open, infiltration included; tests that raise VolZu for an
    // airing plan have to raise this as well.
    e.VolOffen = 600;
    e.VolZu = 0;
    e.TempEnde = 17.6;
    e.TempRaum = 20;
    return e;
}

// The time integral of the course from the rows alone: with the windows closed
// and no infiltration the rise is linear; during an airing with flow Q the CO2
// balance gives the integral c_inf * t + (c_begin - c_end) * 60 V / Q.
double integralAusZeilen(const PlanEingaben& e, const Lueftungsplan& p) {
    // The level an endless airing would approach: 450 + 170800 / 600 = 734.7 ppm for the office.
    // The formula holds only while the windows let in VolOffen, so not for inputs marked as not
    // converged.
    const double cInf = e.CO2Zu + 1000.0 * e.Emission / e.VolOffen;
    double summe = 0, t = 0, c = e.CO2Anf;
    // A trapezoid is exact for a linear rise. The lambda captures t and c by reference and so
    // starts where the last airing ended.
    const auto zu = [&](double bis, double cBis) { summe += (c + cBis) / 2 * (bis - t); };
    for (const Lueftung& l : p.Lueftungen) {
        zu(l.Beginn, l.CO2Beginn);
        summe += cInf * (l.Ende - l.Beginn) + (l.CO2Beginn - l.CO2Ende) * 60 * e.VolRaumluft / e.VolOffen;
        t = l.Ende;
        c = l.CO2Ende;
    }
    // The closed time behind the last airing. It has length zero when that airing ends with the
    // occupancy.
    zu(e.BelegZeit, c + 1000.0 * e.Emission * (e.BelegZeit - t) / (60 * e.VolRaumluft));
    return summe;
}

TEST(Lueftungsplan, Verdicts) {
    struct Fall {
        const char* name;
        std::function<void(PlanEingaben&)> aendern;
        PlanUrteil urteil;
        int anzahl;        // airings
        const char* text;  // nullptr: not checked
    };
    // The office needs 170800 / 950 = 180 m³/h, which decides most cases. Periodic: the limit is
    // reached after 14.0 min, five minutes of airing bring 1400 down to 937 ppm, and the rise back
    // takes 6.8 min. The fortieth airing starts at 475.4 min and is cut to 4.6 min. With 200 m³/h
    // an airing only reaches 1369 ppm, which is back at the limit after 0.5 min.
    const Fall faelle[] = {
        {"large infiltration", [](PlanEingaben& e) { e.VolZu = 300; }, PlanUrteil::KeineLueftung, 0,
         "Keine Fensterlüftung nötig: die CO2-Konzentration bleibt unter 1400 ppm."},
        {"periodic", [](PlanEingaben&) {}, PlanUrteil::Plan, 40,
         "40 × 5 min lüften, dazwischen 6.8 min geschlossen (alle 11.8 min); die letzte Lüftung endet mit der "
         "Belegung nach 4.6 min."},
        {"a lesson", [](PlanEingaben& e) { e.BelegZeit = 45; }, PlanUrteil::Plan, 3,
         "3 × 5 min lüften, dazwischen 6.8 min geschlossen (alle 11.8 min)."},
        {"a single airing", [](PlanEingaben& e) { e.BelegZeit = 20; }, PlanUrteil::Plan, 1,
         "1 × 5 min lüften, ab Minute 14.0."},
        {"an hour's airing in a lesson", [](PlanEingaben& e) { e.BelegZeit = 45, e.LueftDauer = 60; },
         PlanUrteil::Plan, 1, "1 × 31.0 min lüften, ab Minute 14.0 bis zum Ende der Belegung."},
        {"closed shorter than open", [](PlanEingaben& e) { e.VolOffen = 200; }, PlanUrteil::DauerndOffen, 0,
         "Fenster dauernd offen halten: zwischen Lüftungen von 5 min nur 0.5 min geschlossen; nötig sind im "
         "Mittel 180 m³/h Außenluft."},
        {"airing too weak", [](PlanEingaben& e) { e.VolOffen = 150; }, PlanUrteil::NichtAusreichend, 1,
         "Fensterlüftung reicht nicht aus: nötig wären 180 m³/h Außenluft; bei dauernd offenem Fenster stellen "
         "sich 1589 ppm ein."},
        {"walk not converged", [](PlanEingaben& e) { e.Konvergiert = false; }, PlanUrteil::NichtAusreichend, 1,
         "Fensterlüftung reicht nicht aus (kein Fensterluftstrom: Lüftungsverlauf nicht konvergiert): "
         "nötig wären 180 m³/h Außenluft."},
        {"limit at the outdoor air", [](PlanEingaben& e) { e.CO2Ausleg = 450, e.CO2Anf = 400; },
         PlanUrteil::NichtAusreichend, 1,
         "Fensterlüftung reicht nicht aus: der Grenzwert 450 ppm liegt nicht über der CO2-Konzentration der "
         "Außenluft."},
        {"no airing time", [](PlanEingaben& e) { e.LueftDauer = 0; }, PlanUrteil::NichtAusreichend, 1, nullptr},
        {"no occupancy", [](PlanEingaben& e) { e.BelegZeit = 0, e.CO2Anf = 2000; }, PlanUrteil::KeineLueftung, 0,
         nullptr},
        {"no emission", [](PlanEingaben& e) { e.Emission = 0; }, PlanUrteil::KeineLueftung, 0, nullptr},
        {"no emission, start above", [](PlanEingaben& e) { e.Emission = 0, e.CO2Anf = 1600; }, PlanUrteil::Plan, 1,
         "1 × 5 min lüften, ab Minute 0.0."},
        {"no room", [](PlanEingaben& e) { e.VolRaumluft = 0; }, PlanUrteil::KeinRaum, 0, ""},
    };
    for (const Fall& f : faelle) {
        // A new copy for each case, so that one change does not leak into the next.
        PlanEingaben e = buero();
        f.aendern(e);
        const Lueftungsplan p = BerechneLueftungsplan(e);
        EXPECT_EQ(p.Urteil, f.urteil) << f.name;
        // Zero skips the count, as in the cases where the verdict alone matters.
        if (f.anzahl) {
            EXPECT_EQ(static_cast<int>(p.Lueftungen.size()), f.anzahl) << f.name;
        }
        // A plan that does not hold the limit shows no mean or maximum.
        EXPECT_EQ(p.MitKennwerten(), f.urteil != PlanUrteil::NichtAusreichend && f.urteil != PlanUrteil::KeinRaum)
            << f.name;
        // An airing is cut at the end of the occupancy and never runs past it.
        for (const Lueftung& l : p.Lueftungen) EXPECT_LE(l.Ende, std::max(e.BelegZeit, 0)) << f.name;
        if (f.text) {
            EXPECT_EQ(p.Urteilstext(), f.text) << f.name;
        }
        // Holds for the degenerate inputs too, such as no room volume or no occupancy.
        EXPECT_TRUE(std::isfinite(p.CO2Mittel) && std::isfinite(p.CO2Max)) << f.name;
        EXPECT_FALSE(p.Begrenzt) << f.name;
    }
}

// The lowest temperature is the end of an airing that cools, the start of
// one that warms; below 18 °C the plan says so.
TEST(Lueftungsplan, LowestTemperatureOfTheAirings) {
    struct Fall {
        double tempEnde;
        bool konvergiert;
        double tempMin;
        const char* hinweis;
    };
    for (const Fall& f :
         {Fall{16.0, true, 16.0, "Die Raumluft kühlt beim Lüften bis auf 16.0 °C ab (unter 18 °C)."},
          Fall{18.4, true, 18.4, ""}, Fall{23.0, true, 20.0, ""}, Fall{0, false, 20.0, ""}}) {
        // In the last case the walk did not converge, so TempEnde is no temperature and the room's
        // 20 °C has to stand.
        PlanEingaben e = buero();
        e.TempEnde = f.tempEnde;
        e.Konvergiert = f.konvergiert;
        const Lueftungsplan p = BerechneLueftungsplan(e);
        EXPECT_EQ(p.TempMin, f.tempMin) << f.tempEnde;
        EXPECT_EQ(p.Temperaturhinweis(), f.hinweis) << f.tempEnde;
    }
}

// The break airing inverts the balance with the window flow: the time it
// gives brings the balance itself from the limit to the target.
TEST(Lueftungsplan, BreakAiring) {
    struct Fall {
        const char* name;
        std::function<void(PlanEingaben&)> aendern;
        const char* text;
    };
    // With 734.7 ppm as the level of the open window, the time is 60 * 42 / 600 * ln((1400 -
    // 734.7) / (850 - 734.7)) = 7.4 min. At 150 m³/h that level is 1589 ppm, above the target, so
    // no time exists.
    const Fall faelle[] = {
        {"to outdoor + 400", [](PlanEingaben&) {},
         "In der Pause 7.4 min öffnen, um von 1400 auf 850 ppm zu kommen."},
        {"a typed target", [](PlanEingaben& e) { e.CO2Pause = 1000; },
         "In der Pause 3.9 min öffnen, um von 1400 auf 1000 ppm zu kommen."},
        {"below what the window reaches", [](PlanEingaben& e) { e.VolOffen = 150; },
         "In der Pause sind 850 ppm mit offenem Fenster nicht zu erreichen: die CO2-Konzentration sinkt nur bis "
         "1589 ppm."},
        {"target above the limit", [](PlanEingaben& e) { e.CO2Pause = 1500; },
         "In der Pause ist kein Öffnen nötig: 1400 ppm liegen nicht über 1500 ppm."},
    };
    for (const Fall& f : faelle) {
        PlanEingaben e = buero();
        f.aendern(e);
        const PausenLueftung p = BerechneLueftungsplan(e).Pause;
        EXPECT_EQ(p.Text(), f.text) << f.name;
        if (p.Erreichbar && p.Minuten > 0) {
            // The balance depends on time and volume only through their ratio: 7.36 min in 42 m³
            // equal 1 min in 5.7 m³. This way the fractional time can be checked with a whole
            // minute.
            const double V = e.VolRaumluft / p.Minuten;  // one minute of a room that many times smaller
            EXPECT_NEAR(CO2KonzEnde({.V = V, .Q = e.VolOffen, .cZu = e.CO2Zu, .cAnf = p.Von, .E = e.Emission}, 1),
                        p.Auf, 1e-6)
                << f.name;
        }
    }
}

TEST(Lueftungsplan, WithoutAiringTheMeanAndMaximumAreThoseOfTheClosedRoom) {
    PlanEingaben e = buero();
    // Closed, the room then heads for 450 + 170800 / 300 = 1019 ppm and stays below the limit. It
    // rises all the time, so the maximum is the value at the end.
    e.VolZu = 300;
    const Lueftungsplan p = BerechneLueftungsplan(e);
    EXPECT_DOUBLE_EQ(p.CO2Mittel, CO2KonzMittel({.V = 42, .Q = 300, .cZu = 450, .cAnf = 450, .E = 170.8}, 480));
    EXPECT_DOUBLE_EQ(p.CO2Max, CO2KonzEnde({.V = 42, .Q = 300, .cZu = 450, .cAnf = 450, .E = 170.8}, 480));
    EXPECT_EQ(p.OffenZeit, 0);
    EXPECT_EQ(p.Intervall, 0);

    // No occupancy: the start value, even above the limit.
    e.BelegZeit = 0;
    e.CO2Anf = 2000;
    const Lueftungsplan leer = BerechneLueftungsplan(e);
    // With no time to average over, the mean is the start value and not a division by zero.
    EXPECT_EQ(leer.CO2Mittel, 2000);
    EXPECT_EQ(leer.CO2Max, 2000);
}

TEST(Lueftungsplan, FirstClosedIntervalInvertsTheBalance) {
    // Even 120 m³/h is below the 180 m³/h needed, so the closed room still reaches the limit in
    // all three cases.
    for (double infiltration : {0.0, 20.0, 120.0}) {
        PlanEingaben e = buero();
        e.VolZu = infiltration;
        // The open flow contains the infiltration, which does not stop when the window opens.
        e.VolOffen = 600 + infiltration;
        const Lueftungsplan p = BerechneLueftungsplan(e);
        ASSERT_FALSE(p.Lueftungen.empty()) << infiltration;
        const Lueftung& l = p.Lueftungen.front();
        EXPECT_NEAR(l.CO2Beginn, 1400, 1e-9) << infiltration;
        // The whole minutes around the start, through the balance itself.
        const int vor = static_cast<int>(std::floor(l.Beginn));
        EXPECT_LT(CO2KonzEnde({.V = 42, .Q = infiltration, .cZu = 450, .cAnf = 450, .E = 170.8}, vor), 1400)
            << infiltration;
        EXPECT_GE(CO2KonzEnde({.V = 42, .Q = infiltration, .cZu = 450, .cAnf = 450, .E = 170.8}, vor + 1), 1400)
            << infiltration;
        // Starts from the row's own CO2Beginn and not from 1400, so a rounding error in the start
        // does not count against the airing.
        EXPECT_DOUBLE_EQ(
            l.CO2Ende,
            CO2KonzEnde({.V = 42, .Q = 600 + infiltration, .cZu = 450, .cAnf = l.CO2Beginn, .E = 170.8}, 5))
            << infiltration;
    }
    // Closed without infiltration the rise is linear: 950 ppm at 170.8 l/h in 42 m³.
    EXPECT_NEAR(BerechneLueftungsplan(buero()).Lueftungen.front().Beginn, 60 * 42 * 950 / 170800.0, 1e-12);
}

TEST(Lueftungsplan, PeriodicCyclesRepeat) {
    const PlanEingaben e = buero();
    const Lueftungsplan p = BerechneLueftungsplan(e);
    const auto& ls = p.Lueftungen;
    ASSERT_GE(ls.size(), 3u);
    for (std::size_t i = 1; i < ls.size(); ++i) {
        EXPECT_NEAR(ls[i].Beginn - ls[i - 1].Ende, p.Intervall, 1e-9) << i;
        EXPECT_NEAR(ls[i].CO2Beginn, 1400, 1e-9) << i;
        // The last airing may be cut short by the end of the occupancy and then ends at a higher
        // concentration.
        if (ls[i].Ende < 480) {
            EXPECT_NEAR(ls[i].CO2Ende, ls[0].CO2Ende, 1e-9) << i;
        }
    }
    EXPECT_LE(ls.back().Ende, 480);
    // Every cycle is one closed interval and one airing; the next airing would start after the occupancy.
    EXPECT_GT(ls.back().Ende + p.Intervall, 480);
    double offen = 0;
    for (const Lueftung& l : ls) offen += l.Ende - l.Beginn;
    // 39 full airings and the shortened one give about 199.6 min.
    EXPECT_DOUBLE_EQ(p.OffenZeit, offen);
    // The course starts at 450 ppm and opens at the limit, so the limit itself is the peak.
    EXPECT_NEAR(p.CO2Max, 1400, 1e-9);
    EXPECT_NEAR(p.CO2Mittel, integralAusZeilen(e, p) / 480, 1e-9);
}

TEST(Lueftungsplan, StartAboveTheLimit) {
    PlanEingaben e = buero();
    e.CO2Anf = 1800;
    Lueftungsplan p = BerechneLueftungsplan(e);
    ASSERT_EQ(p.Urteil, PlanUrteil::Plan);
    // No closed interval comes first; the row records the real start of 1800 ppm, not the limit.
    // This airing ends near 1059 ppm, so 1800 stays the maximum.
    EXPECT_EQ(p.Lueftungen.front().Beginn, 0);
    EXPECT_EQ(p.Lueftungen.front().CO2Beginn, 1800);
    EXPECT_EQ(p.CO2Max, 1800);
    EXPECT_NEAR(p.CO2Mittel, integralAusZeilen(e, p) / 480, 1e-9);

    // One airing too short for so high a start is followed by the next at once,
    // as long as airing heads below the limit.
    e.CO2Anf = 20000;
    e.LueftDauer = 1;
    p = BerechneLueftungsplan(e);
    ASSERT_EQ(p.Urteil, PlanUrteil::Plan);
    ASSERT_GE(p.Lueftungen.size(), 2u);
    // One minute only brings 20000 down to about 15900 ppm. The closed interval between the two
    // airings then has length zero, hence the exact equality below.
    EXPECT_GE(p.Lueftungen[0].CO2Ende, 1400);
    EXPECT_EQ(p.Lueftungen[1].Beginn, p.Lueftungen[0].Ende);
    EXPECT_NEAR(p.CO2Mittel, integralAusZeilen(e, p) / 480, 1e-9);
}

TEST(Lueftungsplan, NotEnoughEndsThePlanAndTheRoomStaysClosed) {
    PlanEingaben e = buero();
    e.VolOffen = 150;
    const Lueftungsplan p = BerechneLueftungsplan(e);
    // The open window tends to 1589 ppm, so the airing ends near 1449 ppm, above its start.
    // Further airings could not help, and the plan stops after the first.
    ASSERT_EQ(p.Lueftungen.size(), 1u);
    EXPECT_NEAR(p.VolNoetig, 170800.0 / 950, 1e-9);
    EXPECT_GE(p.Lueftungen[0].CO2Ende, 1400);
    EXPECT_DOUBLE_EQ(p.OffenZeit, 5);
    // Closed after the airing, the concentration rises linearly to the end.
    const Lueftung& l = p.Lueftungen[0];
    // 67.8 ppm per minute over the remaining 461 min lead to about 32700 ppm. That is why such a
    // plan shows no mean or maximum.
    EXPECT_NEAR(p.CO2Max, l.CO2Ende + 170800.0 * (480 - l.Ende) / (60 * 42), 1e-9);

    e.Konvergiert = false;  // the window flow typed in does not count then
    const Lueftungsplan ohne = BerechneLueftungsplan(e);
    // Only the infiltration is left as flow, and it is 0 here: the airing itself then raises the
    // concentration by 5 * 67.8 ppm.
    EXPECT_EQ(ohne.Lueftungen[0].CO2Ende, CO2KonzEnde({.V = 42, .Q = 0, .cZu = 450, .cAnf = 1400, .E = 170.8}, 5));
}

TEST(Lueftungsplan, StopsAfterAThousandAirings) {
    // Each one-minute airing lowers the concentration by 7 ppm, which returns in 0.1 min.
    PlanEingaben e = buero();
    e.BelegZeit = 1440;
    e.LueftDauer = 1;
    e.VolOffen = 200;
    // A cycle takes about 1.1 min, so the day would need nearly 1290 airings; the thousandth ends
    // well before minute 1440.
    const Lueftungsplan p = BerechneLueftungsplan(e);
    EXPECT_EQ(p.Lueftungen.size(), static_cast<std::size_t>(kMaxLueftungen));
    EXPECT_TRUE(p.Begrenzt);
    // Closed for a tenth of the airing: that is no plan but an open window.
    EXPECT_EQ(p.Urteil, PlanUrteil::DauerndOffen);
    EXPECT_LT(p.Lueftungen.back().Ende, 1440);
    // The curve still covers the whole occupancy, although the rows stop earlier.
    EXPECT_EQ(PlanVerlauf(e).columns[0].values.back(), 1440);
}

TEST(PlanVerlauf, EveryMinuteAndTheAiringEdges) {
    const PlanEingaben e = buero();
    const Lueftungsplan p = BerechneLueftungsplan(e);
    const charts::Course v = PlanVerlauf(e);
    ASSERT_EQ(v.columns.size(), 2u);
    EXPECT_EQ(charts::withUnit(v.columns[1].name, v.columns[1].unit), "CO2-Konzentration [ppm]");
    const std::vector<double>& zeit = v.columns[0].values;
    const std::vector<double>& co2 = v.columns[1].values;
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(zeit.front(), 0);
    EXPECT_EQ(co2.front(), 450);
    EXPECT_EQ(zeit.back(), 480);
    for (std::size_t i = 1; i < v.size(); ++i) {
        // Strictly rising times mean that an airing edge on a whole minute must not give a second
        // point.
        ASSERT_GT(zeit[i], zeit[i - 1]) << i;
        EXPECT_LE(zeit[i] - zeit[i - 1], 1.0) << i;
        EXPECT_LE(co2[i], p.CO2Max + 1e-9) << i;
    }
    // Looks for exactly equal times, so the curve has to hold the very values of the plan's rows.
    // -1 stands for no such point, which the check of the whole minutes relies on.
    const auto punkt = [&](double t) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (zeit[i] == t) return co2[i];
        return -1.0;
    };
    for (const Lueftung& l : p.Lueftungen) {
        EXPECT_EQ(punkt(l.Beginn), l.CO2Beginn);
        EXPECT_EQ(punkt(l.Ende), l.CO2Ende);
    }
    for (int m = 0; m <= 480; ++m) EXPECT_GE(punkt(m), 0) << "minute " << m;
    // Closed and without infiltration the course rises linearly from the start.
    EXPECT_NEAR(punkt(10), 450 + 170800.0 * 10 / (60 * 42), 1e-9);

    PlanEingaben kurz = e;
    kurz.BelegZeit = 0;
    // Without occupancy the start value remains as one point; without a room there is no curve at
    // all.
    EXPECT_EQ(PlanVerlauf(kurz).size(), 1u);
    kurz.VolRaumluft = 0;
    EXPECT_TRUE(PlanVerlauf(kurz).empty());
}

// The page's plan: the room's calculation first (here a stand-in that fills
// the room as the HygAusl defaults do), then the page's, then the plan.
class PlanDerSeite : public SeitenTest<CTabDrehKipp> {
protected:
    void SetUp() override {
        // Runs whenever the page asks for the room and reads volumen at that moment, so a test can
        // change the room between two calculations.
        page.RaumBerechnen = [this] {
            ++raumBerechnet;
            raum.VolRaumluft = volumen;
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
    // What the plan window shows now.
    const charts::Chart* planFenster() const {
        // Newest drawing first, since redraws of the plan window are added to the list.
        for (auto it = fake.charts.rbegin(); it != fake.charts.rend(); ++it)
            if (it->key == "Lüftungsplan") return &it->chart;
        return nullptr;
    }
    // Counts the calls, to tell whether a plan was calculated afresh or taken from the last
    // calculation.
    int raumBerechnet = 0;
    double volumen = 42;
};

TEST_F(PlanDerSeite, CalculatesTheRoomAndThePageFirst) {
    page.userType(IDC_INFILTRATION, "20");
    const auto plan = page.PlanBerechnen();
    EXPECT_EQ(raumBerechnet, 1);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{});
    ASSERT_TRUE(plan);
    EXPECT_EQ(text(IDC_VOLFE), formatFixed(page.Daten.VolFE, 0)) << "the page shows what the plan used";

    const PlanEingaben e = page.EingabenFuerPlan();
    // 43.3 l/h per person for this activity and age, times 3.94 persons: the 170.8 l/h of the
    // office above.
    EXPECT_DOUBLE_EQ(e.Emission, 43.3 * raum.PersGesamt);
    EXPECT_EQ(e.VolZu, 20);
    // The page's mean window flow does not contain the infiltration, so it is added here, as the
    // plan expects.
    EXPECT_DOUBLE_EQ(e.VolOffen, page.Daten.VolFE + 20);
    EXPECT_EQ(e.LueftDauer, 5);
    EXPECT_EQ(e.BelegZeit, 480);
    EXPECT_EQ(e.TempEnde, page.Daten.TempEnde);
    EXPECT_TRUE(e.Konvergiert);
    EXPECT_EQ(plan->Lueftungen.size(), BerechneLueftungsplan(e).Lueftungen.size());
    EXPECT_EQ(plan->Urteil, PlanUrteil::Plan);
}

// Without calculating, the plan takes the page as its last calculation left
// it; a page whose calculation stopped has no plan either way.
TEST_F(PlanDerSeite, WithoutCalculatingTakesTheLastCalculation) {
    const auto plan = page.PlanBerechnen();
    ASSERT_TRUE(plan);
    fake.clear();
    // With false nothing is recalculated; the data left by the call above are used.
    const auto ohne = page.PlanBerechnen(false);
    EXPECT_EQ(raumBerechnet, 1) << "neither the room nor the page calculated again";
    EXPECT_TRUE(fake.boxTexts().empty());
    ASSERT_TRUE(ohne);
    EXPECT_EQ(ohne->Tabelle({}), plan->Tabelle({}));
    EXPECT_EQ(page.VorsichtigenPlanBerechnen(false)->Tabelle({}), page.VorsichtigenPlanBerechnen()->Tabelle({}));
    ASSERT_TRUE(page.VergleichBerechnen(false));
    EXPECT_EQ(page.VergleichBerechnen(false)->Modelle.size(), page.VergleichBerechnen()->Modelle.size());

    // Takes effect only with the next calculation, so the full call has to come first. Its failure
    // is remembered, and the calls with false then refuse as well.
    volumen = 0;
    EXPECT_FALSE(page.PlanBerechnen());
    EXPECT_FALSE(page.PlanBerechnen(false));
    EXPECT_FALSE(page.VergleichBerechnen(false));
}

// The page answers the break airing from the limit down to its target: the
// outdoor air + 400 ppm while the field is empty, else what is typed there.
TEST_F(PlanDerSeite, ThePageShowsTheBreakAiring) {
    // Fills the room before the clicks below, since the break airing needs its volume and
    // emission.
    page.RaumBerechnen();
    struct Fall {
        const char* getippt;
        double ziel;
    };
    // The empty field gives 450 + 400 = 850 ppm. A decimal comma and a unit behind the number are
    // accepted.
    for (const Fall& f : {Fall{"", 850}, Fall{"1000", 1000}, Fall{"950,5 ppm", 950.5}}) {
        page.userType(IDC_CO2PAUSE, f.getippt);
        page.userClick(IDC_BERECHNEN);
        EXPECT_TRUE(fake.boxes.empty()) << f.getippt;
        const PlanEingaben e = page.EingabenFuerPlan();
        const PausenLueftung p = BerechnePause(e, 1400);
        EXPECT_EQ(p.Auf, f.ziel) << f.getippt;
        EXPECT_EQ(text(IDC_PAUSENZEIT), formatFixed(p.Minuten, 1)) << f.getippt;
        EXPECT_GT(p.Minuten, 0) << f.getippt;
    }
    page.userType(IDC_CO2PAUSE, "viel");
    page.userClick(IDC_BERECHNEN);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Ungültige Zahleneingabe in Pausenlüftung"});
}

TEST_F(PlanDerSeite, NoPlanWhenThePageCalculationStops) {
    volumen = 0;
    EXPECT_FALSE(page.PlanBerechnen());
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Kein Raumluftvolumen berechnet"});

    // Removes the first message, so that the list below can hold just the one for the airing time.
    fake.clear();
    volumen = 42;
    page.userType(IDC_LUEFTDAUER, "fünf");
    EXPECT_FALSE(page.PlanBerechnen());
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Ungültige Zahleneingabe in Lüftungsdauer"});
}

TEST_F(PlanDerSeite, AWalkThatDidNotConvergeGivesNoPlan) {
    volumen = 4;
    page.userType(IDC_LUEFTDAUER, "60");
    // BerechneLueftungsplan itself would answer such inputs with a verdict, but the page gives no
    // plan at all. The inputs can still be read and carry the mark.
    EXPECT_FALSE(page.PlanBerechnen());
    EXPECT_FALSE(page.EingabenFuerPlan().Konvergiert);
}

TEST_F(PlanDerSeite, TheButtonOpensThePlanWindowThatFollowsThePage) {
    page.userClick(IDC_LUEFTUNGSPLAN);
    ASSERT_EQ(fake.charts.size(), 1u);
    // The button brings the window to the front; a redraw after a calculation, checked further
    // down, does not.
    EXPECT_TRUE(fake.charts[0].raised);
    const charts::Chart* c = planFenster();
    ASSERT_NE(c, nullptr);
    const Lueftungsplan plan = BerechneLueftungsplan(page.EingabenFuerPlan());
    ASSERT_EQ(plan.Urteil, PlanUrteil::Plan);

    EXPECT_EQ(c->title, "Lüftungsplan – Raum 01-12 Sekreteriat");
    EXPECT_EQ(charts::axisTitle(c->y), "CO2-Konzentration [ppm]");
    EXPECT_EQ(charts::axisTitle(c->x), "Zeit [min]");
    ASSERT_EQ(c->series.size(), 1u);
    // The curve uses all points of PlanVerlauf, not just the rows of the table.
    EXPECT_EQ(c->series[0].points.size(), PlanVerlauf(page.EingabenFuerPlan()).size());
    ASSERT_EQ(c->markerLines.size(), 1u);
    EXPECT_EQ(c->markerLines[0].value, 1400);
    EXPECT_EQ(c->markerLines[0].label, "Grenzwert 1400 ppm");
    ASSERT_EQ(c->bands.size(), plan.Lueftungen.size());
    EXPECT_EQ(c->bands[0].from, plan.Lueftungen[0].Beginn);
    EXPECT_EQ(c->bands[0].to, plan.Lueftungen[0].Ende);
    EXPECT_EQ(c->text.substr(0, c->text.find('\n')), plan.Urteilstext());
    EXPECT_NE(c->text.find("CO2 Mittel " + formatFixed(plan.CO2Mittel, 0) + " ppm"), std::string::npos) << c->text;
    ASSERT_TRUE(c->table);
    EXPECT_EQ(c->table->header.size(), 4u);
    ASSERT_EQ(c->table->rows.size(), plan.Lueftungen.size());
    EXPECT_EQ(c->table->rows[0], (std::vector<std::string>{"14.0", "19.0", "1400.0", "936.7"}));
    EXPECT_EQ(c->table->copy, plan.Tabelle({}));

    // Open, it follows the page's calculations; one that stops leaves no plan in it.
    page.userType(IDC_LUEFTDAUER, "10");
    page.userClick(IDC_BERECHNEN);
    ASSERT_EQ(fake.charts.size(), 2u);
    EXPECT_FALSE(fake.charts[1].raised);
    // Airings twice as long lower the concentration further and leave longer closed times, so
    // fewer fit into the day.
    EXPECT_LT(planFenster()->table->rows.size(), plan.Lueftungen.size());
    page.userType(IDC_LUEFTDAUER, "x");
    page.userClick(IDC_BERECHNEN);
    // Fetched again, because the drawing without a plan is a new entry.
    c = planFenster();
    EXPECT_FALSE(c->table);
    EXPECT_TRUE(c->series.empty());
    EXPECT_EQ(c->note, "kein Lüftungsplan: nicht berechnet");

    // Closed, it stays closed; without a plan the button opens nothing.
    fake.openCharts.clear();
    fake.charts.clear();
    page.userClick(IDC_BERECHNEN);
    page.userClick(IDC_LUEFTUNGSPLAN);
    EXPECT_TRUE(fake.charts.empty());
}

}  // namespace

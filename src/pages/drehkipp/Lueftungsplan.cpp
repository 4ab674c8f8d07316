#include "pages/drehkipp/Lueftungsplan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Kopie.h"
#include "common/Zahlen.h"
#include "pages/RaumDaten.h"
#include "pages/drehkipp/DrehKippDaten.h"
#include "physics/Personen.h"

namespace drehkipp {

namespace {

constexpr double kNie = std::numeric_limits<double>::infinity();

// One stretch of the course with one flow: closed or aired.
struct Abschnitt {
    double Beginn = 0;
    double Ende = 0;
    double CO2Beginn = 0;
    double CO2Ende = 0;
    double Vol = 0;  // m³/h
};

// The balance functions count whole minutes. They depend on the time only
// through t / V, so `minuten` is passed as one minute of a room that many
// times smaller; whole minutes go through unchanged.
struct Bilanz {
    double V, CO2Zu, E;

    double ende(double Q, double c, double minuten) const {
        if (!(minuten > 0)) return c;
        if (minuten == std::floor(minuten) && minuten <= std::numeric_limits<int>::max())
            return CO2KonzEnde({.V = V, .Q = Q, .cZu = CO2Zu, .cAnf = c, .E = E}, static_cast<int>(minuten));
        return CO2KonzEnde({.V = V / minuten, .Q = Q, .cZu = CO2Zu, .cAnf = c, .E = E}, 1);
    }

    double mittel(double Q, double c, double minuten) const {
        if (!(minuten > 0)) return c;
        if (minuten == std::floor(minuten) && minuten <= std::numeric_limits<int>::max())
            return CO2KonzMittel({.V = V, .Q = Q, .cZu = CO2Zu, .cAnf = c, .E = E}, static_cast<int>(minuten));
        return CO2KonzMittel({.V = V / minuten, .Q = Q, .cZu = CO2Zu, .cAnf = c, .E = E}, 1);
    }

    // The balance with the flow Q heads below `grenze` (its steady state lies below it).
    bool sinktUnter(double Q, double grenze) const {
        if (Q > 0) return CO2Zu + 1000.0 * E / Q < grenze;
        return E < 0;
    }

    // Minutes until the concentration rises from c to `grenze` with the flow Q:
    // the end-concentration formula solved for the time. 0 when c is at or above
    // it already; kNie when the steady state does not lie above it.
    double zeitBis(double Q, double c, double grenze) const {
        if (c >= grenze) return 0;
        if (Q > 0) {
            const double cInf = CO2Zu + 1000.0 * E / Q;
            if (!(cInf > grenze)) return kNie;
            // h = exp(-Q t / 60 V) = (cInf - grenze) / (cInf - c)
            return 60.0 * V / Q * std::log1p((grenze - c) / (cInf - grenze));
        }
        const double g = 1000.0 * E;
        if (!(g > 0)) return kNie;
        return 60.0 * V * (grenze - c) / g;
    }
};

// The window flow of an airing, as the walk of the plan takes it.
double offenerStrom(const PlanEingaben& e) {
    const double zu = std::max(e.VolZu, 0.0);
    return e.Konvergiert ? std::max(e.VolOffen, zu) : zu;
}

// Walks the plan and fills `plan` but for the mean and the maximum; returns the
// stretches of the course, which cover 0 to BelegZeit without gaps.
std::vector<Abschnitt> planAbschnitte(const PlanEingaben& e, Lueftungsplan& plan) {
    const Bilanz b{e.VolRaumluft, e.CO2Zu, e.Emission};
    const double T = std::max(e.BelegZeit, 0);
    const double D = std::max(e.LueftDauer, 0);
    const double L = e.CO2Ausleg;
    const double zu = std::max(e.VolZu, 0.0);
    // Without a window flow an airing lets in only the infiltration.
    const double offen = offenerStrom(e);

    std::vector<Abschnitt> teile;
    double t = 0;
    double c = e.CO2Anf;
    // On by `dauer` minutes with the flow Q; the stretch ends at T at the latest.
    // A whole airing keeps its length exact, so that it counts whole minutes.
    const auto weiter = [&](double dauer, double Q) {
        double bis = t + dauer;
        if (bis >= T) bis = T, dauer = T - t;
        if (!(dauer > 0)) return;
        const double cEnde = b.ende(Q, c, dauer);
        teile.push_back({t, bis, c, cEnde, Q});
        t = bis;
        c = cEnde;
    };

    plan.Urteil = PlanUrteil::KeineLueftung;
    for (;;) {
        const double bisGrenze = b.zeitBis(zu, c, L);
        if (t + bisGrenze >= T || static_cast<int>(plan.Lueftungen.size()) == kMaxLueftungen) {
            plan.Begrenzt = t + bisGrenze < T;
            weiter(T, zu);  // closed to the end of the occupancy
            break;
        }
        weiter(bisGrenze, zu);

        Lueftung l{t, t, c, c};
        weiter(D, offen);
        l.Ende = t;
        l.CO2Ende = c;
        plan.Lueftungen.push_back(l);
        plan.OffenZeit += l.Ende - l.Beginn;
        plan.Urteil = PlanUrteil::Plan;

        // An airing that ends above the limit only for being too short is
        // followed by the next one at once; one that cannot get below it ends the plan.
        if (c >= L && !(D > 0 && b.sinktUnter(offen, L))) {
            plan.Urteil = PlanUrteil::NichtAusreichend;
            weiter(T, zu);  // closed to the end of the occupancy
            break;
        }
    }

    const auto& ls = plan.Lueftungen;
    if (ls.size() >= 2) {
        plan.Intervall = ls.back().Beginn - ls[ls.size() - 2].Ende;
    } else if (ls.size() == 1) {
        plan.Intervall = ls.front().Beginn;
    }
    // Closed for less time than open: no rhythm a person keeps, the windows stay open.
    if (plan.Urteil == PlanUrteil::Plan && ls.size() >= 2 && plan.Intervall < ls.front().Ende - ls.front().Beginn)
        plan.Urteil = PlanUrteil::DauerndOffen;
    if (plan.Urteil == PlanUrteil::NichtAusreichend || plan.Urteil == PlanUrteil::DauerndOffen) {
        plan.KeinStromReicht = !(L > e.CO2Zu);
        if (!plan.KeinStromReicht) plan.VolNoetig = 1000.0 * e.Emission / (L - e.CO2Zu);
    }
    if (offen > 0) plan.CO2Offen = e.CO2Zu + 1000.0 * e.Emission / offen;
    return teile;
}

}  // namespace

PlanEingaben PlanEingabenAus(const RaumDaten& raum, const DrehKippDaten& d) {
    PlanEingaben e;
    e.VolRaumluft = raum.VolRaumluft;
    // The emission of the room's CO2 balance; its hints are the room calculation's to show.
    e.Emission = raum.Emission();
    e.CO2Zu = raum.CO2Zu;
    e.CO2Anf = raum.CO2Anf;
    e.CO2Ausleg = raum.CO2Ausleg;
    e.BelegZeit = raum.BelegZeit;
    e.LueftDauer = d.LueftDauer;
    e.VolZu = d.Infiltration;
    e.VolOffen = d.VolFE + d.Infiltration;
    e.TempEnde = d.TempEnde;
    e.TempRaum = d.TempRaum;
    e.Konvergiert = d.Konvergiert();
    e.CO2Pause = d.CO2Pause;
    return e;
}

Lueftungsplan BerechneLueftungsplan(const PlanEingaben& e) {
    Lueftungsplan plan;
    plan.LueftDauer = std::max(e.LueftDauer, 0);
    plan.CO2Ausleg = e.CO2Ausleg;
    plan.TempEnde = e.TempEnde;
    plan.Konvergiert = e.Konvergiert;
    if (!(e.VolRaumluft > 0)) return plan;

    const std::vector<Abschnitt> teile = planAbschnitte(e, plan);
    const Bilanz b{e.VolRaumluft, e.CO2Zu, e.Emission};
    // Each stretch is one exponential approach: its mean in closed form, its
    // maximum at one of its ends.
    double integral = 0;
    plan.CO2Max = e.CO2Anf;
    for (const Abschnitt& a : teile) {
        integral += b.mittel(a.Vol, a.CO2Beginn, a.Ende - a.Beginn) * (a.Ende - a.Beginn);
        plan.CO2Max = std::max(plan.CO2Max, a.CO2Ende);
    }
    plan.CO2Mittel = e.BelegZeit > 0 ? integral / e.BelegZeit : e.CO2Anf;
    plan.TempMin = plan.Lueftungen.empty() || !e.Konvergiert ? e.TempRaum : std::min(e.TempRaum, e.TempEnde);
    plan.Pause = BerechnePause(e, e.CO2Ausleg);
    return plan;
}

PausenLueftung BerechnePause(const PlanEingaben& e, double von) {
    PausenLueftung p;
    p.Von = von;
    p.Auf = e.CO2Pause > 0 ? e.CO2Pause : e.CO2Zu + kPauseUeberAussen;
    const double Q = offenerStrom(e);
    const double E = 1000.0 * e.Emission;  // l/h to the ppm of m³/h
    p.Grenze = Q > 0 ? e.CO2Zu + E / Q : (E > 0 ? kNie : e.CO2Zu);
    if (!(p.Von > p.Auf) || !(e.VolRaumluft > 0)) return p;
    if (!(p.Auf > p.Grenze)) {
        p.Erreichbar = false;
        return p;
    }
    if (!(Q > 0)) {
        // Without flow and without emission nothing changes; with a negative emission it falls linearly.
        p.Erreichbar = E < 0;
        if (p.Erreichbar) p.Minuten = 60.0 * e.VolRaumluft * (p.Von - p.Auf) / -E;
        return p;
    }
    // c(t) = Grenze + (Von - Grenze) exp(-Q t / 60 V), solved for c = Auf.
    p.Minuten = 60.0 * e.VolRaumluft / Q * std::log((p.Von - p.Grenze) / (p.Auf - p.Grenze));
    return p;
}

std::string PausenLueftung::Text() const {
    const std::string von = formatFixed(Von, 0), auf = formatFixed(Auf, 0);
    if (!(Von > Auf))
        return "In der Pause ist kein Öffnen nötig: " + von + " ppm liegen nicht über " + auf + " ppm.";
    if (!Erreichbar) {
        std::string s = "In der Pause sind " + auf + " ppm mit offenem Fenster nicht zu erreichen";
        if (std::isfinite(Grenze)) s += ": die CO2-Konzentration sinkt nur bis " + formatFixed(Grenze, 0) + " ppm";
        return s + ".";
    }
    return "In der Pause " + formatFixed(Minuten, 1) + " min öffnen, um von " + von + " auf " + auf +
           " ppm zu kommen.";
}

std::string Lueftungsplan::Temperaturhinweis() const {
    if (Lueftungen.empty() || !(TempMin < kTempBehaglich)) return "";
    return "Die Raumluft kühlt beim Lüften bis auf " + formatFixed(TempMin, 1) + " °C ab (unter " +
           formatFixed(kTempBehaglich, 0) + " °C).";
}

charts::Course PlanVerlauf(const PlanEingaben& e) {
    charts::Course verlauf{{{"Zeit", "min", {}}, {"CO2-Konzentration", "ppm", {}}}};
    if (!(e.VolRaumluft > 0)) return verlauf;
    std::vector<double>& zeit = verlauf.columns[0].values;
    std::vector<double>& co2 = verlauf.columns[1].values;
    const auto punkt = [&](double t, double c) {
        zeit.push_back(t);
        co2.push_back(c);
    };
    Lueftungsplan plan;
    const std::vector<Abschnitt> teile = planAbschnitte(e, plan);
    const Bilanz b{e.VolRaumluft, e.CO2Zu, e.Emission};
    const std::size_t n = std::max(e.BelegZeit, 0) + 2 * plan.Lueftungen.size() + 2;
    zeit.reserve(n);
    co2.reserve(n);
    punkt(0, e.CO2Anf);
    for (const Abschnitt& a : teile) {
        for (double m = std::floor(a.Beginn) + 1; m < a.Ende; ++m)
            punkt(m, b.ende(a.Vol, a.CO2Beginn, m - a.Beginn));
        punkt(a.Ende, a.CO2Ende);
    }
    return verlauf;
}

std::string Lueftungsplan::Urteilstext() const {
    const std::string grenze = formatFixed(CO2Ausleg, 0) + " ppm";
    switch (Urteil) {
        case PlanUrteil::KeinRaum: return "";
        case PlanUrteil::KeineLueftung:
            return "Keine Fensterlüftung nötig: die CO2-Konzentration bleibt unter " + grenze + ".";
        case PlanUrteil::Plan: {
            const Lueftung& erste = Lueftungen.front();
            const Lueftung& letzte = Lueftungen.back();
            // Only the end of the occupancy cuts an airing short.
            const double dauer = erste.Ende - erste.Beginn;
            const bool voll = dauer > LueftDauer - 1e-9;
            const bool gekuerzt = letzte.Ende - letzte.Beginn < LueftDauer - 1e-9;
            std::string s = formatInt(static_cast<int>(Lueftungen.size())) + " × " +
                            (voll ? formatInt(LueftDauer) : formatFixed(dauer, 1)) + " min lüften";
            if (Lueftungen.size() == 1) {
                s += ", ab Minute " + formatFixed(erste.Beginn, 1);
                if (!voll) s += " bis zum Ende der Belegung";
            } else {
                s += ", dazwischen " + formatFixed(Intervall, 1) + " min geschlossen (alle " +
                     formatFixed(Intervall + dauer, 1) + " min)";
                if (Begrenzt) s += ", danach abgebrochen";
                else if (gekuerzt)
                    s += "; die letzte Lüftung endet mit der Belegung nach " +
                         formatFixed(letzte.Ende - letzte.Beginn, 1) + " min";
            }
            return s + ".";
        }
        case PlanUrteil::DauerndOffen: {
            std::string s = "Fenster dauernd offen halten: zwischen Lüftungen von " + formatInt(LueftDauer) +
                            " min nur " + formatFixed(Intervall, 1) + " min geschlossen";
            if (!KeinStromReicht) s += "; nötig sind im Mittel " + formatFixed(VolNoetig, 0) + " m³/h Außenluft";
            return s + ".";
        }
        case PlanUrteil::NichtAusreichend: {
            std::string s = "Fensterlüftung reicht nicht aus";
            if (!Konvergiert) s += " (kein Fensterluftstrom: Lüftungsverlauf nicht konvergiert)";
            if (KeinStromReicht)
                return s + ": der Grenzwert " + grenze + " liegt nicht über der CO2-Konzentration der Außenluft.";
            s += ": nötig wären " + formatFixed(VolNoetig, 0) + " m³/h Außenluft";
            if (CO2Offen > 0 && std::isfinite(CO2Offen))
                s += "; bei dauernd offenem Fenster stellen sich " + formatFixed(CO2Offen, 0) + " ppm ein";
            return s + ".";
        }
    }
    return "";
}

std::string Lueftungsplan::Tabelle(CopyFormat format) const {
    std::string s;
    for (const char* spalte : kPlanSpalten) s += std::string(s.empty() ? "" : "\t") + spalte;
    s += '\n';
    for (const Lueftung& l : Lueftungen) {
        s += copyNumber(l.Beginn, 1, format) + '\t' + copyNumber(l.Ende, 1, format) + '\t' +
             copyNumber(l.CO2Beginn, 1, format) + '\t' + copyNumber(l.CO2Ende, 1, format) + '\n';
    }
    return s;
}

}  // namespace drehkipp

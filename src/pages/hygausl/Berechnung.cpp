// The HygAusl calculation: hygienic air rate and CO2 balance of the room.

#include "pages/hygausl/Berechnung.h"

#include <algorithm>
#include <cmath>

#include "physics/Personen.h"

namespace hygausl {

namespace {

// Smooth maximum of two flows on the scale of the larger flow's decade.
double LogAddition(double geb, double pers) {
    if (pers == 0) return geb;
    if (geb == 0) return pers;
    // A flow below zero (negative persons or rates typed) has no decade; the
    // decade then comes from the other flow, or is 0.
    double k = 0;
    bool hatDekade = false;
    for (double v : {geb, pers}) {
        if (v > 0) {
            const double d = std::trunc(std::log10(v));
            k = hatDekade ? std::max(k, d) : d;
            hatDekade = true;
        }
    }
    const double s = std::pow(10.0, k);
    const double summe = s * std::log10(std::pow(10.0, geb / s) + std::pow(10.0, pers / s));
    // Two large negative flows underflow to log10(0).
    return std::isfinite(summe) ? summe : std::max(geb, pers);
}

// The room's CO2 balance over its occupancy time, at the total flow.
CO2Bilanz Bilanz(const RaumDaten& d, double E) {
    return {.V = d.VolRaumluft, .Q = d.VolGesamt, .cZu = d.CO2Zu, .cAnf = d.CO2Anf, .E = E};
}

}  // namespace

Anzeige Rechnen(RaumDaten& d) {
    Anzeige a;
    PersonenHinweise& hinweise = a.Hinweise;
    d.PersLuftrateErr = 0;
    d.ProzUnzuf = 0;
    d.VolPers = 0;
    d.VolGeb = 0;
    d.VolGesamt = 0;
    d.LW = 0;
    d.CO2Mittel = 0;
    d.CO2End = 0;

    d.VolRaumluft = (1 - d.Moeblierung / 100) * d.FBFlaeche * d.Hoehe;
    d.PersGesamt = (d.BelegFlaeche != 0 ? d.FBFlaeche / d.BelegFlaeche : 0) + d.AnzPers;
    if (d.OhneVolumen()) return a;

    const bool ausBilanz = (d.Merker & 1) != 0;
    const double E = d.Emission(&hinweise);
    if (d.PersGesamt != 0) {
        const double Q =
            LuftrateBelegung(d.VolRaumluft, E, d.CO2Zu, d.CO2Ausleg, d.CO2Anf, d.BelegZeit, &hinweise);
        d.VolPers = ausBilanz ? Q : d.PersGesamt * d.PersLuftrateGew;
        d.PersLuftrateErr = Q / d.PersGesamt;
        // The rate actually used; the chosen one stays as typed.
        if (ausBilanz) d.PersLuftrateGew = d.VolPers / d.PersGesamt;
        d.ProzUnzuf = Unzufriedene(d.PersLuftrateGew);
    }

    // A typed rate (index -1) stays as read.
    if (d.KatIdx >= 0) d.GebLuftrate = LuftrateGebaeude(d.KatIdx, d.EmissKlasse);
    if (d.RauchIdx >= 0) d.RauchLuftrate = LuftrateRauchen(d.KatIdx, d.RauchIdx);
    d.VolGeb = (d.GebLuftrate + d.RauchLuftrate) * d.FBFlaeche;

    switch (d.AdditionArt) {
        case kAdditionLin: d.VolGesamt = d.VolPers + d.VolGeb; break;
        case kAdditionLog: d.VolGesamt = LogAddition(d.VolGeb, d.VolPers); break;
        case kAdditionMax: d.VolGesamt = std::max(d.VolPers, d.VolGeb); break;
        default: break;  // nothing chosen: no total
    }

    d.LW = d.VolGesamt / d.VolRaumluft;
    const CO2Bilanz bilanz = Bilanz(d, E);
    d.CO2Mittel = CO2KonzMittel(bilanz, d.BelegZeit);
    d.CO2End = CO2KonzEnde(bilanz, d.BelegZeit);
    return a;
}

charts::Course CO2VerlaufSpalten() { return {{{"Zeit", "min", {}}, {"CO2-Konzentration", "ppm", {}}}}; }

charts::Course CO2Verlauf(const RaumDaten& d) {
    charts::Course c = CO2VerlaufSpalten();
    if (d.VolRaumluft == 0) return c;
    const double E = d.Emission();
    const int n = std::max(d.BelegZeit, -1) + 1;
    std::vector<double>& zeit = c.columns[0].values;
    std::vector<double>& co2 = c.columns[1].values;
    zeit.reserve(static_cast<std::size_t>(n));
    co2.reserve(static_cast<std::size_t>(n));
    const CO2Bilanz bilanz = Bilanz(d, E);
    for (int t = 0; t < n; ++t) {
        zeit.push_back(t);
        co2.push_back(CO2KonzEnde(bilanz, t));
    }
    return c;
}

}  // namespace hygausl

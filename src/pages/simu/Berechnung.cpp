// The Simu calculation: CO2 and humidity course of the room.

#include "pages/simu/Berechnung.h"

#include <algorithm>
#include <cmath>

#include "pages/RaumDaten.h"
#include "physics/FeuchteLuft.h"
#include "physics/Personen.h"

namespace simu {

namespace {

constexpr SaettFormel Formel = SaettFormel::Magnus;
constexpr double DichteSpeicher = 1.204;  // kg/m³, air density for the storing mass

// CO2 emission of all occupants [l/h].
double Emission(const SimuDaten& d, PersonenHinweise* hinweise) {
    return RaumDaten::EmissionJePerson(d.AktIdx, d.AlterIdx, d.AktWert, hinweise) * d.AnzPers;
}

// Moisture of the room air: M dx/dτ = W + m (xz - x), τ in hours.
struct Feuchtebilanz {
    double p;   // Pa
    double M;   // kg, storing mass
    double m;   // kg/h, dry supply air
    double xs;  // g/kg, saturation at room temperature
    double W;   // g/h, load
    double xz;  // g/kg, supply
    double x0;  // g/kg, start

    Feuchtebilanz(const SimuDaten& d, double V)
        : p(d.Luftdruck * 100),
          M(d.FaktSpeich * DichteSpeicher * V),
          m(d.VolZu == 0 ? 0 : d.VolZu * DichteTrocken(d.TempZu, d.FeuchteZu, p)),
          xs(SaettFeuchte(Formel, d.TempRaum, p)),
          W(d.FeuchteLast),
          xz(d.FeuchteZu),
          x0(FeuchteGehalt(Formel, d.TempRaum, d.PhiAnf, p)) {}

    // Moisture content after `t` minutes, between dry and saturated.
    double nach(int t) const {
        double x;
        if (m == 0) {
            if (W == 0) x = x0;
            // Without flow and storing mass the load moves the air at once to
            // the limit on its side: saturation for a source, dry for a sink.
            else if (M == 0) x = W > 0 ? xs : 0;
            else x = x0 + t * W / M / 60;
        } else {
            double xst = (W + m * xz) / m;
            if (!(xst > 0)) xst = 0;
            if (M == 0) {
                x = xst;
            } else {
                const double Y = std::exp(-t * m / M / 60);
                x = (1 - Y) * xst + Y * x0;
            }
        }
        if (!(x < xs)) x = xs;
        if (!(x > 0)) x = 0;
        return x;
    }
};

}  // namespace

Anzeige Rechnen(SimuDaten& d, const RaumDaten& raum) {
    const double V = raum.VolRaumluft;
    Anzeige a;
    const int t = d.BelegZeit;

    // CO2: one well-mixed zone, closed form.
    const double E = Emission(d, &a.Hinweise);
    const CO2Bilanz bilanz{.V = V, .Q = d.VolZu, .cZu = d.CO2Zu, .cAnf = d.CO2Anf, .E = E};
    d.CO2End = CO2KonzEnde(bilanz, t);
    d.CO2Mittel = CO2KonzMittel(bilanz, t);

    a.PersLuftrate = d.AnzPers == 0 ? 0 : d.VolZu / d.AnzPers;
    d.ProzUnzuf = Unzufriedene(a.PersLuftrate);
    a.LW = d.VolZu / V;

    const Feuchtebilanz f(d, V);
    const double p = f.p;
    const double m = f.m;
    d.PhiZu = RelFeuchte(Formel, d.TempZu, d.FeuchteZu, p);
    a.SaettFeuchteZu = SaettFeuchte(Formel, d.TempZu, p);
    d.FeuchteAnf = f.x0;
    d.FeuchteEnd = f.nach(t);
    d.PhiEnd = RelFeuchte(Formel, d.TempRaum, d.FeuchteEnd, p);

    // Ventilation heating load [W]: kJ/kg times kg/h, divided by 3.6. Without
    // flow there is none; the product with m = 0 would keep the sign of a
    // negative difference and show as -0.0.
    d.HeizlastGesamt =
        m == 0 ? 0
               : (Enthalpie(Formel, d.TempRaum, d.FeuchteEnd, p) - Enthalpie(Formel, d.TempZu, d.FeuchteZu, p)) *
                     m / 3.6;
    d.HeizlastTrocken =
        m == 0 ? 0 : (Enthalpie(Formel, d.TempRaum, 0, p) - Enthalpie(Formel, d.TempZu, 0, p)) * m / 3.6;
    d.HeizlastFeucht = d.HeizlastGesamt - d.HeizlastTrocken;
    return a;
}

charts::Course VerlaufSpalten() {
    return {{{"Zeit", "min", {}},
             {"CO2-Konzentration", "ppm", {}},
             {"Feuchtegehalt", "g/kg", {}},
             {"Relative Feuchte", "%", {}}}};
}

charts::Course Verlauf(const SimuDaten& d, double V) {
    charts::Course c = VerlaufSpalten();
    if (!(V > 0)) return c;
    const double E = Emission(d, nullptr);
    const Feuchtebilanz f(d, V);
    const CO2Bilanz bilanz{.V = V, .Q = d.VolZu, .cZu = d.CO2Zu, .cAnf = d.CO2Anf, .E = E};
    const int n = std::max(d.BelegZeit, -1) + 1;
    for (charts::Column& col : c.columns) col.values.reserve(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t) {
        const double x = f.nach(t);
        c.columns[0].values.push_back(t);
        c.columns[1].values.push_back(CO2KonzEnde(bilanz, t));
        c.columns[2].values.push_back(x);
        c.columns[3].values.push_back(RelFeuchte(Formel, d.TempRaum, x, f.p));
    }
    return c;
}

charts::HxZustaende HxZustaende(const SimuDaten& d, double V) {
    const double p = d.Luftdruck * 100;
    charts::HxZustaende z;
    z.druck = p;
    z.zustaende = {
        charts::hxZustand("Zuluft", d.TempZu, d.FeuchteZu, p),
        charts::hxZustand("Raumluft Beginn", d.TempRaum, d.FeuchteAnf, p),
        charts::hxZustand("Raumluft Ende", d.TempRaum, d.FeuchteEnd, p),
    };
    z.schritte = {{0, 2}};
    const charts::Course verlauf = Verlauf(d, V);
    for (double x : verlauf.columns[2].values)
        z.verlauf.push_back({x, charts::hxOrdinate(Enthalpie(Formel, d.TempRaum, x, p), x)});
    z.verlaufEnde = 2;
    return z;
}

}  // namespace simu

// The Simu calculation: CO2 and humidity course of the room.

#include "pages/simu/Berechnung.h"

#include <cmath>

#include "physics/FeuchteLuft.h"
#include "physics/Personen.h"

namespace simu {

namespace {

constexpr int Formel = SaettFormelMagnus;
constexpr double DichteSpeicher = 1.204;  // kg/m³, air density for the storing mass

}  // namespace

SimuAnzeige Rechnen(SimuDaten& d, double V) {
    SimuAnzeige a;
    const int t = d.BelegZeit;

    // CO2: one well-mixed zone, closed form.
    const double e = d.AktIdx < 0 ? d.AktWert : CO2Abgabe(d.AktIdx, d.AlterIdx, &a.Hinweise);
    const double E = e * d.AnzPers;
    d.CO2End = CO2KonzEnde(V, d.VolZu, d.CO2Zu, d.CO2Anf, E, t);
    d.CO2Mittel = CO2KonzMittel(V, d.VolZu, d.CO2Zu, E, d.CO2Anf, t);

    a.PersLuftrate = d.AnzPers == 0 ? 0 : d.VolZu / d.AnzPers;
    d.ProzUnzuf = Unzufriedene(a.PersLuftrate);
    a.LW = d.VolZu / V;

    // Moisture: M dx/dτ = W + m (xz - x), τ in hours.
    const double p = d.Luftdruck * 100;
    d.PhiZu = RelFeuchte(Formel, d.TempZu, d.FeuchteZu, p);
    d.FeuchteAnf = FeuchteGehalt(Formel, d.TempRaum, d.PhiAnf, p);
    const double M = d.FaktSpeich * DichteSpeicher * V;
    const double m = d.VolZu == 0 ? 0 : d.VolZu * DichteTrocken(d.TempZu, d.FeuchteZu, p);
    const double xs = SaettFeuchte(Formel, d.TempRaum, p);
    const double W = d.FeuchteLast;
    const double x0 = d.FeuchteAnf;

    double x;
    if (m == 0) {
        if (W == 0) x = x0;
        // Without flow and storing mass the load moves the air at once to
        // the limit on its side: saturation for a source, dry for a sink.
        else if (M == 0) x = W > 0 ? xs : 0;
        else x = x0 + t * W / M / 60;
    } else {
        double xst = (W + m * d.FeuchteZu) / m;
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
    d.FeuchteEnd = x;
    d.PhiEnd = RelFeuchte(Formel, d.TempRaum, d.FeuchteEnd, p);

    // Ventilation heating load [W]: kJ/kg times kg/h, divided by 3.6. Without
    // flow there is none; the product with m = 0 would keep the sign of a
    // negative difference and show as -0.0.
    d.HeizlastGesamt =
        m == 0 ? 0
               : (Enthalpie(Formel, d.TempRaum, d.FeuchteEnd, p) - Enthalpie(Formel, d.TempZu, d.FeuchteZu, p)) * m / 3.6;
    d.HeizlastTrocken = m == 0 ? 0 : (Enthalpie(Formel, d.TempRaum, 0, p) - Enthalpie(Formel, d.TempZu, 0, p)) * m / 3.6;
    d.HeizlastFeucht = d.HeizlastGesamt - d.HeizlastTrocken;
    return a;
}

}  // namespace simu

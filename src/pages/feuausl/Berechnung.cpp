// The FeuAusl calculation.

#include "pages/feuausl/Berechnung.h"

#include <cmath>

#include "physics/FeuchteLuft.h"
#include "physics/Personen.h"

namespace feuausl {

namespace {

constexpr SaettFormel F = SaettFormel::Magnus;

// Dry-air density. Air at or below absolute zero carries no mass here, so
// that no flow turns infinite.
double Dichte(double t, double x, double p) {
    // Written so that NaN also ends up as 0.
    const double rho = DichteTrocken(t, x, p);
    return rho > 0 && std::isfinite(rho) ? rho : 0;
}

}  // namespace

// Needs Rechnen to have run on `d`, which fills the pressure in Pa and the supply-air and surface
// values read here.
charts::HxZustaende HxZustaende(const FeuAuslDaten& d) {
    const double p = d.LuftdruckPa;
    charts::HxZustaende z;
    z.druck = p;
    z.zustaende = {
        charts::hxZustand("Außenluft", d.TempAussen, FeuchteGehalt(F, d.TempAussen, d.PhiAussen, p), p),
        charts::hxZustand("Zuluft", d.TempZu, d.FeuchteZu, p),
        charts::hxZustand("Raumluft", d.TempRaum, d.FeuchteKrit, p),
        charts::hxZustand("Oberfläche kritisch", d.TempOberfl, d.FeuchteKrit, p),
        charts::hxZustand("Oberfläche gesättigt", d.TempOberfl, SaettFeuchte(F, d.TempOberfl, p), p),
    };
    // Index 3 here and the pairs below are positions in the list above; reordering the states
    // means changing them too.
    z.zustaende[3].kriterium = true;
    z.schritte = {{0, 1}, {1, 2}, {2, 3}, {3, 4, true}};
    return z;
}

// Height in m, result in hPa: 1000 m gives a base of 0.9774 and about 899 hPa.
double LuftdruckAusHoehe(double hoehe) {
    double basis = 1 - hoehe * 0.0065 / 288.15;
    // Above about 44 km the standard atmosphere has no pressure left; a
    // negative base would have no real power.
    if (basis < 0) basis = 0;
    return 1013.25 * std::pow(basis, 5.255);
}

double PersLastAktivitaet(int index, double tempRaum) { return FeuchteAbgabe(index, tempRaum); }

double FlaechLastFormel(int index, double a) {
    // The negative exponents would give an infinite load at area 0.
    if (!(a > 0)) return 0;
    if (index == 1) return 6.82 * std::pow(a, -0.722) + 5.2 * std::pow(a, -0.665);
    if (index == 2) return 94.333 * std::pow(a, -0.75);
    return 0;
}

// The steps build on each other: supply air and critical surface humidity first, then the flow,
// and from it the heat loads.
Anzeige Rechnen(FeuAuslDaten& d, const RaumDaten& raum) {
    const double fbFlaeche = raum.FBFlaeche;
    const double volRaumluft = raum.VolRaumluft;
    const double p = d.Luftdruck * 100;
    d.LuftdruckPa = p;

    Anzeige aussen;
    aussen.Feuchte = FeuchteGehalt(F, d.TempAussen, d.PhiAussen, p);
    aussen.SaettFeuchte = SaettFeuchte(F, d.TempAussen, p);

    // Spread over the 1440 minutes of a day: an Andauer of 480 counts a third of the load.
    const double W = (d.PersLast * d.AnzPers + d.FlaechLast * fbFlaeche + d.IndivLast) * d.Andauer / 1440;
    d.FeuchteLastTag = W;

    const double xN = FeuchteGehalt(F, d.TempNachbar, d.PhiNachbar, p);
    const double hN = Enthalpie(F, d.TempNachbar, xN, p);
    const double mN = Dichte(d.TempNachbar, xN, p) * d.VolNachbar;

    const double xAb = FeuchteGehalt(F, d.TempAbluft, d.PhiAbluft, p);

    // Outdoor 0 °C, extract air 20 °C and a Rueckwaermezahl of 75 give 15 °C.
    d.TempZu = d.TempAussen + (d.TempAbluft - d.TempAussen) * d.Rueckwaermezahl / 100;
    d.FeuchteZu = aussen.Feuchte + (xAb - aussen.Feuchte) * d.Rueckfeuchtezahl / 100;
    if (!(d.FeuchteZu > 0)) d.FeuchteZu = 0;
    const double hZu = Enthalpie(F, d.TempZu, d.FeuchteZu, p);
    const double rhoZu = Dichte(d.TempZu, d.FeuchteZu, p);

    // With -5 °C outside, 20 °C inside and fRsi 0.7 the surface has 12.5 °C.
    d.TempOberfl = d.TempAussen + (d.TempRaum - d.TempAussen) * d.fRsi;
    d.FeuchteKrit = FeuchteGehalt(F, d.TempOberfl, d.PhiKritBauteil, p);

    aussen.SaettFeuchteZu = SaettFeuchte(F, d.TempZu, p);

    const double delta = d.FeuchteKrit / 1000 - d.FeuchteZu / 1000;
    // Supply air must be at least 0.1 g/kg drier than the critical content, or the division below
    // would blow up; NaN lands here too.
    d.OhneFeuchteschutz = !(delta >= 0.0001);
    if (d.OhneFeuchteschutz) {
        d.VolFL = 0;
    } else {
        // Moisture balance: neighbour air moister than the critical content raises the flow, drier
        // air lowers it.
        d.VolFL = ((xN - d.FeuchteKrit) / 1000 * mN + W / 1000) / delta / rhoZu;
        // Written so that an undefined quotient gives 0 and an infinite one the cap.
        if (!(d.VolFL > 0)) d.VolFL = 0;
        // Taken before the cap, so the display keeps the uncapped need.
        aussen.VolFLNoetig = d.VolFL;
        if (!(d.VolFL < kVolFLGrenzeLW * volRaumluft)) d.VolFL = kVolFLGrenzeLW * volRaumluft;
    }

    d.PhiKritRaum = RelFeuchte(F, d.TempRaum, d.FeuchteKrit, p);
    if (d.PhiKritRaum > 100) d.PhiKritRaum = 100;
    const double hI = Enthalpie(F, d.TempRaum, d.FeuchteKrit, p);

    // Must not touch W, which the flow above already balances against the neighbour air
    // separately.
    if (d.VolNachbar != 0) d.FeuchteLastTag = W + (xN - d.FeuchteKrit) * mN;

    const double mZu = rhoZu * d.VolFL;
    // Supply and neighbour air leave together at room state; 3.6 turns kJ/h into W.
    d.HeizlastGesamt = ((mZu + mN) * hI - mZu * hZu - mN * hN) / 3.6;
    // Same mass flows with zero moisture content, so the difference from the total is the moist
    // share.
    d.HeizlastTrocken = ((mZu + mN) * Enthalpie(F, d.TempRaum, 0, p) - mZu * Enthalpie(F, d.TempZu, 0, p) -
                         mN * Enthalpie(F, d.TempNachbar, 0, p)) /
                        3.6;
    d.HeizlastFeucht = d.HeizlastGesamt - d.HeizlastTrocken;
    // Comes last, since with VolFL at 0 the neighbour air alone would still leave a load.
    if (d.OhneFeuchteschutz) d.HeizlastGesamt = d.HeizlastTrocken = d.HeizlastFeucht = 0;
    return aussen;
}

}  // namespace feuausl

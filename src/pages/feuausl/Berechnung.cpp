// Input read and calculation of the FeuAusl page.

#include <cmath>

#include "common/Eingabe.h"
#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "pages/feuausl/CFeuAusl.h"
#include "pages/hygausl/RaumDaten.h"
#include "physics/FeuchteLuft.h"

using namespace feuausl;

namespace {

constexpr int F = SaettFormelMagnus;

// a ... b: lower to b first, then raise what is not above a.
double begrenze(double v, double a, double b) {
    if (v > b) v = b;
    if (!(v > a)) v = a;
    return v;
}

// Dry-air density. Air at or below absolute zero carries no mass here, so
// that no flow turns infinite.
double Dichte(double t, double x, double p) {
    const double rho = DichteTrocken(t, x, p);
    return rho > 0 && std::isfinite(rho) ? rho : 0;
}

}  // namespace

double FeuAuslDaten::LuftdruckAusHoehe(double hoehe) {
    double basis = 1 - hoehe * 0.0065 / 288.15;
    // Above about 44 km the standard atmosphere has no pressure left; a
    // negative base would have no real power.
    if (basis < 0) basis = 0;
    return 1013.25 * std::pow(basis, 5.255);
}

double FeuAuslDaten::PersLastAktivitaet(int index, double tempRaum) {
    struct Gerade {
        double a, b;
    };
    static constexpr Gerade kAktivitaet[] = {{5.4, 86}, {5.4, 58}, {5.8, 18}, {9.4, 75}};
    if (index < 1 || index > 4) return 0;
    const Gerade& g = kAktivitaet[index - 1];
    const double last = g.a * tempRaum - g.b;
    return last < 35 ? 35 : last;
}

double FeuAuslDaten::FlaechLastFormel(int index, double a) {
    if (!(a > 0)) return 0;
    if (index == 1) return 6.82 * std::pow(a, -0.722) + 5.2 * std::pow(a, -0.665);
    if (index == 2) return 94.333 * std::pow(a, -0.75);
    return 0;
}

FeuAuslDaten::AussenLuft FeuAuslDaten::Rechnen(double fbFlaeche, double volRaumluft) {
    const double p = Luftdruck * 100;
    LuftdruckPa = p;

    AussenLuft aussen;
    aussen.Feuchte = FeuchteGehalt(F, TempAussen, PhiAussen, p);
    aussen.SaettFeuchte = SaettFeuchte(F, TempAussen, p);

    const double W = (PersLast * AnzPers + FlaechLast * fbFlaeche + IndivLast) * Andauer / 1440;
    FeuchteLastTag = W;

    const double xN = FeuchteGehalt(F, TempNachbar, PhiNachbar, p);
    const double hN = Enthalpie(F, TempNachbar, xN, p);
    const double mN = Dichte(TempNachbar, xN, p) * VolNachbar;

    const double xAb = FeuchteGehalt(F, TempAbluft, PhiAbluft, p);

    TempZu = TempAussen + (TempAbluft - TempAussen) * Rueckwaermezahl / 100;
    FeuchteZu = aussen.Feuchte + (xAb - aussen.Feuchte) * Rueckfeuchtezahl / 100;
    if (!(FeuchteZu > 0)) FeuchteZu = 0;
    const double hZu = Enthalpie(F, TempZu, FeuchteZu, p);
    const double rhoZu = Dichte(TempZu, FeuchteZu, p);

    TempOberfl = TempAussen + (TempRaum - TempAussen) * fRsi;
    FeuchteKrit = FeuchteGehalt(F, TempOberfl, PhiKritBauteil, p);

    const double delta = FeuchteKrit / 1000 - FeuchteZu / 1000;
    if (delta < 0.0001) {
        VolFL = 0;
    } else {
        VolFL = ((xN - FeuchteKrit) / 1000 * mN + W / 1000) / delta / rhoZu;
        // Written so that an undefined quotient gives 0 and an infinite one the cap.
        if (!(VolFL > 0)) VolFL = 0;
        if (!(VolFL < 10 * volRaumluft)) VolFL = 10 * volRaumluft;
    }

    PhiKritRaum = RelFeuchte(F, TempRaum, FeuchteKrit, p);
    if (PhiKritRaum > 100) PhiKritRaum = 100;
    const double hI = Enthalpie(F, TempRaum, FeuchteKrit, p);

    if (VolNachbar != 0) FeuchteLastTag = W + (xN - FeuchteKrit) * mN;

    const double mZu = rhoZu * VolFL;
    HeizlastGesamt = ((mZu + mN) * hI - mZu * hZu - mN * hN) / 3.6;
    HeizlastTrocken = ((mZu + mN) * Enthalpie(F, TempRaum, 0, p) - mZu * Enthalpie(F, TempZu, 0, p) -
                       mN * Enthalpie(F, TempNachbar, 0, p)) /
                      3.6;
    HeizlastFeucht = HeizlastGesamt - HeizlastTrocken;
    return aussen;
}

bool CFeuAusl::LiesPersLast() {
    FeuAuslDaten& d = Daten;
    d.PersLastIdx = combo(IDC_PERSLAST).curSel();
    const std::string text = commaToPoint(combo(IDC_PERSLAST).text());
    d.PersLast = 0;
    if (d.PersLastIdx >= 1) d.PersLastText.clear();
    if (d.PersLastIdx == 0) return true;
    if (d.PersLastIdx >= 1 && d.PersLastIdx <= 4) {
        d.PersLast = FeuAuslDaten::PersLastAktivitaet(d.PersLastIdx, d.TempRaum);
        return true;
    }
    d.PersLastText = text;
    return readDoubleText(text, d.PersLast, "Personenlast");
}

bool CFeuAusl::LiesFlaechLast() {
    FeuAuslDaten& d = Daten;
    d.FlaechLastIdx = combo(IDC_FLAECHLAST).curSel();
    const std::string text = commaToPoint(combo(IDC_FLAECHLAST).text());
    d.FlaechLast = 0;
    if (d.FlaechLastIdx >= 1) d.FlaechLastText.clear();
    if (d.FlaechLastIdx == 0) return true;
    if (d.FlaechLastIdx == 1 || d.FlaechLastIdx == 2) {
        d.FlaechLast = FeuAuslDaten::FlaechLastFormel(d.FlaechLastIdx, d.FBFlaecheNE);
        return true;
    }
    d.FlaechLastText = text;
    return readDoubleText(text, d.FlaechLast, "spezifische Feuchtelast");
}

bool CFeuAusl::ReadInputs() {
    FeuAuslDaten& d = Daten;
    const int druckModus = radio(IDC_HOEHENLAGE_RADIO).value();

    if (!readDouble(*this, IDC_TEMPAUSSEN, d.TempAussen, "Außentemperatur")) return false;
    d.TempAussen = begrenze(d.TempAussen, -60, 60);
    if (!readDouble(*this, IDC_PHIAUSSEN, d.PhiAussen, "rel. Außenluftfeuchte")) return false;
    d.PhiAussen = begrenze(d.PhiAussen, 0, 100);
    if (!readDouble(*this, IDC_HOEHENLAGE, d.Hoehenlage, "Höhenlage")) return false;
    if (!readDouble(*this, IDC_LUFTDRUCK, d.Luftdruck, "Luftdruck")) return false;
    d.DruckModus = druckModus;
    if (!readDouble(*this, IDC_FRSI, d.fRsi, "fRsi")) return false;
    d.fRsi = begrenze(d.fRsi, 0, 1);
    if (!readDouble(*this, IDC_TEMPRAUM, d.TempRaum, "Innentemperatur")) return false;
    d.TempRaum = begrenze(d.TempRaum, -30, 60);
    if (!readDouble(*this, IDC_PHIKRITBAUTEIL, d.PhiKritBauteil, "kritische Bauteilfeuchte")) return false;
    d.PhiKritBauteil = begrenze(d.PhiKritBauteil, 0, 100);
    if (!readInt(*this, IDC_ANDAUER, d.Andauer, "Andauer")) return false;
    if (d.Andauer > 1440) d.Andauer = 1440;
    if (d.Andauer <= 0) d.Andauer = 0;
    if (!readDouble(*this, IDC_ANZPERS, d.AnzPers, "Anzahl der Personen")) return false;
    if (!LiesPersLast()) return false;
    if (!readDouble(*this, IDC_FBFLAECHENE, d.FBFlaecheNE, "Fußbodenfläche der NE")) return false;
    if (!LiesFlaechLast()) return false;
    if (!readDouble(*this, IDC_INDIVLAST, d.IndivLast, "individuelle Feuchtelast")) return false;
    if (!readDouble(*this, IDC_VOLNACHBAR, d.VolNachbar, "Nachbarraum Volumenstrom")) return false;
    if (!(d.VolNachbar > 0)) d.VolNachbar = 0;
    if (!readDouble(*this, IDC_TEMPNACHBAR, d.TempNachbar, "Nachbarraum Temperatur")) return false;
    if (!readDouble(*this, IDC_PHINACHBAR, d.PhiNachbar, "Nachbarraum rel. Feuchte")) return false;
    d.PhiNachbar = begrenze(d.PhiNachbar, 0, 100);
    if (!readDouble(*this, IDC_RUECKWAERME, d.Rueckwaermezahl, "Rückwärmezahl")) return false;
    d.Rueckwaermezahl = begrenze(d.Rueckwaermezahl, 0, 100);
    if (!readDouble(*this, IDC_RUECKFEUCHTE, d.Rueckfeuchtezahl, "Rückfeuchtezahl")) return false;
    d.Rueckfeuchtezahl = begrenze(d.Rueckfeuchtezahl, 0, 100);
    if (!readDouble(*this, IDC_TEMPABLUFT, d.TempAbluft, "Ablufttemperatur")) return false;
    if (!readDouble(*this, IDC_PHIABLUFT, d.PhiAbluft, "rel. Abluftfeuchte ")) return false;
    d.PhiAbluft = begrenze(d.PhiAbluft, 0, 100);
    return true;
}

void CFeuAusl::Berechnen() {
    if (!ReadInputs()) return;

    const RaumDaten* raum = Daten.Raum;
    if (!raum) {
        Meldung(105, false, "FeuAusl");
        return;
    }
    if (raum->FBFlaeche == 0) {
        Meldung(107, false, "FeuAusl");
        return;
    }
    if (raum->VolRaumluft == 0) {
        Meldung(104, false, "FeuAusl");
        return;
    }

    // Every air state needs a positive pressure; without one the moisture
    // contents are meaningless and the flow undefined, so the pressure is
    // refused like a field without a number.
    const bool ausHoehe = Daten.DruckModus == 0;
    const double druck = ausHoehe ? FeuAuslDaten::LuftdruckAusHoehe(Daten.Hoehenlage) : Daten.Luftdruck;
    if (!(druck > 0 && std::isfinite(druck * 100))) {
        Meldung(102, false, ausHoehe ? "Höhenlage" : "Luftdruck");
        return;
    }
    Daten.Luftdruck = druck;

    const FeuAuslDaten::AussenLuft aussen = Daten.Rechnen(raum->FBFlaeche, raum->VolRaumluft);

    UpdateDisplay();

    const struct {
        int id;
        double wert;
    } ergebnisse[] = {
        {IDC_FEUCHTEAUSSEN, aussen.Feuchte},
        {IDC_SAETTFEUCHTEAUSSEN, aussen.SaettFeuchte},
        {IDC_TEMPZU, Daten.TempZu},
        {IDC_FEUCHTEZU, Daten.FeuchteZu},
        {IDC_FEUCHTELASTTAG, Daten.FeuchteLastTag},
        {IDC_TEMPOBERFL, Daten.TempOberfl},
        {IDC_FEUCHTEKRIT, Daten.FeuchteKrit},
        {IDC_PHIKRITRAUM, Daten.PhiKritRaum},
        {IDC_VOLFL, Daten.VolFL},
        {IDC_HEIZLASTTROCKEN, Daten.HeizlastTrocken},
        {IDC_HEIZLASTFEUCHT, Daten.HeizlastFeucht},
        {IDC_HEIZLASTGESAMT, Daten.HeizlastGesamt},
    };
    for (const auto& e : ergebnisse) staticText(e.id).setText(formatFixed(e.wert, 1));
}

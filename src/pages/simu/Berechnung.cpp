// Input read and calculation of the Simu page.

#include <cmath>

#include "common/Eingabe.h"
#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "pages/hygausl/RaumDaten.h"
#include "pages/simu/CTabSimu.h"
#include "physics/FeuchteLuft.h"
#include "physics/Personen.h"

namespace {

constexpr int Formel = SaettFormelMagnus;
constexpr double DichteSpeicher = 1.204;  // kg/m³, air density for the storing mass

// The age entries the corrections move to.
constexpr int AlterErwachsen = 5;   // ">= 15"
constexpr int AlterJgSt5bis13 = 7;  // "Jahrgangsstufe 5-13"

void notNegative(double& v) {
    if (v <= 0) v = 0;  // also turns a typed -0 into 0
}

// A preset whose entries begin with their value: unlike the other fields the
// number is not zeroed first, so a failed read keeps the previous one; the
// typed text is taken only after a good read.
bool readPresetNumber(const platform::Dialog& dlg, int id, int& index, double& value, std::string& text,
                      std::string_view name) {
    std::string ignored;
    const std::string t = readPreset(dlg, id, index, ignored);
    auto v = leadingDouble(t);
    if (!v) return Meldung(102, true, name);
    value = *v;
    if (index < 0) text = t;
    else text.clear();
    return true;
}

}  // namespace

bool CTabSimu::ReadInputs() {
    SimuDaten& d = Daten;

    if (!readDouble(*this, IDC_ANZPERS, d.AnzPers, "Anzahl der Personen")) return false;

    d.AlterIdx = combo(IDC_ALTER).curSel();

    // A text without a leading number is no error here: it only counts when
    // no entry is selected, and then as 0.
    const std::string akt = readPreset(*this, IDC_AKTIVITAET, d.AktIdx, d.AktText);
    d.AktWert = leadingDouble(akt).value_or(0.0);

    if ((d.AktIdx == 4 || d.AktIdx == 5) && d.AlterIdx != AlterErwachsen) {
        d.AlterIdx = AlterErwachsen;
        combo(IDC_ALTER).setCurSel(d.AlterIdx);
        Meldung(112, false, "");
    }
    if (d.AktIdx >= 6 && d.AktIdx <= 8 && d.AlterIdx < 6) {
        d.AlterIdx = AlterJgSt5bis13;
        combo(IDC_ALTER).setCurSel(d.AlterIdx);
        Meldung(111, false, "");
    }

    if (!readInt(*this, IDC_BELEGZEIT, d.BelegZeit, "Belegungszeit", false)) return false;
    if (d.BelegZeit > 1440) d.BelegZeit = 1440;
    if (d.BelegZeit < 1) d.BelegZeit = 0;

    if (!readPresetNumber(*this, IDC_CO2ZU, d.CO2ZuIdx, d.CO2Zu, d.CO2ZuText, "CO2-Zuluft")) return false;
    if (!readPresetNumber(*this, IDC_CO2ANF, d.CO2AnfIdx, d.CO2Anf, d.CO2AnfText, "CO2-Anfang")) return false;

    if (!readDouble(*this, IDC_VOLZU, d.VolZu, "Zuluftvolumenstrom")) return false;
    notNegative(d.VolZu);
    if (!readDouble(*this, IDC_LUFTDRUCK, d.Luftdruck, "Luftdruck")) return false;
    notNegative(d.Luftdruck);
    if (!readDouble(*this, IDC_TEMPZU, d.TempZu, "Zulufttemperatur")) return false;
    d.TempZu = clampValue(d.TempZu, -30.0, 60.0);
    if (!readDouble(*this, IDC_FEUCHTEZU, d.FeuchteZu, "Zuluftfeuchtegehalt")) return false;
    d.FeuchteZu = clampValue(d.FeuchteZu, 0.0, 30.0);
    if (!readDouble(*this, IDC_FAKTSPEICH, d.FaktSpeich, "Faktor für Feuchtespeicherung")) return false;
    notNegative(d.FaktSpeich);
    if (!readDouble(*this, IDC_TEMPRAUM, d.TempRaum, "Raumlufttemperatur")) return false;
    d.TempRaum = clampValue(d.TempRaum, -30.0, 60.0);
    if (!readDouble(*this, IDC_FEUCHTELAST, d.FeuchteLast, "Feuchtelast")) return false;
    if (!readDouble(*this, IDC_PHIANF, d.PhiAnf, "rel. Anfangsluftfeuchte")) return false;
    d.PhiAnf = clampValue(d.PhiAnf, 0.0, 100.0);
    return true;
}

SimuAnzeige SimuDaten::calculate(double V) {
    SimuAnzeige a;
    const int t = BelegZeit;

    // CO2: one well-mixed zone, closed form.
    const double e = AktIdx < 0 ? AktWert : CO2Abgabe(AktIdx, AlterIdx);
    const double E = e * AnzPers;
    CO2End = CO2KonzEnde(V, VolZu, CO2Zu, CO2Anf, E, t);
    CO2Mittel = CO2KonzMittel(V, VolZu, CO2Zu, E, CO2Anf, t);

    a.PersLuftrate = AnzPers == 0 ? 0 : VolZu / AnzPers;
    ProzUnzuf = Unzufriedene(a.PersLuftrate);
    a.LW = VolZu / V;

    // Moisture: M dx/dτ = W + m (xz - x), τ in hours.
    const double p = Luftdruck * 100;
    PhiZu = RelFeuchte(Formel, TempZu, FeuchteZu, p);
    FeuchteAnf = FeuchteGehalt(Formel, TempRaum, PhiAnf, p);
    const double M = FaktSpeich * DichteSpeicher * V;
    const double m = VolZu == 0 ? 0 : VolZu * DichteTrocken(TempZu, FeuchteZu, p);
    const double xs = SaettFeuchte(Formel, TempRaum, p);
    const double W = FeuchteLast;
    const double x0 = FeuchteAnf;

    double x;
    if (m == 0) {
        if (W == 0) x = x0;
        // Without flow and storing mass the load moves the air at once to
        // the limit on its side: saturation for a source, dry for a sink.
        else if (M == 0) x = W > 0 ? xs : 0;
        else x = x0 + t * W / M / 60;
    } else {
        double xst = (W + m * FeuchteZu) / m;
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
    FeuchteEnd = x;
    PhiEnd = RelFeuchte(Formel, TempRaum, FeuchteEnd, p);

    // Ventilation heating load [W]: kJ/kg times kg/h, divided by 3.6. Without
    // flow there is none; the product with m = 0 would keep the sign of a
    // negative difference and show as -0.0.
    HeizlastGesamt =
        m == 0 ? 0
               : (Enthalpie(Formel, TempRaum, FeuchteEnd, p) - Enthalpie(Formel, TempZu, FeuchteZu, p)) * m / 3.6;
    HeizlastTrocken = m == 0 ? 0 : (Enthalpie(Formel, TempRaum, 0, p) - Enthalpie(Formel, TempZu, 0, p)) * m / 3.6;
    HeizlastFeucht = HeizlastGesamt - HeizlastTrocken;
    return a;
}

void CTabSimu::Berechnen() {
    if (!ReadInputs()) return;
    if (!Daten.Raum) {
        Meldung(105, false, "Simu");
        return;
    }
    // A negative volume (negative floor area or height in HygAusl) would
    // turn the decay into a growth and overflow: no volume either.
    const double V = Daten.Raum->VolRaumluft;
    if (!(V > 0)) {
        Meldung(104, false, "Simu");
        return;
    }

    const SimuAnzeige a = Daten.calculate(V);
    const SimuDaten& d = Daten;

    staticText(IDC_CO2END).setText(formatFixed(d.CO2End, 0));
    staticText(IDC_CO2MITTEL).setText(formatFixed(d.CO2Mittel, 0));
    staticText(IDC_LW).setText(formatFixed(a.LW, 2));
    staticText(IDC_PERSLUFTRATE).setText(formatFixed(a.PersLuftrate, 1));
    staticText(IDC_PROZUNZUF).setText(formatFixed(d.ProzUnzuf, 1));

    staticText(IDC_PHIZU).setText(formatFixed(d.PhiZu, 1));
    staticText(IDC_FEUCHTEANF).setText(formatFixed(d.FeuchteAnf, 1));
    staticText(IDC_PHIEND).setText(formatFixed(d.PhiEnd, 1));
    staticText(IDC_FEUCHTEEND).setText(formatFixed(d.FeuchteEnd, 1));
    staticText(IDC_HEIZLASTTROCKEN).setText(formatFixed(d.HeizlastTrocken, 1));
    staticText(IDC_HEIZLASTFEUCHT).setText(formatFixed(d.HeizlastFeucht, 1));
    staticText(IDC_HEIZLASTGESAMT).setText(formatFixed(d.HeizlastGesamt, 1));
}

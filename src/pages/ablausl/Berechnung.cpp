#include "pages/ablausl/Berechnung.h"

#include "common/Eingabe.h"
#include "common/Meldung.h"
#include "pages/ablausl/CTabWetRoom.h"
#include "pages/hygausl/RaumDaten.h"

using namespace ablausl;

namespace {

// Extract-air rates of dwellings after EN 16798-1 [l/s]: rows main rooms,
// columns kind of wet room.
constexpr double kRateEN[5][5] = {
    {20, 10, 10, 10, 10},
    {25, 10, 10, 10, 10},
    {30, 15, 10, 10, 10},
    {35, 15, 10, 15, 10},
    {40, 15, 10, 15, 10},
};
constexpr double kKatFaktor[4] = {1.4, 1.0, 0.7, 0.5};

// Windowless wet rooms of dwellings after the guideline [m³/h]: rows kind of
// room, columns operating mode A / B.
constexpr double kFlussRL[4][2] = {
    {200, 200},
    {40, 60},
    {40, 60},
    {20, 30},
};

constexpr double kSanitaerRate = 11.0;  // m³/h per m² floor area, ASR A4.1

bool in(int i, int n) { return i >= 0 && i < n; }

}  // namespace

double AblAuslVolumenstrom(const AblAuslDaten& d, double a, double v) {
    if (d.GebArt == 0) {
        if (d.fensterlos()) {
            if (!in(d.NassArtRL, 4) || !in(d.BetrFall, 2)) return 0.0;
            return kFlussRL[d.NassArtRL][d.BetrFall];
        }
        if (!in(d.HauptIdx, 5) || !in(d.NassArtEN, 5) || !in(d.KatIdx, 4)) return 0.0;
        return kRateEN[d.HauptIdx][d.NassArtEN] * 3.6 * kKatFaktor[d.KatIdx];
    }
    if (d.SanRaum == 0) return v * d.LWRate;
    return a * kSanitaerRate;
}

bool CTabWetRoom::ReadInputs() {
    Daten.GebArt = radio(IDC_WOHNGEBAEUDE).value();

    // Disabled lists and check boxes are read as well.
    Daten.HauptIdx = combo(IDC_HAUPTRAEUME).curSel();
    Daten.NassArtEN = combo(IDC_NASSART_EN).curSel();
    Daten.KatIdx = combo(IDC_KATEGORIE).curSel();
    Daten.NassArtRL = combo(IDC_NASSART_RL).curSel();
    Daten.BetrFall = combo(IDC_BETRIEBSFALL).curSel();
    Daten.SanRaum = combo(IDC_SANRAUM).curSel();

    Daten.Optionen = 0;
    if (checkBox(IDC_FENSTERLOS).checked()) Daten.Optionen |= AblAuslDaten::Fensterlos;
    if (checkBox(IDC_DUNSTABZUG).checked()) Daten.Optionen |= AblAuslDaten::Dunstabzug;

    // No bounds: a negative rate is the user's business.
    return readDouble(*this, IDC_LWRATE, Daten.LWRate, "Luftwechselrate");
}

void CTabWetRoom::Berechnen() {
    if (!ReadInputs()) return;

    const RaumDaten* raum = Daten.Raum;
    if (!raum) {
        Meldung(105, false, "AblAusl");
        return;
    }
    if (raum->FBFlaeche == 0) {
        Meldung(107, false, "AblAusl");
        return;
    }
    if (raum->VolRaumluft == 0) {
        Meldung(104, false, "AblAusl");
        return;
    }

    Daten.VolAusl = AblAuslVolumenstrom(Daten, raum->FBFlaeche, raum->VolRaumluft);

    UpdateDisplay();
    ZeigeErgebnisse();
}

#include "pages/ablausl/Berechnung.h"

namespace ablausl {

namespace {

// Extract-air rates of dwellings after EN 16798-1 [l/s]: rows main rooms,
// columns kind of wet room.
constexpr double kRateEN[5][5] = {
    {20, 10, 10, 10, 10}, {25, 10, 10, 10, 10}, {30, 15, 10, 10, 10}, {35, 15, 10, 15, 10}, {40, 15, 10, 15, 10},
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

double VolAusl(const AblAuslDaten& d, double a, double v) {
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

}  // namespace

void Rechnen(AblAuslDaten& d, const RaumDaten& raum) { d.VolAusl = VolAusl(d, raum.FBFlaeche, raum.VolRaumluft); }

}  // namespace ablausl

// The window beside the published models: every model for one window, each
// through the room air's heat balance over the airing (what the button
// "Vergleich", the report and kavero-cli --fenstermodelle calculate). The
// target is at most 20 µs for one window.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "pages/RaumDaten.h"
#include "pages/drehkipp/Berechnung.h"
#include "pages/drehkipp/Fenstervergleich.h"

namespace {

// The page's defaults in a 50 m³ office: fully open, turned and tilted, with
// the wind of the defaults and without.
struct Fenster {
    RaumDaten raum;
    std::array<DrehKippDaten, 4> d;
    Fenster() {
        raum.VolRaumluft = 50;
        raum.UmschlFlaeche = 100;
        for (std::size_t i = 0; i < d.size(); ++i) {
            d[i].Raum = &raum;
            d[i].WaermePers = 67.5;
            d[i].FensterArt = static_cast<int>(i % 3);
            if (i == 3) d[i].WindGeschw = 0;
            drehkipp::Rechnen(d[i], raum);
        }
    }
};

void BM_AlleModelleEinFenster(benchmark::State& state) {
    const Fenster f;
    std::size_t i = 0;
    for (auto _ : state) {
        const drehkipp::Fenstervergleich v = drehkipp::VergleichBerechnen(f.d[i]);
        benchmark::DoNotOptimize(v.Median);
        i = (i + 1) & 3;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AlleModelleEinFenster);

}  // namespace

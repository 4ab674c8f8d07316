// The h,x diagram: its lines for a pressure (at most 5 ms wanted), the
// diagram of a page's states with them, and the places of their labels.

#include <benchmark/benchmark.h>

#include "charts/Beschriftung.h"
#include "charts/HxDiagramm.h"
#include "physics/FeuchteLuft.h"

namespace {

charts::HxZustaende feuAuslZustaende() {
    const double p = 100000;
    charts::HxZustaende z;
    z.druck = p;
    const double xa = FeuchteGehalt(SaettFormel::Magnus, 13, 80, p);
    const double xk = FeuchteGehalt(SaettFormel::Magnus, 17.9, 80, p);
    z.zustaende = {charts::hxZustand("Außenluft", 13, xa, p), charts::hxZustand("Zuluft", 13, xa, p),
                   charts::hxZustand("Raumluft", 20, xk, p), charts::hxZustand("Oberfläche kritisch", 17.9, xk, p),
                   charts::hxZustand("Oberfläche gesättigt", 17.9, SaettFeuchte(SaettFormel::Magnus, 17.9, p), p)};
    z.schritte = {{0, 1}, {1, 2}, {2, 3}, {3, 4, true}};
    return z;
}

}  // namespace

static void BM_HxLinien(benchmark::State& state) {
    charts::HxDiagramm d;
    d.druck = 101325;
    for (auto _ : state) {
        charts::hxLinienErstellen(d);
        benchmark::DoNotOptimize(d.linien.back().punkte.back());
    }
    std::size_t punkte = 0;
    for (const charts::HxLinie& l : d.linien) punkte += l.punkte.size();
    state.counters["Linien"] = static_cast<double>(d.linien.size());
    state.counters["Punkte"] = static_cast<double>(punkte);
}
BENCHMARK(BM_HxLinien)->Unit(benchmark::kMicrosecond);

static void BM_HxDiagrammFeuAusl(benchmark::State& state) {
    const charts::HxZustaende z = feuAuslZustaende();
    for (auto _ : state) {
        charts::HxDiagramm d = charts::HxDiagrammErstellen(z);
        benchmark::DoNotOptimize(d.zustaende.back());
    }
}
BENCHMARK(BM_HxDiagrammFeuAusl)->Unit(benchmark::kMicrosecond);

// Six labels that compete for the same corner of a window's plot.
static void BM_HxLabelsPlatzieren(benchmark::State& state) {
    const charts::Kasten feld{60, 30, 780, 470};
    std::vector<charts::Marke> marken;
    for (int i = 0; i < 6; ++i) marken.push_back({{420.0 + 12 * i, 250.0 - 6 * i}, 190, 28});
    const std::vector<std::pair<charts::Point, charts::Point>> linien = {{{420, 250}, {480, 220}}};
    for (auto _ : state) {
        auto plaetze = charts::LabelsPlatzieren(feld, marken, 7, 5, linien);
        benchmark::DoNotOptimize(plaetze.back());
    }
}
BENCHMARK(BM_HxLabelsPlatzieren)->Unit(benchmark::kMicrosecond);

// The courses over a full day of occupancy (1441 points), as "&Verlauf" and
// kavero-cli --verlauf compute them after a calculation.

#include <benchmark/benchmark.h>

#include "pages/RaumDaten.h"
#include "pages/drehkipp/Berechnung.h"
#include "pages/hygausl/Berechnung.h"
#include "pages/simu/Berechnung.h"

static void BM_HygAuslCO2Verlauf(benchmark::State& state) {
    RaumDaten d;
    d.CO2Zu = 450;
    d.CO2Ausleg = 1400;
    d.CO2Anf = 450;
    d.PersLuftrateGew = 39.4;
    d.BelegZeit = 1440;
    hygausl::Rechnen(d);
    for (auto _ : state) {
        charts::Course c = hygausl::CO2Verlauf(d);
        benchmark::DoNotOptimize(c.columns.back().values.back());
    }
    state.counters["Punkte"] = static_cast<double>(hygausl::CO2Verlauf(d).size());
}
BENCHMARK(BM_HygAuslCO2Verlauf)->Unit(benchmark::kMicrosecond);

static void BM_SimuVerlauf(benchmark::State& state) {
    SimuDaten d;
    d.CO2Zu = 450;
    d.CO2Anf = 450;
    d.BelegZeit = 1440;
    const double V = 42;
    RaumDaten raum;
    raum.VolRaumluft = V;
    simu::Rechnen(d, raum);
    for (auto _ : state) {
        charts::Course c = simu::Verlauf(d, V);
        benchmark::DoNotOptimize(c.columns.back().values.back());
    }
    state.counters["Punkte"] = static_cast<double>(simu::Verlauf(d, V).size());
}
BENCHMARK(BM_SimuVerlauf)->Unit(benchmark::kMicrosecond);

// A long airing with a long time after closing: the walk's steps and 1440 closed minutes.
static void BM_DrehKippTemperaturVerlauf(benchmark::State& state) {
    RaumDaten raum;
    raum.VolRaumluft = 42;
    raum.UmschlFlaeche = 86;
    DrehKippDaten d;
    d.Raum = &raum;
    d.Rauheit = 0.03;
    d.WaermePers = 67.5;
    d.ZeitNachLueft = 1440;
    drehkipp::Rechnen(d, raum);
    for (auto _ : state) {
        charts::Course c = drehkipp::TemperaturVerlauf(d);
        benchmark::DoNotOptimize(c.columns.back().values.back());
    }
    state.counters["Punkte"] = static_cast<double>(drehkipp::TemperaturVerlauf(d).size());
}
BENCHMARK(BM_DrehKippTemperaturVerlauf)->Unit(benchmark::kMicrosecond);

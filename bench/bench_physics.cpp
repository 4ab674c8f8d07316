// Benchmarks of the building-physics library.
// Inputs cycle through small arrays so that no call can be folded away;
// every input avoids the message paths (no platform is installed here).

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "physics/FeuchteLuft.h"
#include "physics/Personen.h"

namespace {

constexpr std::array<double, 8> kTemp = {-25.0, -10.0, -0.5, 0.0, 12.5, 20.0, 35.0, 60.0};
constexpr double kDruck = 101325.0;

template <typename F>
void cycle(benchmark::State& state, F f) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(i));
        i = (i + 1) & 7;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SaettDruck(benchmark::State& state) {
    const auto formel = static_cast<SaettFormel>(state.range(0));
    cycle(state, [&](std::size_t i) { return SaettDruck(formel, kTemp[i]); });
}
BENCHMARK(BM_SaettDruck)->Arg(0)->Arg(1)->Arg(2)->ArgName("SaettFormel");

void BM_DruckVerh(benchmark::State& state) {
    cycle(state, [](std::size_t i) { return DruckVerh(SaettFormel::Magnus, kTemp[i], kDruck); });
}
BENCHMARK(BM_DruckVerh);

void BM_SaettFeuchte(benchmark::State& state) {
    cycle(state, [](std::size_t i) { return SaettFeuchte(SaettFormel::Magnus, kTemp[i], kDruck); });
}
BENCHMARK(BM_SaettFeuchte);

void BM_FeuchteGehalt(benchmark::State& state) {
    cycle(state,
          [](std::size_t i) { return FeuchteGehalt(SaettFormel::Magnus, kTemp[i], 10.0 * i + 20.0, kDruck); });
}
BENCHMARK(BM_FeuchteGehalt);

void BM_RelFeuchte(benchmark::State& state) {
    cycle(state, [](std::size_t i) { return RelFeuchte(SaettFormel::Magnus, kTemp[i], 0.5 * i + 1.0, kDruck); });
}
BENCHMARK(BM_RelFeuchte);

void BM_DichteTrocken(benchmark::State& state) {
    cycle(state, [](std::size_t i) { return DichteTrocken(kTemp[i], 0.5 * i + 1.0, kDruck); });
}
BENCHMARK(BM_DichteTrocken);

void BM_Enthalpie(benchmark::State& state) {
    // Moisture contents from dry to foggy, so both branches run.
    cycle(state, [](std::size_t i) { return Enthalpie(SaettFormel::Magnus, kTemp[i], 2.0 * i, kDruck); });
}
BENCHMARK(BM_Enthalpie);

void BM_CO2Abgabe(benchmark::State& state) {
    constexpr std::array<int, 8> akt = {0, 1, 2, 3, 4, 5, 6, 8};
    constexpr std::array<int, 8> alter = {0, 5, 3, 4, 5, 5, 7, 6};
    cycle(state, [&](std::size_t i) { return CO2Abgabe(akt[i], alter[i]); });
}
BENCHMARK(BM_CO2Abgabe);

void BM_CO2KonzEnde(benchmark::State& state) {
    cycle(state, [](std::size_t i) {
        return CO2KonzEnde({.V = 42.0, .Q = 25.0 * i, .cZu = 400.0, .cAnf = 400.0, .E = 20.0}, 60);
    });
}
BENCHMARK(BM_CO2KonzEnde);

void BM_CO2KonzMittel(benchmark::State& state) {
    cycle(state, [](std::size_t i) {
        return CO2KonzMittel({.V = 42.0, .Q = 25.0 * i, .cZu = 400.0, .cAnf = 400.0, .E = 20.0}, 60);
    });
}
BENCHMARK(BM_CO2KonzMittel);

// The Part's three convergence cases: 1, 6 and 3 passes.
void BM_LuftrateBelegung(benchmark::State& state) {
    const int fall = static_cast<int>(state.range(0));
    cycle(state, [&](std::size_t) {
        switch (fall) {
            case 1: return LuftrateBelegung(42.0, 170.8, 450.0, 1400.0, 450.0, 1440);
            case 6: return LuftrateBelegung(42.0, 170.8, 450.0, 1400.0, 450.0, 30);
            default: return LuftrateBelegung(200.0, 40.0, 400.0, 1000.0, 400.0, 5);
        }
    });
}
BENCHMARK(BM_LuftrateBelegung)->Arg(1)->Arg(6)->Arg(3)->ArgName("passes");

// The worst case: all 100 passes (without the message, which needs a platform).
void BM_IterationBelegungNichtKonvergent(benchmark::State& state) {
    cycle(state, [](std::size_t) { return iterateOccupancyFlow(1000.0, 600.0, 400.0, 1000.0, 400.0, 60).flow; });
}
BENCHMARK(BM_IterationBelegungNichtKonvergent);

void BM_LuftrateGebaeude(benchmark::State& state) {
    cycle(state, [](std::size_t i) { return LuftrateGebaeude(static_cast<int>(i % 5), static_cast<int>(i % 3)); });
}
BENCHMARK(BM_LuftrateGebaeude);

void BM_LuftrateRauchen(benchmark::State& state) {
    cycle(state, [](std::size_t i) { return LuftrateRauchen(static_cast<int>(i % 4), static_cast<int>(i % 5)); });
}
BENCHMARK(BM_LuftrateRauchen);

void BM_Unzufriedene(benchmark::State& state) {
    cycle(state, [](std::size_t i) { return Unzufriedene(4.5 * i + 0.5); });
}
BENCHMARK(BM_Unzufriedene);

}  // namespace

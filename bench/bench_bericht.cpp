// The room report's content: every page calculated and read from its form.
// (Its layout into a PDF is measured on Kavero --bericht; see the README.)

#include <benchmark/benchmark.h>

#include "app/CKavero.h"
#include "app/RaumBericht.h"
#include "platform/testing/FakePlatform.h"

namespace {

void BM_RaumBericht(benchmark::State& state) {
    platform::FakePlatform fake;
    CKavero kavero;
    kavero.SeitenErstellen(nullptr);
    for (auto _ : state) {
        report::Bericht b = RaumBericht(kavero, "Projekt.INI", 0);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_RaumBericht)->Unit(benchmark::kMicrosecond);

}  // namespace

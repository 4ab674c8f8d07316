// Reading and formatting numbers, as every input read and every display does.

#include <benchmark/benchmark.h>

#include "common/Zahlen.h"

static void BM_LeadingDouble(benchmark::State& state) {
    const char* texts[] = {"450 normale Außenluft", "  17.5", "-3.25e2 m", "Keine"};
    for (auto _ : state)
        for (const char* t : texts) benchmark::DoNotOptimize(leadingDouble(t));
}
BENCHMARK(BM_LeadingDouble);

static void BM_LeadingInt(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(leadingInt("1440"));
        benchmark::DoNotOptimize(leadingInt(" -1"));
    }
}
BENCHMARK(BM_LeadingInt);

static void BM_FormatFixed(benchmark::State& state) {
    double v = 155.41086;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatFixed(v, 1));
        benchmark::DoNotOptimize(formatFixed(v, 3));
        benchmark::DoNotOptimize(formatLf(v));
    }
}
BENCHMARK(BM_FormatFixed);

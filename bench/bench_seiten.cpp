// The pages: a HygAusl calculation, and a whole project file loaded into a
// fresh program with every page's copy line taken (what kavero-cli does per file).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/CKavero.h"
#include "platform/testing/FakePlatform.h"
#include "project/ProjektDatei.h"

static void BM_HygAuslBerechnen(benchmark::State& state) {
    platform::FakePlatform fake;
    CTabRaum page;
    page.initDialog();
    for (auto _ : state) {
        page.Berechnen();
        benchmark::DoNotOptimize(page.Daten.VolGesamt);
    }
}
BENCHMARK(BM_HygAuslBerechnen);

static void BM_ProjektDateiAlleZeilen(benchmark::State& state) {
    platform::FakePlatform fake;
    const std::string path = (std::filesystem::temp_directory_path() / "kavero-bench.INI").string();
    {
        CKavero k;
        k.SeitenErstellen(nullptr);
        std::string text;
        for (auto* p : k.ProjektSeiten()) p->Serialize(text, Ausgabe::Projektblock);
        RahmenSchreiben(path, text);
    }
    for (auto _ : state) {
        CKavero k;
        k.SeitenErstellen(nullptr);
        k.ProjektLaden(path);
        for (auto* s : k.Seiten()) s->userClick(s->AllesKopierenButton());
        fake.clipboardTexts.clear();
        fake.boxes.clear();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ProjektDateiAlleZeilen)->Unit(benchmark::kMicrosecond);

// The command line copies what loading calculated while a page's inputs and
// room stand; the window's buttons calculate again. Both must give the same
// line, on every page, for any project: here on generated projects, whose
// tokens are replaced in turn by numbers at and beyond the fields' ranges,
// texts and empty tokens, loaded as "Öffnen" loads them.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/CKavero.h"
#include "common/Kopie.h"
#include "platform/testing/FakePlatform.h"
#include "project/Projekt.h"

namespace {

std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t tab; (tab = text.find('\t', start)) != std::string::npos; start = tab + 1)
        out.push_back(text.substr(start, tab - start));
    return out;
}

// Project `k` of the series: the defaults with some tokens replaced.
std::string projekt(const std::vector<std::string>& vorgabe, int k) {
    static const char* const werte[] = {
        "0",    "-1",  "7",      "2.5",    "1e308",  "-40", "abc",    "",     "",  "99999999999",
        "3.14", "100", "0.001",  "Raum 2", "12.5 m", "-0",  "5e-324", "1440", "2", "\xe4\xf6\xfc",
        "-273", "4,5", "1e-300", "60",     "61",     "-61", "1000",   "50",   "9", "quad",
    };
    constexpr int n = static_cast<int>(std::size(werte));
    std::string text;
    for (int i = 0; i < static_cast<int>(vorgabe.size()); ++i) {
        const bool ersetzen = (i * 7 + k * 3) % 11 < 2 + k % 3;
        text += ersetzen ? werte[(i * 13 + k * 5) % n] : vorgabe[static_cast<std::size_t>(i)];
        text += '\t';
    }
    return text;
}

TEST(Kopierwege, WhatLoadingCalculatedIsWhatTheButtonsCopy) {
    platform::FakePlatform fake;
    std::string vorgabeText;
    {
        CKavero frisch;
        frisch.SeitenErstellen(nullptr);
        vorgabeText = ProjektText(frisch.ProjektSeiten());
    }
    const std::vector<std::string> vorgabe = tokens(vorgabeText);
    ASSERT_GT(vorgabe.size(), 90u);

    int verglichen = 0;
    for (int k = 0; k < 1500; ++k) {
        for (bool zone : {false, true}) {
            CKavero kavero;
            kavero.KopierformatSetzen(CopyFormat{k % 2 == 1});
            kavero.SeitenErstellen(nullptr);
            ProjektUebernehmen(projekt(vorgabe, k), kavero.ProjektSeiten());
            // In tab order, as kavero-cli goes: each page's copy without a
            // calculation, then its button, which calculates first.
            for (Seite* seite : kavero.Seiten()) {
                const std::optional<std::string> ohne = seite->KopieOhneRechnen(zone);
                fake.clipboard.reset();
                seite->userClick(zone ? seite->ZonenButton() : seite->AllesKopierenButton());
                if (!ohne) continue;
                ASSERT_EQ(*ohne, fake.clipboard.value_or(""))
                    << seite->Tabtext() << (zone ? " zone row" : " copy line") << ", project " << k << ":\n"
                    << projekt(vorgabe, k);
                ++verglichen;
            }
            fake.clear();
        }
    }
    // Most pages stand after loading; were it none, the test would say nothing.
    EXPECT_GT(verglichen, 1500 * 2 * 3);
}

}  // namespace

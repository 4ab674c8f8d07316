// The command line copies what loading calculated while a page's inputs and
// room stand; the window's buttons calculate again. Both must give the same
// line, on every page, for any project: here on generated projects, whose
// tokens are replaced in turn by numbers at and beyond the fields' ranges,
// texts and empty tokens, loaded as "Öffnen" loads them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/CKavero.h"
#include "common/Kopie.h"
#include "platform/testing/FakePlatform.h"
#include "project/Projekt.h"
#include "support/Projektreihe.h"

namespace {

TEST(Kopierwege, WhatLoadingCalculatedIsWhatTheButtonsCopy) {
    platform::FakePlatform fake;
    const Projektreihe projekt;
    ASSERT_GT(projekt.tokens(), 90u);

    int verglichen = 0;
    for (int k = 0; k < 1500; ++k) {
        for (bool zone : {false, true}) {
            CKavero kavero;
            kavero.KopierformatSetzen(CopyFormat{k % 2 == 1});
            kavero.SeitenErstellen(nullptr);
            ProjektUebernehmen(projekt(k), kavero.ProjektSeiten());
            // In tab order, as kavero-cli goes: each page's copy without a
            // calculation, then its button, which calculates first.
            for (Seite* seite : kavero.Seiten()) {
                const std::optional<std::string> ohne = seite->KopieOhneRechnen(zone);
                fake.clipboard.reset();
                seite->userClick(zone ? seite->ZonenButton() : seite->AllesKopierenButton());
                if (!ohne) continue;
                ASSERT_EQ(*ohne, fake.clipboard.value_or(""))
                    << seite->Tabtext() << (zone ? " zone row" : " copy line") << ", project " << k << ":\n"
                    << projekt(k);
                ++verglichen;
            }
            fake.clear();
        }
    }
    // Most pages stand after loading; were it none, the test would say nothing.
    EXPECT_GT(verglichen, 1500 * 2 * 3);
}

}  // namespace

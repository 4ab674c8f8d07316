#pragma once
// A FeuAusl page on the fake platform, linked to a 20 m² / 50 m³ room.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Felder.h"
#include "pages/feuausl/CFeuAusl.h"
#include "pages/RaumDaten.h"
#include "platform/testing/FakePlatform.h"

namespace feuausl_test {

using namespace feuausl;

struct SeiteTest : ::testing::Test {
    platform::FakePlatform fake;
    RaumDaten raum;
    CFeuAusl page;

    SeiteTest() {
        raum.FBFlaeche = 20;
        raum.VolRaumluft = 50;
        page.Daten.Raum = &raum;
        page.initDialog();
    }

    std::string text(int id) const { return page.staticText(id).text(); }
    std::string feld(int id) const { return page.edit(id).text(); }
    void rechne() { page.userClick(IDC_BERECHNEN); }
};

// The tab-separated fields of a copy text.
}  // namespace feuausl_test

#pragma once
// A FeuAusl page on the fake platform, linked to a 20 m² / 50 m³ room.

#include <gtest/gtest.h>

#include "pages/feuausl/CFeuAusl.h"
#include "support/Felder.h"
#include "support/SeitenTest.h"

namespace feuausl_test {

using namespace feuausl;

struct SeiteTest : SeitenTest<CFeuAusl> {
    SeiteTest() {
        raum.FBFlaeche = 20;
        raum.VolRaumluft = 50;
        starte();
    }

    void rechne() { page.userClick(IDC_BERECHNEN); }
};

}  // namespace feuausl_test

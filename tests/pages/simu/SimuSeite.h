#pragma once
// The Simu page as the tests drive it: a room of 42 m³ linked as the HygAusl
// calculation links it, the window initialised, the recording platform in place.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/Zahlen.h"
#include "pages/simu/CTabSimu.h"
#include "support/Felder.h"
#include "support/SeitenTest.h"

namespace simu_test {

class SimuSeite : public SeitenTest<CTabSimu> {
protected:
    SimuSeite() {
        raum.RaumNr = "01-12";
        raum.RaumBez = "Sekreteriat";
        raum.FBFlaeche = 17.5;
        raum.VolRaumluft = 42.0;
        starte();
    }

    void tippe(int id, const std::string& text) { page.userType(id, text); }
    void waehle(int id, int index) { page.userSelect(id, index); }
    void rechne() { page.userClick(simu::IDC_BERECHNEN); }
    std::string zeige(int id) const { return page.staticText(id).text(); }
    // The number a result field shows; NaN when it shows none.
    double gezeigt(int id) const { return leadingDouble(zeige(id)).value_or(std::nan("")); }
};

inline double zahl(const std::string& text) { return leadingDouble(text).value_or(std::nan("")); }

// Half a unit of the last digit that a field with `decimals` digits shows.
inline double halbeStelle(int decimals) {
    double t = 0.5;
    for (int i = 0; i < decimals; ++i) t /= 10;
    return t + 1e-9;
}

}  // namespace simu_test

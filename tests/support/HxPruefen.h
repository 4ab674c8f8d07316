#pragma once
// What the tests of the pages with an h,x diagram check alike: where a state
// stands on the diagram, and which letters the page's captions take as
// mnemonics.

#include <cctype>
#include <cmath>
#include <string>

#include "charts/HxDiagramm.h"
#include "physics/FeuchteLuft.h"
#include "platform/Template.h"

// The relative humidity at the point where the diagram draws the state.
inline double phiAmPunkt(const charts::HxZustand& z, double p) {
    const charts::Point at = z.at();
    return RelFeuchte(SaettFormel::Magnus, charts::hxTemperatur(at.y, at.x), at.x, p);
}

// y of the diagram's humidity line `phi` at x; NaN where it does not reach.
inline double phiLinieBei(const charts::HxDiagramm& d, double phi, double x) {
    for (const charts::HxLinie& l : d.linien) {
        if (l.art == charts::HxLinie::Art::Temperatur || l.art == charts::HxLinie::Art::Enthalpie) continue;
        if (std::abs(l.wert - phi) > 1e-9) continue;
        for (std::size_t i = 1; i < l.punkte.size(); ++i) {
            const charts::Point a = l.punkte[i - 1], b = l.punkte[i];
            if (x >= a.x && x <= b.x && b.x > a.x) return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
        }
    }
    return std::nan("");
}

// How many captions of the form (labels, buttons, radio buttons, check
// boxes) take `letter` as their mnemonic.
inline int kuerzelAnzahl(const platform::DialogTemplate& t, char letter) {
    int n = 0;
    const auto zaehle = [&](const std::string& s) {
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            if (s[i] != '&') continue;
            if (s[i + 1] == '&') {
                ++i;
                continue;
            }
            n += std::tolower(static_cast<unsigned char>(s[i + 1])) == letter;
            break;
        }
    };
    const auto control = [&](const platform::ControlSpec& c) {
        zaehle(c.caption);
        for (const auto& r : c.radios) zaehle(r.caption);
    };
    const auto gruppe = [&](const auto& self, const platform::Group& g) -> void {
        for (const auto& row : g.rows)
            for (const auto& cell : row.cells) {
                if (cell.isControl) control(cell.control);
                else zaehle(cell.text);
            }
        for (const auto& inner : g.groups) self(self, inner);
    };
    for (const auto& g : t.groups) gruppe(gruppe, g);
    for (const auto& b : t.buttons) control(b);
    return n;
}

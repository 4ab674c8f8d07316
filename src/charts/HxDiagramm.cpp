#include "charts/HxDiagramm.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "charts/Strecke.h"
#include "common/Zahlen.h"
#include "physics/FeuchteLuft.h"

namespace charts {

namespace {

constexpr SaettFormel Formel = SaettFormel::Magnus;
constexpr double kXGrenze = 200;  // g/kg: a state beyond stays outside the diagram

// The part of a polyline inside the ranges, for lines that cross the
// diagram once (all of its lines do): each segment cut to the rectangle.
std::vector<Point> imBereich(const std::vector<Point>& linie, const HxDiagramm& d) {
    std::vector<Point> out;
    const auto nimm = [&](Point p) {
        if (out.empty() || std::abs(out.back().x - p.x) > 1e-12 || std::abs(out.back().y - p.y) > 1e-12)
            out.push_back(p);
    };
    for (std::size_t i = 1; i < linie.size(); ++i) {
        const Point a = linie[i - 1], b = linie[i];
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
        if (const auto t = streckeImRechteck(a, b, d.x.min, d.x.max, d.y.min, d.y.max)) {
            const double dx = b.x - a.x, dy = b.y - a.y;
            nimm({a.x + t->first * dx, a.y + t->first * dy});
            nimm({a.x + t->second * dx, a.y + t->second * dy});
        }
    }
    return out;
}

Point punkt(double t, double x, double p) { return {x, hxOrdinate(Enthalpie(Formel, t, x, p), x)}; }

// Temperatures from the lowest to the highest the diagram can show: for
// unsaturated air |y| >= |t|, so t over the range of y covers it.
template <class F>
std::vector<Point> ueberTemperatur(const HxDiagramm& d, F&& punktBei) {
    std::vector<Point> out;
    const double schritt = 0.25;
    const int n = static_cast<int>(std::ceil((d.y.max - d.y.min) / schritt));
    out.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) out.push_back(punktBei(std::min(d.y.min + i * schritt, d.y.max)));
    return out;
}

void feuchteLinien(HxDiagramm& d) {
    const double p = d.druck;
    for (int phi = 10; phi <= 100; phi += 10) {
        HxLinie l;
        l.art = phi == 100 ? HxLinie::Art::Saettigung : HxLinie::Art::Feuchte;
        l.wert = phi;
        l.punkte = imBereich(
            ueberTemperatur(d, [&](double t) { return punkt(t, FeuchteGehalt(Formel, t, phi, p), p); }), d);
        l.text = "φ = " + formatInt(phi) + " %";
        if (l.punkte.size() >= 2) d.linien.push_back(std::move(l));
    }
}

// An isotherm: straight over the unsaturated air up to the saturation line,
// then over the fog region with the condensate's enthalpy (as ice below
// 0 °C). At 0 °C the fog may be water or ice: both lines are drawn.
void temperaturLinien(HxDiagramm& d) {
    const double p = d.druck;
    const double erste = std::ceil(d.y.min / d.tSchritt - 1e-9) * d.tSchritt;
    for (double t = erste; t <= d.y.max + 1e-9; t += d.tSchritt) {
        const double xs = std::min(SaettFeuchte(Formel, t, p), d.x.max);
        HxLinie l;
        l.art = HxLinie::Art::Temperatur;
        l.wert = t;
        std::vector<Point> roh = {punkt(t, 0, p), punkt(t, xs, p)};
        if (xs < d.x.max) roh.push_back(punkt(t, d.x.max, p));
        l.punkte = imBereich(roh, d);
        if (l.punkte.size() >= 2) d.linien.push_back(l);
        if (t == 0 && xs < d.x.max) {
            // Water fog at 0 °C: the condensate adds no enthalpy.
            const double hs = Enthalpie(Formel, 0, xs, p);
            l.punkte = imBereich({punkt(0, xs, p), {d.x.max, hxOrdinate(hs, d.x.max)}}, d);
            if (l.punkte.size() >= 2) d.linien.push_back(std::move(l));
        }
    }
}

void enthalpieLinien(HxDiagramm& d) {
    const double lo = hxEnthalpie(d.y.min, d.x.min), hi = hxEnthalpie(d.y.max, d.x.max);
    double schritt = 5;
    while ((hi - lo) / schritt > 30) schritt *= 2;
    const double erste = std::ceil(lo / schritt - 1e-9) * schritt;
    for (int i = 0; erste + i * schritt <= hi + 1e-9; ++i) {
        const double h = erste + i * schritt;
        HxLinie l;
        l.art = HxLinie::Art::Enthalpie;
        l.wert = h;
        l.punkte = imBereich({{d.x.min, hxOrdinate(h, d.x.min)}, {d.x.max, hxOrdinate(h, d.x.max)}}, d);
        // Every second line is labelled, 0 kJ/kg among them.
        if (std::fmod(std::abs(h), 2 * schritt) < 1e-9) l.text = formatFixed(h, 0) + " kJ/kg";
        if (l.punkte.size() >= 2) d.linien.push_back(std::move(l));
    }
}

// Below and to the right of the saturation line, up to the frame.
void nebelGebiet(HxDiagramm& d) {
    const auto s = std::find_if(d.linien.begin(), d.linien.end(),
                                [](const HxLinie& l) { return l.art == HxLinie::Art::Saettigung; });
    if (s == d.linien.end()) return;
    d.nebel = s->punkte;
    const Point ende = d.nebel.back();
    if (ende.x < d.x.max - 1e-9) d.nebel.push_back({d.x.max, d.y.max});
    d.nebel.push_back({d.x.max, d.y.min});
    if (d.nebel.front().y > d.y.min + 1e-9) d.nebel.push_back({d.nebel.front().x, d.y.min});
}

double abrunden(double v, double schritt) { return std::floor(v / schritt) * schritt; }
double aufrunden(double v, double schritt) { return std::ceil(v / schritt) * schritt; }

}  // namespace

HxZustand hxZustand(std::string name, double t, double x, double p) {
    HxZustand z;
    z.name = std::move(name);
    z.t = t;
    z.x = x;
    z.phi = RelFeuchte(Formel, t, x, p);
    z.h = Enthalpie(Formel, t, x, p);
    z.werte = formatFixed(t, 1) + " °C   " + formatFixed(x, 1) + " g/kg   " + formatFixed(z.phi, 1) + " %   " +
              formatFixed(z.h, 1) + " kJ/kg";
    return z;
}

void hxLinienErstellen(HxDiagramm& d) {
    d.linien.clear();
    d.nebel.clear();
    enthalpieLinien(d);
    temperaturLinien(d);
    feuchteLinien(d);
    nebelGebiet(d);
}

HxDiagramm HxDiagrammErstellen(const HxZustaende& z) {
    HxDiagramm d;
    d.druck = z.druck;
    const std::vector<HxZustand>& zustaende = z.zustaende;

    // Two states the labels cannot tell apart are one point.
    std::vector<std::size_t> neu(zustaende.size());
    for (std::size_t i = 0; i < zustaende.size(); ++i) {
        const HxZustand& s = zustaende[i];
        const auto gleich = std::find_if(d.zustaende.begin(), d.zustaende.end(), [&](const HxZustand& o) {
            return formatFixed(o.t, 1) == formatFixed(s.t, 1) && formatFixed(o.x, 1) == formatFixed(s.x, 1);
        });
        if (gleich == d.zustaende.end()) {
            neu[i] = d.zustaende.size();
            d.zustaende.push_back(s);
        } else {
            neu[i] = static_cast<std::size_t>(gleich - d.zustaende.begin());
            gleich->name += " = " + s.name;
            gleich->kriterium = gleich->kriterium || s.kriterium;
        }
    }
    for (const HxSchritt& s : z.schritte) {
        if (s.von >= neu.size() || s.nach >= neu.size()) continue;
        const HxSchritt n{neu[s.von], neu[s.nach], s.hilfslinie};
        const bool doppelt = std::any_of(d.schritte.begin(), d.schritte.end(),
                                         [&](const HxSchritt& o) { return o.von == n.von && o.nach == n.nach; });
        if (n.von != n.nach && !doppelt) d.schritte.push_back(n);
    }
    d.verlauf = z.verlauf;
    if (!zustaende.empty()) d.verlaufEnde = neu[std::min(z.verlaufEnde, neu.size() - 1)];

    // The ranges: the usual section, widened in steps to what is shown.
    const auto weiten = [&](double v, double x) {
        if (!std::isfinite(v) || !std::isfinite(x)) return;
        if (v < d.y.min + 2) d.y.min = abrunden(v - 2, 5);
        if (v > d.y.max - 2) d.y.max = aufrunden(v + 2, 5);
        if (x > d.x.max - 1 && x <= kXGrenze) d.x.max = aufrunden(x + 1, 5);
    };
    for (const HxZustand& s : d.zustaende) weiten(s.at().y, s.x);
    for (const Point& v : d.verlauf) weiten(v.y, v.x);
    d.xSchritt = d.x.max <= 30 ? 1 : d.x.max <= 60 ? 2 : d.x.max <= 150 ? 5 : 10;
    d.tSchritt = d.y.max - d.y.min <= 100 ? 5 : 10;

    hxLinienErstellen(d);
    return d;
}

std::string hxZustandText(const HxZustaende& z) {
    std::string out = "Zustand\tt [°C]\tx [g/kg]\tφ [%]\th [kJ/kg]\n";
    for (const HxZustand& s : z.zustaende)
        out += s.name + '\t' + formatFixed(s.t, 3) + '\t' + formatFixed(s.x, 3) + '\t' + formatFixed(s.phi, 3) +
               '\t' + formatFixed(s.h, 3) + '\n';
    return out;
}

}  // namespace charts

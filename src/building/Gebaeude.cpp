#include "building/Gebaeude.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gebaeude {

const std::array<std::string, kKriterien>& KriteriumNamen() {
    static const std::array<std::string, kKriterien> namen = [] {
        std::array<std::string, kKriterien> n;
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = kSeiten[i].tabtext();
        return n;
    }();
    return namen;
}

Kriterien StandardKriterien(const RaumWerte& werte) {
    Kriterien k{};
    k[0] = k[1] = true;
    k[kAblAusl] = werte.ablAuslGeaendert;
    return k;
}

RaumZeile ZeileBilden(const RaumEintrag& eintrag, bool zugeordnet, RaumWerte werte) {
    RaumZeile z;
    z.eintrag = eintrag;
    z.zugeordnet = zugeordnet;
    z.werte = std::move(werte);
    if (!z.werte.fehler.empty()) {
        z.fehler = z.werte.fehler;
        return z;
    }
    // A page that counts and has no value keeps the room out of every sum.
    for (int i = 0; i < kKriterien; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (!eintrag.kriterien[n]) continue;
        if (!z.werte.wert[n]) {
            z.fehler = std::string(KriteriumNamen()[n]) + ": " +
                       (z.werte.meldung[n].empty() ? std::string("keine Ergebnisse") : z.werte.meldung[n]);
            return z;
        }
        if (i == kAblAusl) z.abluft = *z.werte.wert[n];
        else z.zuluft = std::max(z.zuluft.value_or(*z.werte.wert[n]), *z.werte.wert[n]);
    }
    return z;
}

namespace {

// Sums of values with three decimals, kept at three decimals (no binary
// remainder, no "-0.000").
double dreiStellen(double v) {
    const double r = std::round(v * 1000.0) / 1000.0;
    return r == 0.0 ? 0.0 : r;
}

void zaehlen(Summe& s, const RaumZeile& z) {
    if (!z.gezaehlt()) {
        ++s.nichtGezaehlt;
        return;
    }
    ++s.raeume;
    s.zuluft += z.zuluft.value_or(0.0);
    s.abluft += z.abluft.value_or(0.0);
}

}  // namespace

Tabelle Zusammenfassen(const std::vector<std::string>& zonen, std::vector<RaumZeile> zeilen) {
    Tabelle t;
    t.gebaeude.name = "Gebäude";
    const auto gruppe = [&t](const std::string& name) -> ZonenGruppe& {
        for (auto& g : t.zonen)
            if (g.summe.name == name) return g;
        t.zonen.push_back(ZonenGruppe{});
        t.zonen.back().summe.name = name;
        return t.zonen.back();
    };
    for (const auto& z : zonen)
        if (z != kNichtZugeordnet) gruppe(z);
    // Rooms of a zone the list does not name come after the named ones,
    // unassigned rooms last.
    std::stable_partition(zeilen.begin(), zeilen.end(), [](const RaumZeile& z) { return z.zugeordnet; });
    for (auto& z : zeilen) {
        const std::string name = z.zugeordnet && !z.eintrag.zone.empty() ? z.eintrag.zone : kNichtZugeordnet;
        gruppe(name).raeume.push_back(std::move(z));
    }
    for (auto& g : t.zonen) {
        for (const auto& z : g.raeume) zaehlen(g.summe, z);
        g.summe.zuluft = dreiStellen(g.summe.zuluft);
        g.summe.abluft = dreiStellen(g.summe.abluft);
        g.summe.auslegung = std::max(g.summe.zuluft, g.summe.abluft);
        g.summe.differenz = dreiStellen(g.summe.zuluft - g.summe.abluft);
        t.gebaeude.zuluft += g.summe.zuluft;
        t.gebaeude.abluft += g.summe.abluft;
        t.gebaeude.auslegung += g.summe.auslegung;
        t.gebaeude.raeume += g.summe.raeume;
        t.gebaeude.nichtGezaehlt += g.summe.nichtGezaehlt;
    }
    t.gebaeude.zuluft = dreiStellen(t.gebaeude.zuluft);
    t.gebaeude.abluft = dreiStellen(t.gebaeude.abluft);
    t.gebaeude.auslegung = dreiStellen(t.gebaeude.auslegung);
    t.gebaeude.differenz = dreiStellen(t.gebaeude.zuluft - t.gebaeude.abluft);
    return t;
}

bool ZoneUmbenennen(GebaeudeDaten& d, const std::string& alt, const std::string& neu) {
    if (neu.empty() || neu == kNichtZugeordnet || alt == kNichtZugeordnet || neu == alt) return false;
    if (std::find(d.zonen.begin(), d.zonen.end(), neu) != d.zonen.end() ||
        std::any_of(d.raeume.begin(), d.raeume.end(), [&](const RaumEintrag& e) { return e.zone == neu; }))
        return false;
    bool gefunden = false;
    const auto umbenennen = [&](std::string& zone) {
        if (zone != alt) return;
        zone = neu;
        gefunden = true;
    };
    for (std::string& z : d.zonen) umbenennen(z);
    for (RaumEintrag& e : d.raeume) umbenennen(e.zone);
    return gefunden;
}

int ZoneEntfernen(GebaeudeDaten& d, const std::string& name) {
    if (name.empty() || name == kNichtZugeordnet) return 0;
    std::erase(d.zonen, name);
    int raeume = 0;
    for (RaumEintrag& e : d.raeume)
        if (e.zone == name) {
            e.zone.clear();
            ++raeume;
        }
    return raeume;
}

}  // namespace gebaeude

#include "building/GebaeudeDatei.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "common/Zahlen.h"
#include "project/Datei.h"

namespace gebaeude {

namespace {

using nlohmann::json;

constexpr char kFormatName[] = "Kavero-Gebäude";
// The largest building file read: far beyond any real building, and a
// bound for what a damaged file can make us allocate.
constexpr std::int64_t kHoechstGroesse = 64 << 20;

struct Titelfeld {
    const char* schluessel;
    std::string Titelblock::*feld;
};
constexpr Titelfeld kTitelfelder[] = {
    {"Projekt", &Titelblock::Projekt},     {"Bauherr", &Titelblock::Bauherr}, {"Planer", &Titelblock::Planer},
    {"Anschrift", &Titelblock::Anschrift}, {"Datum", &Titelblock::Datum},
};

GelesenesGebaeude abgelehnt(DateiStand stand, const std::string& pfad, const std::string& grund) {
    GelesenesGebaeude g;
    g.stand = stand;
    if (stand == DateiStand::Neuer)
        g.meldung = "Die Gebäudedatei " + pfad + " stammt aus einer neueren Programmversion (" + grund +
                    ") und wird nicht geöffnet.";
    else g.meldung = "Die Gebäudedatei " + pfad + " ist beschädigt und wird nicht geöffnet: " + grund;
    return g;
}

// A text member of `o`, when present; false when it is there and no text.
bool textLesen(const json& o, const char* schluessel, std::string& ziel) {
    const auto it = o.find(schluessel);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    ziel = it->get<std::string>();
    return true;
}

int kriteriumIndex(const std::string& name) {
    for (int i = 0; i < kKriterien; ++i)
        if (name == KriteriumNamen()[static_cast<std::size_t>(i)]) return i;
    return -1;
}

}  // namespace

GelesenesGebaeude GebaeudeAusText(std::string_view text, const std::string& pfad) {
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return abgelehnt(DateiStand::Beschaedigt, pfad, "kein gültiges JSON");
    if (!doc.is_object()) return abgelehnt(DateiStand::Beschaedigt, pfad, "kein JSON-Objekt");
    const auto format = doc.find("Format");
    if (format == doc.end() || *format != kFormatName)
        return abgelehnt(DateiStand::Beschaedigt, pfad, "keine Gebäudedatei von Kavero");
    const auto version = doc.find("Version");
    if (version == doc.end() || !version->is_number_integer() || *version < 1)
        return abgelehnt(DateiStand::Beschaedigt, pfad, "Formatversion fehlt");
    if (*version > kFormatVersion)
        return abgelehnt(
            DateiStand::Neuer, pfad,
            "Format " + formatInt(version->get<int>()) + ", gelesen wird bis Format " + formatInt(kFormatVersion));

    GelesenesGebaeude g;
    if (const auto titel = doc.find("Titel"); titel != doc.end()) {
        if (!titel->is_object()) return abgelehnt(DateiStand::Beschaedigt, pfad, "Titel ist kein Objekt");
        for (const auto& f : kTitelfelder)
            if (!textLesen(*titel, f.schluessel, g.daten.titel.*f.feld))
                return abgelehnt(DateiStand::Beschaedigt, pfad,
                                 std::string("Titel/") + f.schluessel + " ist kein Text");
    }
    if (const auto zonen = doc.find("Zonen"); zonen != doc.end()) {
        if (!zonen->is_array()) return abgelehnt(DateiStand::Beschaedigt, pfad, "Zonen ist keine Liste");
        for (const auto& z : *zonen) {
            std::string name;
            if (!z.is_object() || !textLesen(z, "Name", name) || name.empty())
                return abgelehnt(DateiStand::Beschaedigt, pfad, "eine Zone ohne Namen");
            g.daten.zonen.push_back(name);
        }
    }
    if (const auto raeume = doc.find("Raeume"); raeume != doc.end()) {
        if (!raeume->is_array()) return abgelehnt(DateiStand::Beschaedigt, pfad, "Raeume ist keine Liste");
        for (const auto& r : *raeume) {
            RaumEintrag e;
            if (!r.is_object() || !textLesen(r, "Datei", e.datei) || e.datei.empty())
                return abgelehnt(DateiStand::Beschaedigt, pfad, "ein Raum ohne Datei");
            if (!textLesen(r, "Zone", e.zone))
                return abgelehnt(DateiStand::Beschaedigt, pfad, "die Zone von " + e.datei + " ist kein Text");
            const auto k = r.find("Kriterien");
            if (k == r.end() || !k->is_array())
                return abgelehnt(DateiStand::Beschaedigt, pfad, "die Kriterien von " + e.datei + " fehlen");
            for (const auto& name : *k) {
                const int i = name.is_string() ? kriteriumIndex(name.get<std::string>()) : -1;
                if (i < 0)
                    return abgelehnt(DateiStand::Beschaedigt, pfad,
                                     "unbekanntes Kriterium bei " + e.datei + ": " + name.dump());
                e.kriterien[static_cast<std::size_t>(i)] = true;
            }
            g.daten.raeume.push_back(std::move(e));
        }
    }
    g.stand = DateiStand::Ok;
    return g;
}

GelesenesGebaeude GebaeudeLesen(const std::string& pfad) {
    LeseDatei datei(pfad);
    switch (datei.fehler()) {
        case DateiFehler::Keiner: break;
        case DateiFehler::Fehlt: {
            GelesenesGebaeude g;
            g.stand = DateiStand::Fehlt;
            g.meldung = "Die Gebäudedatei " + pfad + " wurde nicht gefunden.";
            return g;
        }
        case DateiFehler::KeineDatei: return abgelehnt(DateiStand::Beschaedigt, pfad, "keine gewöhnliche Datei");
        case DateiFehler::NichtLesbar: return abgelehnt(DateiStand::Beschaedigt, pfad, "nicht lesbar");
    }
    if (datei.groesse() > kHoechstGroesse) return abgelehnt(DateiStand::Beschaedigt, pfad, "zu groß");
    std::string text(static_cast<std::size_t>(datei.groesse()), '\0');
    if (!datei.lesen(text.data(), text.size())) return abgelehnt(DateiStand::Beschaedigt, pfad, "nicht lesbar");
    return GebaeudeAusText(text, pfad);
}

std::string GebaeudeText(const GebaeudeDaten& daten) {
    json doc = json::object();
    doc["Format"] = kFormatName;
    doc["Version"] = kFormatVersion;
    json titel = json::object();
    for (const auto& f : kTitelfelder) titel[f.schluessel] = daten.titel.*f.feld;
    doc["Titel"] = titel;
    json zonen = json::array();
    for (const auto& z : daten.zonen) zonen.push_back({{"Name", z}});
    doc["Zonen"] = zonen;
    json raeume = json::array();
    for (const auto& r : daten.raeume) {
        json k = json::array();
        for (int i = 0; i < kKriterien; ++i)
            if (r.kriterien[static_cast<std::size_t>(i)])
                k.push_back(KriteriumNamen()[static_cast<std::size_t>(i)]);
        raeume.push_back({{"Datei", r.datei}, {"Zone", r.zone}, {"Kriterien", k}});
    }
    doc["Raeume"] = raeume;
    // Member order as written above would be lost in an object; the
    // library keeps its keys sorted, which reads as well and never changes.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::string GebaeudeSchreiben(const std::string& pfad, const GebaeudeDaten& daten) {
    return DateiErsetzen(pfad, GebaeudeText(daten));
}

}  // namespace gebaeude

#pragma once
// A building for tests, made from the program's own defaults: a flat
// (kitchen, bath, WC, living room, two bedrooms), a classroom wing (four
// classrooms, a corridor) and a staff room with a windowless WC, each room
// a project file written by the program, and the building file that puts
// them into three zones.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CKavero.h"
#include "building/GebaeudeDatei.h"
#include "platform/MeldungenErfassen.h"
#include "platform/testing/FakePlatform.h"
#include "project/Projekt.h"
#include "project/ProjektDatei.h"

namespace testgebaeude {

namespace fs = std::filesystem;

// One room: its file, zone, criteria and what differs from the defaults.
struct Raum {
    std::string datei, zone;
    std::vector<int> kriterien;  // indices into gebaeude::KriteriumNamen()
    std::function<void(CKavero&)> aendern;
};

inline void raumSchreiben(const fs::path& pfad, const std::function<void(CKavero&)>& aendern) {
    // The messages of a room that stops go nowhere; a platform installed
    // before stays.
    std::optional<platform::FakePlatform> fake;
    if (!platform::installed()) fake.emplace();
    platform::MeldungenErfassen erfassen;
    CKavero k;
    k.SeitenErstellen(nullptr);
    if (aendern) aendern(k);
    for (auto* p : k.ProjektSeiten()) p->UpdateDisplay();
    const std::u8string u = pfad.u8string();
    ASSERT_EQ(RahmenSchreiben(std::string(u.begin(), u.end()), ProjektText(k.ProjektSeiten())), "");
}

inline std::function<void(CKavero&)> raum(std::string nr, std::string bez, double flaeche, double personen,
                                          std::function<void(CKavero&)> mehr = {}) {
    return [=](CKavero& k) {
        auto& r = k.Tab<CTabRaum>().Daten;
        r.RaumNr = nr;
        r.RaumBez = bez;
        r.FBFlaeche = flaeche;
        r.UmschlFlaeche = 4 * flaeche;
        r.AnzPers = personen;
        if (mehr) mehr(k);
    };
}

inline std::function<void(CKavero&)> nassraum(int nassArtEN) {
    return [=](CKavero& k) { k.Tab<CTabWetRoom>().Daten.NassArtEN = nassArtEN; };
}

enum { Hyg = 0, Feu = 1, Dreh = 2, Simu = 3, Abl = 4 };

inline std::vector<Raum> raeume() {
    const std::string w = "Wohnung", s = "Klassentrakt", l = "Lehrerzimmer";
    std::vector<Raum> r = {
        {"Kueche.INI", w, {Abl}, raum("W-01", "Küche", 9.5, 1, nassraum(0))},
        {"Bad.INI", w, {Abl}, raum("W-02", "Bad", 6.0, 1, nassraum(1))},
        {"WC.INI", w, {Abl}, raum("W-03", "WC", 1.8, 1, nassraum(3))},
        {"Wohnen.INI", w, {Hyg, Feu}, raum("W-04", "Wohnzimmer", 28.0, 4)},
        {"Schlafen1.INI", w, {Hyg, Feu}, raum("W-05", "Schlafzimmer", 16.0, 2)},
        {"Schlafen2.INI", w, {Hyg, Feu}, raum("W-06", "Kinderzimmer", 12.0, 1)},
        {"Flur.INI", s, {Hyg}, raum("S-00", "Flur", 40.0, 2)},
        {"Lehrer.INI", l, {Hyg, Dreh}, raum("L-01", "Lehrerzimmer", 45.0, 12)},
        {"LehrerWC.INI",
         l,
         {Abl},
         raum("L-02", "WC fensterlos", 3.0, 1,
              [](CKavero& k) {
                  k.Tab<CTabWetRoom>().Daten.GebArt = 1;
                  k.Tab<CTabWetRoom>().Daten.SanRaum = 1;
              })},
    };
    for (int i = 1; i <= 4; ++i)
        r.insert(r.begin() + 6 + i - 1,
                 Raum{"Klasse" + std::to_string(i) + ".INI",
                      s,
                      {Hyg, Feu, Simu},
                      raum("S-0" + std::to_string(i), "Klasse " + std::to_string(i), 55.0 + i, 24 + i)});
    return r;
}

// The building's data for `rs`, zones in their order of first use.
inline gebaeude::GebaeudeDaten daten(const std::vector<Raum>& rs) {
    gebaeude::GebaeudeDaten d;
    d.titel = {"Schule Nord", "Stadt Nordheim", "Büro Süd", "Hauptstraße 1, Nordheim", "19.12.2026"};
    for (const auto& r : rs) {
        if (std::find(d.zonen.begin(), d.zonen.end(), r.zone) == d.zonen.end()) d.zonen.push_back(r.zone);
        gebaeude::RaumEintrag e{r.datei, r.zone, {}};
        for (int k : r.kriterien) e.kriterien[std::size_t(k)] = true;
        d.raeume.push_back(e);
    }
    return d;
}

// Writes the rooms and the building file "Schule.kavero" into `ordner`.
inline void schreiben(const fs::path& ordner, const std::vector<Raum>& rs = raeume()) {
    fs::create_directories(ordner);
    for (const auto& r : rs) raumSchreiben(ordner / r.datei, r.aendern);
    const std::u8string u = (ordner / "Schule.kavero").u8string();
    ASSERT_EQ(gebaeude::GebaeudeSchreiben(std::string(u.begin(), u.end()), daten(rs)), "");
}

}  // namespace testgebaeude

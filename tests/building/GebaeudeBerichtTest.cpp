// The building report as plain data: the zone table with its sums, then each
// room with the pages of the criteria that count for it, and nothing else.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "app/GebaeudeBericht.h"
#include "app/RaumLaden.h"
#include "common/Zahlen.h"
#include "platform/testing/FakePlatform.h"
#include "support/TestGebaeude.h"
#include "support/TestOrdner.h"

namespace {

namespace fs = std::filesystem;

TEST(GebaeudeBericht, ZoneTableThenEachRoomWithItsCountedPagesOnly) {
    platform::FakePlatform fake;
    const auto dir = eigenerTestOrdner("kavero-gebaeudebericht-");
    fs::remove_all(dir);
    testgebaeude::schreiben(dir);
    // The main window's chart windows are open; the building's rooms are none of its pages.
    fake.openCharts = {"HygAusl", "DrehKipp", "Simu", "FeuAusl h,x", "Simu h,x"};
    const auto offen = gebaeude::GebaeudeOeffnen(dir.string());
    ASSERT_TRUE(offen.gebaeude) << offen.fehler;
    const gebaeude::Tabelle t = gebaeude::TabelleBerechnen(*offen.gebaeude, gebaeude::RaumLaden);
    const report::Bericht b = GebaeudeBericht(*offen.gebaeude, t, 0);

    EXPECT_EQ(b.titel, "Gebäudebericht");
    EXPECT_EQ(b.untertitel, "Schule Nord");
    ASSERT_FALSE(b.abschnitte.empty());
    const report::Abschnitt& zonen = b.abschnitte[0];
    EXPECT_EQ(zonen.titel, "Lüftungszonen");
    std::vector<std::string> tabellen;
    for (const auto& block : zonen.bloecke) tabellen.push_back(std::get<report::Tabelle>(block).titel);
    EXPECT_TRUE(fake.charts.empty()) << fake.charts.size() << " charts of the building's rooms in the window's";
    EXPECT_EQ(tabellen,
              (std::vector<std::string>{"Zone Wohnung", "Zone Klassentrakt", "Zone Lehrerzimmer", "Gebäude"}));
    const auto& haus = std::get<report::Tabelle>(zonen.bloecke.back());
    const auto auslegung = std::find_if(haus.zeilen.begin(), haus.zeilen.end(),
                                        [](const report::Zeile& z) { return z.hauptergebnis; });
    ASSERT_NE(auslegung, haus.zeilen.end());
    EXPECT_EQ(auslegung->wert, formatFixed(t.gebaeude.auslegung, 3));

    // The contents list the table and the rooms; behind each room the pages
    // of its criteria, in tab order.
    std::map<std::string, std::vector<std::string>> seiten;
    std::string raum;
    int imInhalt = 0;
    for (const auto& a : b.abschnitte) {
        if (a.imInhalt) {
            ++imInhalt;
            raum = a.titel;
            continue;
        }
        seiten[raum].push_back(a.titel.substr(a.titel.rfind(" – ") + std::string(" – ").size()));
    }
    EXPECT_EQ(imInhalt, 1 + 13);
    EXPECT_EQ(seiten["Raum W-01  Küche (Kueche.INI)"], (std::vector<std::string>{"AblAusl"}));
    EXPECT_EQ(seiten["Raum S-01  Klasse 1 (Klasse1.INI)"],
              (std::vector<std::string>{"HygAusl", "FeuAusl", "Simu"}));
    // DrehKipp counts for the staff room: its airing plan comes with it.
    EXPECT_EQ(seiten["Raum L-01  Lehrerzimmer (Lehrer.INI)"],
              (std::vector<std::string>{"HygAusl", "DrehKipp", "Lüftungsplan"}));
    EXPECT_TRUE(fake.boxes.empty());
    fs::remove_all(dir);
}

}  // namespace

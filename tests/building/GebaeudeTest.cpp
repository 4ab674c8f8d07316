// The building on the command line: its sums against each room's zone rows,
// rooms that cannot be counted, the building file, CSV and XLSX.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <map>

#include "building/Export.h"
#include "building/GebaeudeDatei.h"
#include "common/Zahlen.h"
#include "pages/Seiten.h"
#include "support/Cli.h"
#include "support/Felder.h"
#include "support/TestGebaeude.h"

namespace {

#ifdef KAVERO_XLSX
constexpr bool kXlsxEingebaut = true;  // kavero-cli writes XLSX
#else
constexpr bool kXlsxEingebaut = false;
#endif

using testgebaeude::Raum;

class Gebaeude : public Cli {
protected:
    // The table of `kavero-cli --gebaeude` as rows of cells; the header is
    // checked and left out.
    std::vector<std::vector<std::string>> tabelle(const std::string& out) {
        auto l = lines(out);
        std::vector<std::vector<std::string>> rows;
        EXPECT_FALSE(l.empty());
        if (l.empty()) return rows;
        EXPECT_EQ(felder(l[0]), gebaeude::Spaltentitel());
        for (std::size_t i = 1; i < l.size(); ++i) rows.push_back(felder(l[i]));
        return rows;
    }
    static const std::vector<std::string>* summe(const std::vector<std::vector<std::string>>& rows,
                                                 const std::string& zone) {
        for (const auto& r : rows)
            if (r[gebaeude::SpZone] == zone && r[gebaeude::SpDatei] == "Summe") return &r;
        return nullptr;
    }

    struct Summen {
        double zu = 0, ab = 0, auslegung = 0;
    };
    // Sums worked out here from each room's `kavero-cli --zone` rows:
    // supply the largest column 5 of the counted supply pages, extract
    // column 6 of AblAusl when it counts.
    std::map<std::string, Summen> erwartet(const std::vector<Raum>& rs) {
        std::map<std::string, Summen> s;
        for (const auto& r : rs) {
            Result z = run("--zone " + q((dir / r.datei).string()));
            EXPECT_EQ(z.status, 0) << z.err;
            const auto zeilen = lines(z.out);
            EXPECT_EQ(zeilen.size(), std::size(kSeiten));
            if (zeilen.size() != std::size(kSeiten)) continue;
            double zu = 0, ab = 0;
            for (int k : r.kriterien) {
                const auto f = felder(zeilen[std::size_t(k)]);
                if (k == testgebaeude::Abl) ab = *leadingDouble(f[6]);
                else zu = std::max(zu, *leadingDouble(f[5]));
            }
            s[r.zone].zu += zu;
            s[r.zone].ab += ab;
        }
        Summen g;
        for (auto& [zone, z] : s) {
            z.auslegung = std::max(z.zu, z.ab);
            g.zu += z.zu;
            g.ab += z.ab;
            g.auslegung += z.auslegung;
        }
        s["Gebäude"] = g;
        return s;
    }
    void summenGleich(const std::vector<std::vector<std::string>>& rows, const std::map<std::string, Summen>& s) {
        for (const auto& [zone, z] : s) {
            const auto* row = summe(rows, zone);
            ASSERT_NE(row, nullptr) << zone;
            EXPECT_EQ((*row)[gebaeude::SpZuluft], formatFixed(z.zu, 3)) << zone;
            EXPECT_EQ((*row)[gebaeude::SpAbluft], formatFixed(z.ab, 3)) << zone;
            EXPECT_EQ((*row)[gebaeude::SpAuslegung], formatFixed(z.auslegung, 3)) << zone;
            EXPECT_EQ((*row)[gebaeude::SpDifferenz], formatFixed(z.zu - z.ab, 3)) << zone;
        }
    }
};

TEST_F(Gebaeude, SumsAreThoseOfEachRoomsZoneRows) {
    const auto rs = testgebaeude::raeume();
    testgebaeude::schreiben(dir, rs);
    const auto s = erwartet(rs);
    for (const std::string& quelle : {dir.string(), (dir / "Schule.kavero").string()}) {
        Result r = run("--gebaeude " + q(quelle));
        EXPECT_EQ(r.status, 0) << r.err;
        const auto rows = tabelle(r.out);
        // 13 rooms, 3 zone sums, the building's sum; zones in the file's order.
        ASSERT_EQ(rows.size(), rs.size() + 4);
        EXPECT_EQ(rows[0][gebaeude::SpZone], "Wohnung");
        EXPECT_EQ(rows[0][gebaeude::SpRaum], "Küche");
        EXPECT_EQ(rows[0][gebaeude::SpKriterien], "AblAusl");
        EXPECT_EQ(rows.back()[gebaeude::SpZone], "Gebäude");
        EXPECT_EQ(rows.back()[gebaeude::SpRaum], "13 Räume");
        summenGleich(rows, s);
        EXPECT_GT(s.at("Klassentrakt").zu, 0.0);
        EXPECT_GT(s.at("Wohnung").ab, 0.0);
    }
}

// A room that cannot be counted is a row with its message; the sums are those
// of the other rooms, and the tool ends with 1.
TEST_F(Gebaeude, RoomsThatCannotBeCountedAreShownWithTheirMessageAndCountedNowhere) {
    auto rs = testgebaeude::raeume();
    testgebaeude::schreiben(dir, rs);
    const auto s = erwartet(rs);
    auto d = testgebaeude::daten(rs);
    const auto neu = [&](const std::string& datei, std::vector<int> kriterien) {
        gebaeude::RaumEintrag e{datei, "Wohnung", {}};
        for (int k : kriterien) e.kriterien[std::size_t(k)] = true;
        d.raeume.push_back(e);
    };
    std::ofstream(dir / "Kaputt.INI", std::ios::binary) << std::string(
        "\x08\x00\x00\x00\x40\x00\x00\x00"
        "01",
        10);
    neu("Kaputt.INI", {testgebaeude::Hyg});
    neu("Fehlt.INI", {testgebaeude::Hyg});
    neu("../Draussen.INI", {testgebaeude::Hyg});
    // FeuAusl stops with a message: the room counts nowhere where FeuAusl
    // counts for it.
    testgebaeude::raumSchreiben(dir / "Druck.INI", [](CKavero& k) { k.Tab<CFeuAusl>().Daten.Luftdruck = 0; });
    neu("Druck.INI", {testgebaeude::Hyg, testgebaeude::Feu});
    std::vector<std::pair<std::string, std::string>> faelle = {
        {"Kaputt.INI", "Einlesefehler bei " + (dir / "Kaputt.INI").string()},
        {"Fehlt.INI", "Datei " + (dir / "Fehlt.INI").string() + " nicht gefunden"},
        {"../Draussen.INI", "außerhalb des Gebäudeordners"},
        {"Druck.INI", "FeuAusl: Ungültige Zahleneingabe in Luftdruck"},
    };
#ifndef _WIN32
    ASSERT_EQ(mkfifo((dir / "Rohr.INI").c_str(), 0600), 0);
    neu("Rohr.INI", {testgebaeude::Hyg});
    faelle.emplace_back("Rohr.INI", "Einlesefehler bei " + (dir / "Rohr.INI").string());
#endif
    ASSERT_EQ(gebaeude::GebaeudeSchreiben((dir / "Schule.kavero").string(), d), "");

    Result r = run("--gebaeude " + q(dir.string()));
    EXPECT_EQ(r.status, 1);
    const auto rows = tabelle(r.out);
    summenGleich(rows, s);
    const auto* wohnung = summe(rows, "Wohnung");
    ASSERT_NE(wohnung, nullptr);
    EXPECT_EQ((*wohnung)[gebaeude::SpMeldung], formatInt(int(faelle.size())) + " Räume nicht gezählt");
    for (const auto& [datei, meldung] : faelle) {
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& x) { return x[gebaeude::SpDatei] == datei; });
        ASSERT_NE(row, rows.end()) << datei;
        EXPECT_NE((*row)[gebaeude::SpMeldung].find(meldung), std::string::npos) << (*row)[gebaeude::SpMeldung];
        EXPECT_EQ((*row)[gebaeude::SpZuluft], "") << datei;
        EXPECT_NE(r.err.find(datei + " nicht gezählt"), std::string::npos) << r.err;
    }
    // The FIFO was never opened for reading in a way that waits, and nothing was written.
    EXPECT_FALSE(fs::exists(dir / "Fehlt.INI"));
}

// Room files the building file does not list: "nicht zugeordnet", with
// HygAusl and FeuAusl for the supply and AblAusl where its page differs from
// the defaults. Without a building file the folder is such a building.
TEST_F(Gebaeude, UnlistedRoomsCountWithTheDefaultCriteria) {
    testgebaeude::raumSchreiben(dir / "a.INI", {});
    testgebaeude::raumSchreiben(dir / "b.INI", testgebaeude::nassraum(0));
    Result r = run("--gebaeude " + q(dir.string()));
    EXPECT_EQ(r.status, 0) << r.err;
    const auto rows = tabelle(r.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][gebaeude::SpZone], gebaeude::kNichtZugeordnet);
    EXPECT_EQ(rows[0][gebaeude::SpKriterien], "HygAusl FeuAusl");
    EXPECT_EQ(rows[1][gebaeude::SpKriterien], "HygAusl FeuAusl AblAusl");
    EXPECT_EQ(rows[0][gebaeude::SpZuluft], rows[0][gebaeude::SpKriterium0]);  // HygAusl is the larger
    EXPECT_EQ(rows[0][gebaeude::SpAbluft], "");
    EXPECT_EQ(rows[1][gebaeude::SpAbluft], rows[1][gebaeude::SpKriterium0 + gebaeude::kAblAusl]);
    EXPECT_EQ(rows[3][gebaeude::SpZone], "Gebäude");
    EXPECT_FALSE(fs::exists(dir / (dir.filename().string() + ".kavero"))) << "reading writes nothing";
}

// A damaged building file or one of a newer version is refused, and the tool
// writes nothing, neither over it nor beside it.
TEST_F(Gebaeude, DamagedOrNewerBuildingFileIsRefusedAndLeftAsItWas) {
    testgebaeude::raumSchreiben(dir / "a.INI", {});
    const std::pair<std::string, std::string> faelle[] = {
        {"{\"Format\": \"Kavero-Gebäude\", \"Version\": 2}", "neueren Programmversion"},
        {"{\"Format\": \"Kavero-Gebäude\", \"Version\": 1, \"Raeume\": [{\"Datei\": 3}]}", "beschädigt"},
        {"{\"Format\": \"Kavero-Gebäude\", \"Version\": 1,", "beschädigt"},
        {"[1, 2]", "beschädigt"},
        {"{\"Version\": 1}", "beschädigt"},
        {"{\"Format\": \"Kavero-Gebäude\"}", "beschädigt"},
    };
    for (const auto& [text, meldung] : faelle) {
        std::ofstream(dir / "Haus.kavero", std::ios::binary) << text;
        const auto vorher = fs::last_write_time(dir / "Haus.kavero");
        Result r = run("--gebaeude " + q(dir.string()) + " --csv " + q(path("t.csv")));
        EXPECT_EQ(r.status, 1) << text;
        EXPECT_EQ(r.out, "") << text;
        EXPECT_NE(r.err.find(meldung), std::string::npos) << r.err;
        EXPECT_EQ(slurp(dir / "Haus.kavero"), text);
        EXPECT_EQ(fs::last_write_time(dir / "Haus.kavero"), vorher);
        EXPECT_FALSE(fs::exists(path("t.csv")));
    }
}

TEST(GebaeudeZonen, RenamedAndRemovedInTheListAndForTheirRooms) {
    using namespace gebaeude;
    GebaeudeDaten d;
    d.zonen = {"Klassen", "Flur"};
    d.raeume = {
        {"A.INI", "Klassen", {}}, {"B.INI", "Klassen", {}}, {"C.INI", "Flur", {}}, {"D.INI", "Keller", {}}};

    struct Fall {
        const char* alt;
        const char* neu;
        bool geht;
    };
    const Fall faelle[] = {
        {"Klassen", "", false},                // no name
        {"Klassen", "Flur", false},            // another zone's name
        {"Klassen", "Keller", false},          // a zone only a room names
        {"Klassen", kNichtZugeordnet, false},  // the unassigned rooms' name
        {kNichtZugeordnet, "Neu", false},
        {"Dach", "Neu", false},  // no such zone
        {"Klassen", "Klassentrakt", true},
        {"Keller", "Untergeschoss", true},  // one only a room names
    };
    for (const Fall& f : faelle) {
        const GebaeudeDaten vorher = d;
        EXPECT_EQ(ZoneUmbenennen(d, f.alt, f.neu), f.geht) << f.alt << " -> " << f.neu;
        if (!f.geht) {
            EXPECT_EQ(d, vorher) << f.alt << " -> " << f.neu;
        }
    }
    EXPECT_EQ(d.zonen, (std::vector<std::string>{"Klassentrakt", "Flur"}));
    EXPECT_EQ(d.raeume[0].zone, "Klassentrakt");
    EXPECT_EQ(d.raeume[1].zone, "Klassentrakt");
    EXPECT_EQ(d.raeume[3].zone, "Untergeschoss");

    // Removed, its rooms stay without a zone; the others keep theirs.
    EXPECT_EQ(ZoneEntfernen(d, "Klassentrakt"), 2);
    EXPECT_EQ(d.zonen, (std::vector<std::string>{"Flur"}));
    EXPECT_EQ(d.raeume.size(), 4u);
    EXPECT_EQ(d.raeume[0].zone, "");
    EXPECT_EQ(d.raeume[2].zone, "Flur");
    EXPECT_EQ(ZoneEntfernen(d, kNichtZugeordnet), 0);
    const auto tabelle = Zusammenfassen(d.zonen, {ZeileBilden(d.raeume[0], true, {})});
    EXPECT_EQ(tabelle.zonen.back().summe.name, kNichtZugeordnet);
}

TEST(GebaeudeDatei, WrittenAndReadBackUnchanged) {
    const auto d = testgebaeude::daten(testgebaeude::raeume());
    const auto g = gebaeude::GebaeudeAusText(gebaeude::GebaeudeText(d), "x.kavero");
    ASSERT_EQ(g.stand, gebaeude::DateiStand::Ok) << g.meldung;
    EXPECT_EQ(g.daten, d);
    // Members that are not there are empty; a listed room always names its criteria.
    const auto leer = gebaeude::GebaeudeAusText(R"({"Format": "Kavero-Gebäude", "Version": 1})", "x");
    EXPECT_EQ(leer.stand, gebaeude::DateiStand::Ok);
    EXPECT_EQ(leer.daten, gebaeude::GebaeudeDaten{});
    EXPECT_EQ(
        gebaeude::GebaeudeAusText(
            R"({"Format": "Kavero-Gebäude", "Version": 1, "Raeume": [{"Datei": "a.INI", "Kriterien": ["Hyg"]}]})",
            "x")
            .stand,
        gebaeude::DateiStand::Beschaedigt);
}

TEST_F(Gebaeude, CsvForSpreadsheetsWithTheChosenDecimalMark) {
    testgebaeude::raumSchreiben(dir / "a.INI", testgebaeude::raum("1", "Flur; \"Ost\"", 10, 1));
    ASSERT_EQ(run("--gebaeude " + q(dir.string()) + " --csv " + q(path("punkt.csv"))).status, 0);
    ASSERT_EQ(run("--komma --gebaeude " + q(dir.string()) + " --csv " + q(path("komma.csv"))).status, 0);
    const std::string punkt = slurp(dir / "punkt.csv"), komma = slurp(dir / "komma.csv");
    EXPECT_EQ(punkt.rfind("\xEF\xBB\xBFZone;Datei;Nr.;Raum;Volumen [m³];", 0), 0u);
    EXPECT_NE(punkt.find(";\"Flur; \"\"Ost\"\"\";24.000;10.000;"), std::string::npos) << punkt;
    EXPECT_NE(komma.find(";\"Flur; \"\"Ost\"\"\";24,000;10,000;"), std::string::npos) << komma;
    EXPECT_EQ(std::count(punkt.begin(), punkt.end(), '\n'), 4);
    EXPECT_EQ(punkt.find('\t'), std::string::npos);
}

// The workbook read back by a spreadsheet library: values and formats of the
// rooms, the sums as formulas; then recalculated by LibreOffice after a value
// has been changed, as a designer would change it.
TEST_F(Gebaeude, XlsxHoldsValuesFormatsAndSumFormulasThatRecalculate) {
    if (!kXlsxEingebaut) {
        Result r = run("--gebaeude " + q(dir.string()) + " --xlsx " + q(path("t.xlsx")));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("XLSX ist in dieses Programm nicht eingebaut"), std::string::npos) << r.err;
        GTEST_SKIP() << "XLSX not built in";
    }
    testgebaeude::schreiben(dir);
    Result r = run("--gebaeude " + q(dir.string()) + " --xlsx " + q(path("t.xlsx")));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string skript = (fs::path(__FILE__).parent_path() / "xlsx_pruefen.py").string();
    const std::string cmd = "/usr/bin/python3 " + q(skript) + " " + q(path("t.xlsx")) + " " + q(path("tsv.txt")) +
                            " >" + q(path("py.txt")) + " 2>&1";
    std::ofstream(path("tsv.txt"), std::ios::binary) << r.out;
    EXPECT_EQ(exitCode(std::system(cmd.c_str())), 0) << slurp(dir / "py.txt");
}

}  // namespace

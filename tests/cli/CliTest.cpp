// kavero-cli end to end, on project files the test writes.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "pages/Seiten.h"
#include "project/ProjektDatei.h"
#include "support/Cli.h"
#include "support/Felder.h"
#include "support/Projektreihe.h"

namespace {

TEST_F(Cli, DefaultsGiveOneLinePerPageInTabOrder) {
    ASSERT_EQ(run("--write-defaults " + q(path("d.INI"))).status, 0);
    Result r = run(q(path("d.INI")) + " " + q(path("d.INI")));
    EXPECT_EQ(r.status, 0) << r.err;
    auto l = lines(r.out);
    const std::size_t seiten = std::size(kSeiten);
    ASSERT_EQ(l.size(), 2 * seiten);
    for (std::size_t i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i].rfind(kSeiten[i % seiten].tabtext() + '\t', 0), 0u) << l[i];
    EXPECT_EQ(l[0].rfind("HygAusl\t01-12\tSekreteriat\t86.000\t17.500\t3.000\t20.000\t2.000\t", 0), 0u);
    EXPECT_EQ(l[0], l[seiten]) << "every file starts from a fresh program";

    Result z = run("--zone " + q(path("d.INI")));
    EXPECT_EQ(lines(z.out)[0], "HygAusl\t01-12\tSekreteriat\t42.000\t17.500\t155.411\t\tx\t\t\t\t\t\t\t\t\t");
}

// Many files go through several workers side by side; what leaves is what
// one program gives file after file: the same lines, the same messages in
// the same order, the same status.
TEST_F(Cli, ManyFilesGiveWhatTheyGiveFewAtATime) {
    // Enough files for the workers, few enough for a Windows command line.
    const Projektreihe projekt;
    std::vector<std::string> namen;
    for (int k = 0; k < 80; ++k) {
        const std::string p = path(("p" + std::to_string(k) + ".INI").c_str());
        ASSERT_EQ(RahmenSchreiben(p, projekt(k)), "");
        namen.push_back(q(p));
    }
    namen.insert(namen.begin() + 50, q(path("fehlt.INI")));
    for (const std::string modus : {"", "--zone ", "--komma --lueftungsplan "}) {
        SCOPED_TRACE(modus);
        std::string alle;
        for (const std::string& n : namen) alle += " " + n;
        const Result zusammen = run(modus + alle);
        // Fewer files than the workers take: one after the other.
        Result stueckweise{0, "", ""};
        for (std::size_t von = 0; von < namen.size(); von += 30) {
            std::string einige;
            for (std::size_t i = von; i < std::min(namen.size(), von + 30); ++i) einige += " " + namen[i];
            const Result r = run(modus + einige);
            stueckweise.out += r.out;
            stueckweise.err += r.err;
            stueckweise.status = std::max(stueckweise.status, r.status);
        }
        EXPECT_EQ(zusammen.status, 1) << "a file is missing";
        EXPECT_EQ(zusammen.status, stueckweise.status);
        EXPECT_EQ(zusammen.err, stueckweise.err);
        EXPECT_TRUE(zusammen.out == stueckweise.out);
        EXPECT_GT(zusammen.out.size(), 80 * 100u);
    }
}

TEST_F(Cli, UnreadableAndMissingFilesReportAndExitOne) {
    std::ofstream(path("kurz.INI"), std::ios::binary) << std::string(
        "\x08\x00\x00\x00\x40\x00\x00\x00"
        "01",
        10);
    Result r = run(q(path("kurz.INI")) + " " + q(path("fehlt.INI")));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Fehler: Einlesefehler bei " + path("kurz.INI") + "\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Fehler: Datei " + path("fehlt.INI") + " nicht gefunden\n"), std::string::npos) << r.err;
    EXPECT_EQ(lines(r.out).size(), 2 * std::size(kSeiten)) << "the pages still print their lines";
}

// The course of a page ends on the end value of that page's copy line.
TEST_F(Cli, VerlaufPrintsTheCourseOfOnePage) {
    ASSERT_EQ(run("--write-defaults " + q(path("d.INI"))).status, 0);
    const auto letztes = [](const std::string& zeile) { return zeile.substr(zeile.rfind('\t') + 1); };

    Result h = run("--verlauf HygAusl " + q(path("d.INI")));
    EXPECT_EQ(h.status, 0) << h.err;
    auto l = lines(h.out);
    ASSERT_EQ(l.size(), 1442u);
    EXPECT_EQ(l[0], "Zeit [min]\tCO2-Konzentration [ppm]");
    EXPECT_EQ(l[1], "0.000\t450.000");
    EXPECT_EQ(l.back().rfind("1440.000\t", 0), 0u);
    const std::string co2End = letztes(lines(run(q(path("d.INI"))).out)[0]);  // "%lf"
    EXPECT_NEAR(std::stod(letztes(l.back())), std::stod(co2End), 0.0005);

    Result s = run("--verlauf Simu " + q(path("d.INI")));
    EXPECT_EQ(s.status, 0) << s.err;
    l = lines(s.out);
    ASSERT_EQ(l.size(), 1442u);
    EXPECT_EQ(l[0], "Zeit [min]\tCO2-Konzentration [ppm]\tFeuchtegehalt [g/kg]\tRelative Feuchte [%]");

    Result d = run("--verlauf DrehKipp " + q(path("d.INI")));
    EXPECT_EQ(d.status, 0) << d.err;
    l = lines(d.out);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], "Zeit [min]\tRaumlufttemperatur [°C]\tFensterluftstrom [m³/h]");
    for (std::size_t i = 1; i < l.size(); ++i) EXPECT_EQ(felder(l[i]).size(), 3u) << l[i];

    // Page names in any case.
    for (const char* name : {"hygausl", "HYGAUSL", "simu", "drehKIPP"}) {
        Result r = run(std::string("--verlauf ") + name + " " + q(path("d.INI")));
        EXPECT_EQ(r.status, 0) << name;
        EXPECT_EQ(r.out, (name[0] == 's' ? s : name[0] == 'd' ? d : h).out) << name;
    }

    // A missing file: the message, the header alone, exit 1.
    Result m = run("--verlauf HygAusl " + q(path("fehlt.INI")));
    EXPECT_EQ(m.status, 1);
    EXPECT_EQ(m.out, "Zeit [min]\tCO2-Konzentration [ppm]\n");
    EXPECT_NE(m.err.find("nicht gefunden"), std::string::npos) << m.err;
}

// The air states of the h,x diagram, one line each; a page without states is a usage error.
TEST_F(Cli, HxPrintsTheAirStatesOfOnePage) {
    ASSERT_EQ(run("--write-defaults " + q(path("d.INI"))).status, 0);
    const std::string datei = q(path("d.INI"));
    Result f = run("--hx FeuAusl " + datei);
    EXPECT_EQ(f.status, 0) << f.err;
    auto l = lines(f.out);
    ASSERT_EQ(l.size(), 6u) << f.out;
    EXPECT_EQ(l[0], "Zustand\tt [°C]\tx [g/kg]\tφ [%]\th [kJ/kg]");
    EXPECT_EQ(l[1].rfind("Außenluft\t13.000\t", 0), 0u) << l[1];
    EXPECT_EQ(l[4].rfind("Oberfläche kritisch\t17.900\t", 0), 0u) << l[4];
    EXPECT_NE(l[4].find("\t80.000\t"), std::string::npos) << l[4];
    for (std::size_t i = 1; i < l.size(); ++i) EXPECT_EQ(felder(l[i]).size(), 5u) << l[i];

    Result s = run("--hx Simu " + datei);
    EXPECT_EQ(s.status, 0) << s.err;
    l = lines(s.out);
    ASSERT_EQ(l.size(), 4u) << s.out;
    EXPECT_EQ(l[3].rfind("Raumluft Ende\t20.000\t", 0), 0u) << l[3];

    for (const std::string& args : {"--hx HygAusl " + datei, std::string("--hx Simu"), "--hx Feu " + datei}) {
        Result r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
    }
}

TEST_F(Cli, VerlaufWithoutACoursePageOrFileIsAUsageError) {
    ASSERT_EQ(run("--write-defaults " + q(path("d.INI"))).status, 0);
    const std::string datei = q(path("d.INI"));
    for (const std::string& args :
         {"--verlauf FeuAusl " + datei, "--verlauf hyg " + datei, std::string("--verlauf HygAusl"),
          std::string("--verlauf"), std::string("--verlauf HygAusl \"\""),
          "--verlauf HygAusl " + datei + " " + datei, datei + " --verlauf HygAusl " + datei,
          "--zone --verlauf HygAusl " + datei, datei + " --write-defaults " + q(path("neu.INI")),
          "--write-defaults " + q(path("neu.INI")) + " " + datei}) {
        Result r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_NE(r.err.find("Aufruf: kavero-cli"), std::string::npos) << args;
    }
}

#ifndef _WIN32
// Output that cannot be written (a full disk) is a failure, in every mode.
TEST_F(Cli, OutputThatCannotBeWrittenExitsOneWithTheReason) {
    ASSERT_EQ(run("--write-defaults " + q(path("d.INI"))).status, 0);
    const std::string datei = q(path("d.INI"));
    for (const std::string& args :
         {datei, "--zone " + datei, "--lueftungsplan " + datei, "--verlauf HygAusl " + datei,
          std::string("--help"), std::string("--version")}) {
        const std::string cmd = q(cli) + " " + args + " >/dev/full 2>" + q(path("err.txt"));
        const int status = exitCode(std::system(cmd.c_str()));
        EXPECT_EQ(status, 1) << args;
        EXPECT_EQ(slurp(path("err.txt")),
                  "kavero-cli: Die Ausgabe kann nicht geschrieben werden. Der Datenträger ist voll.\n")
            << args;
    }
    EXPECT_FALSE(fs::exists(path("neu.INI")));
}

TEST_F(Cli, FifoAndFolderAreReadErrorsWithoutWaitingAndTheNextFileFollows) {
    ASSERT_EQ(::mkfifo(path("fifo.INI").c_str(), 0644), 0);
    ASSERT_EQ(run("--write-defaults " + q(path("d.INI"))).status, 0);
    // A reader that waited on the FIFO would be ended by timeout with 124.
    Result r = run(q(path("fifo.INI")) + " " + q(dir.string()) + " " + q(path("d.INI")), "timeout 10 ");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Fehler: Einlesefehler bei " + path("fifo.INI") + "\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Fehler: Einlesefehler bei " + dir.string() + "\n"), std::string::npos) << r.err;
    auto l = lines(r.out);
    ASSERT_EQ(l.size(), 3 * std::size(kSeiten));
    EXPECT_EQ(l[2 * std::size(kSeiten)].rfind("HygAusl\t01-12\tSekreteriat\t", 0), 0u)
        << "the file after them is read";
}

TEST_F(Cli, AFileThatMayNotBeReadIsNotCalledMissing) {
    ASSERT_EQ(run("--write-defaults " + q(path("geheim.INI"))).status, 0);
    fs::permissions(path("geheim.INI"), fs::perms::none);
    // Root reads anything: the tool then runs as nobody.
    const std::string prefix = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    Result r = run(q(path("geheim.INI")), prefix);
    if (r.status == 127 || (::geteuid() == 0 && r.out.empty()))
        GTEST_SKIP() << "running as root without a way to become another user: " << r.err;
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Fehler: Einlesefehler bei " + path("geheim.INI")), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("nicht gefunden"), std::string::npos) << r.err;
}
#endif

// Names with umlauts and with characters that no single-byte code page holds
// reach the files whole, on every system.
TEST_F(Cli, NamesOutsideTheCodePageReachTheirFiles) {
    for (const char* ordner : {"Büro Süd", "Δ Ärzte ☃"}) {
        SCOPED_TRACE(ordner);
        const fs::path o = dir / fs::path(std::u8string(reinterpret_cast<const char8_t*>(ordner)));
        fs::create_directories(o);
        const std::u8string u8 = (o / u8"Räume.INI").u8string();
        const std::string datei(u8.begin(), u8.end());
        Result w = run("--write-defaults " + q(datei));
        EXPECT_EQ(w.status, 0) << w.err;
        EXPECT_TRUE(fs::is_regular_file(o / u8"Räume.INI"));
        Result r = run(q(datei));
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(lines(r.out).size(), std::size(kSeiten));
    }
}

TEST_F(Cli, WriteDefaultsSavesAsTheMainWindowDoes) {
    Result ok = run("--write-defaults " + q(path("neu")));
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_TRUE(fs::is_regular_file(path("neu.INI"))) << "\".INI\" is added";
    EXPECT_EQ(ok.err, "kavero-cli: Vorlage abgelegt in: " + path("neu.INI") + "\n");

    const std::string missing = (dir / "fehlt" / "neu.INI").string();
    Result bad = run("--write-defaults " + q(missing));
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "kavero-cli: Vorlage nicht abgelegt Der Ordner existiert nicht.\n");
    EXPECT_EQ(run("--write-defaults \"\"").status, 2);
}

TEST_F(Cli, KommaGivesDecimalCommasInTheNumbersOnly) {
    ASSERT_EQ(run("--write-defaults " + q(path("d.INI"))).status, 0);
    Result r = run("--komma " + q(path("d.INI")));
    EXPECT_EQ(r.status, 0) << r.err;
    auto l = lines(r.out);
    ASSERT_EQ(l.size(), std::size(kSeiten));
    EXPECT_EQ(l[0].rfind("HygAusl\t01-12\tSekreteriat\t86,000\t17,500\t3,000\t20,000\t2,000\t", 0), 0u) << l[0];
    EXPECT_EQ(l[0].find('.'), std::string::npos) << l[0];
    Result z = run("--zone --komma " + q(path("d.INI")));
    EXPECT_EQ(lines(z.out)[0], "HygAusl\t01-12\tSekreteriat\t42,000\t17,500\t155,411\t\tx\t\t\t\t\t\t\t\t\t");
    // Without the option the lines keep their points.
    EXPECT_EQ(lines(run("--zone " + q(path("d.INI"))).out)[0].find(','), std::string::npos);
}

// A text in a file may hold a line break; every page still gives one line.
TEST_F(Cli, LineBreakInALoadedRoomNumberKeepsOneLinePerPage) {
    ASSERT_EQ(run("--write-defaults " + q(path("d.INI"))).status, 0);
    std::string bytes = slurp(path("d.INI"));
    const auto at = bytes.find("01-12\t");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2] = '\n';  // same length, so the frame stays right
    std::ofstream(path("lf.INI"), std::ios::binary) << bytes;
    for (const char* option : {"", "--zone "}) {
        Result r = run(std::string(option) + q(path("lf.INI")));
        EXPECT_EQ(r.status, 0) << r.err;
        auto l = lines(r.out);
        ASSERT_EQ(l.size(), std::size(kSeiten)) << r.out;
        for (const auto& line : l) EXPECT_NE(line.find("\t01 12\t"), std::string::npos) << line;
    }
}

TEST_F(Cli, AiringPlanOfTheDefaultsAndOfARoomWithoutVolume) {
    ASSERT_EQ(run("--write-defaults " + q(path("d.INI"))).status, 0);
    Result r = run("--lueftungsplan " + q(path("d.INI")));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    auto l = lines(r.out);
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[0], "Lüftungsplan\t01-12\tSekreteriat");
    EXPECT_EQ(l[1], "Beginn [min]\tEnde [min]\tCO2 Beginn [ppm]\tCO2 Ende [ppm]");
    // The closed room reaches 1400 ppm after 14 min; 5 min with the windows open bring it to 937.
    EXPECT_EQ(l[2], "14.0\t19.0\t1400.0\t936.7");
    // Behind the airings the verdict, the figures, the cooling and the break airing.
    const std::size_t n = l.size() - 9;
    const std::vector<std::string> schluss(l.begin() + static_cast<std::ptrdiff_t>(n) + 2, l.end());
    EXPECT_EQ(
        schluss,
        (std::vector<std::string>{
            "Ergebnis\t" + std::to_string(n) + " × 5 min lüften, dazwischen 6.8 min geschlossen (alle 11.8 min).",
            "CO2 Mittel [ppm]\t1147", "CO2 Max [ppm]\t1400", "Tiefste Raumlufttemperatur [°C]\t17.4",
            "Hinweis\tDie Raumluft kühlt beim Lüften bis auf 17.4 °C ab (unter 18 °C).",
            "Pausenlüftung [min]\t7.4",
            "Pausenlüftung\tIn der Pause 7.4 min öffnen, um von 1400 auf 850 ppm zu kommen."}));
    for (std::size_t i = 2; i < n + 2; ++i) {
        const auto f = felder(l[i]);
        ASSERT_EQ(f.size(), 4u) << l[i];
        for (const auto& zahl : f) EXPECT_EQ(zahl.size() - zahl.find('.'), 2u) << l[i];
    }
    const auto komma = lines(run("--lueftungsplan --komma " + q(path("d.INI"))).out);
    ASSERT_EQ(komma.size(), l.size());
    EXPECT_EQ(komma[2], "14,0\t19,0\t1400,0\t936,7");

    // A furniture share of 100 % leaves no room air: the message of the page, no plan.
    std::string bytes = slurp(path("d.INI"));
    const std::string vorher = "\t3.000\t20.000\t", nachher = "\t3.000\t100.000\t";
    const auto pos = bytes.find(vorher);
    ASSERT_NE(pos, std::string::npos);
    bytes.replace(pos, vorher.size(), nachher);
    // The frame's length, little-endian, grows by the one character.
    std::uint32_t laenge = 0;
    for (int i = 3; i >= 0; --i) laenge = laenge << 8 | static_cast<unsigned char>(bytes[4 + i]);
    ++laenge;
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>(laenge >> (8 * i) & 0xff);
    std::ofstream(path("leer.INI"), std::ios::binary) << bytes;
    Result leer = run("--lueftungsplan " + q(path("leer.INI")));
    EXPECT_EQ(leer.status, 0);
    EXPECT_EQ(leer.out, "Lüftungsplan\t01-12\tSekreteriat\n");
    // Loading calculates the pages too; the plan's own calculation says it once more.
    const std::string meldung = "Fehler: Kein Raumluftvolumen berechnet\n";
    EXPECT_TRUE(leer.err.ends_with(meldung)) << leer.err;
}

TEST_F(Cli, WindowModelsAndTheCautiousPlan) {
    ASSERT_EQ(run("--write-defaults " + q(path("d.INI"))).status, 0);
    Result r = run("--fenstermodelle " + q(path("d.INI")));
    EXPECT_EQ(r.status, 0) << r.err;
    const auto l = lines(r.out);
    ASSERT_EQ(l.size(), 5u) << r.out;
    EXPECT_EQ(l[0], "Fenstermodelle\t01-12\tSekreteriat");
    const char* namen[] = {"Warren–Parkins (BS 5925, CIBSE AM10)", "de Gids–Phaff", "EN 16798-7",
                           "eigene Wärmebilanz, fein integriert"};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto f = felder(l[i + 1]);
        ASSERT_EQ(f.size(), 3u) << l[i + 1];
        EXPECT_EQ(f[0], namen[i]);
        // The ratio is the flow over the VolFE of the copy line (600.346 m³/h).
        EXPECT_NEAR(std::stod(f[2]), std::stod(f[1]) / 600.346, 1e-3) << l[i + 1];
    }
    EXPECT_NE(lines(run("--fenstermodelle --komma " + q(path("d.INI"))).out)[1].find(','), std::string::npos);

    const auto plan = lines(run("--lueftungsplan " + q(path("d.INI"))).out);
    const auto vorsichtig = lines(run("--lueftungsplan --vorsichtig " + q(path("d.INI"))).out);
    ASSERT_GE(vorsichtig.size(), 6u);
    EXPECT_EQ(vorsichtig[0], "Lüftungsplan vorsichtig\t01-12\tSekreteriat");
    EXPECT_GT(vorsichtig.size(), plan.size()) << "less flow, more airings";
    EXPECT_EQ(run("--vorsichtig " + q(path("d.INI"))).status, 2) << "only with the plan";
}

TEST_F(Cli, Usage) {
    EXPECT_EQ(run("").status, 2);
    Result empty = run("\"\"");
    EXPECT_EQ(empty.status, 2) << "an empty file name is a usage error";
    EXPECT_EQ(empty.err.find("%s"), std::string::npos) << empty.err;
    EXPECT_EQ(run("-- \"\"").status, 2);
    EXPECT_EQ(run("--bogus x.INI").status, 2);
    Result h = run("--help");
    EXPECT_EQ(h.status, 0);
    EXPECT_NE(h.out.find("--zone"), std::string::npos);
    EXPECT_EQ(run("--version").status, 0);
}

}  // namespace

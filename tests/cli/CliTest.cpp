// kavero-cli end to end, on project files the test writes.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/Felder.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        const char* exe = std::getenv("KAVERO_CLI");
        cli = exe ? exe : "./kavero-cli";
        if (!fs::exists(cli)) GTEST_SKIP() << "kavero-cli not built at " << cli;
        dir = fs::temp_directory_path() /
              ("kavero-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    Result run(const std::string& args) {
        const fs::path out = dir / "out.txt", err = dir / "err.txt";
        const std::string cmd = "'" + cli + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
        int rc = std::system(cmd.c_str());
        return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(out), slurp(err)};
    }

    std::string path(const char* name) const { return (dir / name).string(); }

    std::string cli;
    fs::path dir;
};

std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST_F(Cli, DefaultsGiveOneLinePerPageInTabOrder) {
    ASSERT_EQ(run("--write-defaults '" + path("d.INI") + "'").status, 0);
    Result r = run("'" + path("d.INI") + "' '" + path("d.INI") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    auto l = lines(r.out);
    ASSERT_EQ(l.size(), 10u);
    const char* tabs[] = {"HygAusl\t", "FeuAusl\t", "DrehKipp\t", "Simu\t", "AblAusl\t"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(l[i].rfind(tabs[i % 5], 0), 0u) << l[i];
    EXPECT_EQ(l[0].rfind("HygAusl\t01-12\tSekreteriat\t86.000\t17.500\t3.000\t20.000\t2.000\t", 0), 0u);
    EXPECT_EQ(l[0], l[5]) << "every file starts from a fresh program";

    Result z = run("--zone '" + path("d.INI") + "'");
    EXPECT_EQ(lines(z.out)[0], "HygAusl\t01-12\tSekreteriat\t42.000\t17.500\t155.411\t\tx\t\t\t\t\t\t\t\t\t");
}

TEST_F(Cli, UnreadableAndMissingFilesReportAndExitOne) {
    std::ofstream(path("kurz.INI"), std::ios::binary) << std::string("\x08\x00\x00\x00\x40\x00\x00\x00" "01", 10);
    Result r = run("'" + path("kurz.INI") + "' '" + path("fehlt.INI") + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Fehler: Einlesefehler bei " + path("kurz.INI") + "\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Fehler: Datei " + path("fehlt.INI") + " nicht gefunden\n"), std::string::npos) << r.err;
    EXPECT_EQ(lines(r.out).size(), 10u) << "the pages still print their lines";
}

TEST_F(Cli, AiringPlanOfTheDefaultsAndOfARoomWithoutVolume) {
    ASSERT_EQ(run("--write-defaults '" + path("d.INI") + "'").status, 0);
    Result r = run("--lueftungsplan '" + path("d.INI") + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    auto l = lines(r.out);
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[0], "Lüftungsplan\t01-12\tSekreteriat");
    EXPECT_EQ(l[1], "Beginn [min]\tEnde [min]\tCO2 Beginn [ppm]\tCO2 Ende [ppm]");
    // The closed room reaches 1400 ppm after 14 min; 5 min with the windows open bring it to 937.
    EXPECT_EQ(l[2], "14.0\t19.0\t1400.0\t936.7");
    const std::size_t n = l.size() - 5;
    EXPECT_EQ(l[n + 2], "Ergebnis\tAlle 6.8 min für 5 min lüften (" + std::to_string(n) + " Lüftungen).");
    EXPECT_EQ(l[n + 3], "CO2 Mittel [ppm]\t1147");
    EXPECT_EQ(l[n + 4], "CO2 Max [ppm]\t1400");
    for (std::size_t i = 2; i < n + 2; ++i) {
        const auto f = felder(l[i]);
        ASSERT_EQ(f.size(), 4u) << l[i];
        for (const auto& zahl : f) EXPECT_EQ(zahl.size() - zahl.find('.'), 2u) << l[i];
    }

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
    Result leer = run("--lueftungsplan '" + path("leer.INI") + "'");
    EXPECT_EQ(leer.status, 0);
    EXPECT_EQ(leer.out, "Lüftungsplan\t01-12\tSekreteriat\n");
    // Loading calculates the pages too; the plan's own calculation says it once more.
    const std::string meldung = "Fehler: Kein Raumluftvolumen berechnet\n";
    EXPECT_TRUE(leer.err.ends_with(meldung)) << leer.err;
}

TEST_F(Cli, Usage) {
    EXPECT_EQ(run("").status, 2);
    EXPECT_EQ(run("--bogus x.INI").status, 2);
    Result h = run("--help");
    EXPECT_EQ(h.status, 0);
    EXPECT_NE(h.out.find("--zone"), std::string::npos);
    EXPECT_EQ(run("--version").status, 0);
}

}  // namespace

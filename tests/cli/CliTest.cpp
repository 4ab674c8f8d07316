// kavero-cli end to end, on project files the test writes.

#include <gtest/gtest.h>

#include <sys/wait.h>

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

// The course of a page ends on the end value of that page's copy line.
TEST_F(Cli, VerlaufPrintsTheCourseOfOnePage) {
    ASSERT_EQ(run("--write-defaults '" + path("d.INI") + "'").status, 0);
    const auto letztes = [](const std::string& zeile) { return zeile.substr(zeile.rfind('\t') + 1); };

    Result h = run("--verlauf HygAusl '" + path("d.INI") + "'");
    EXPECT_EQ(h.status, 0) << h.err;
    auto l = lines(h.out);
    ASSERT_EQ(l.size(), 1442u);
    EXPECT_EQ(l[0], "Zeit [min]\tCO2-Konzentration [ppm]");
    EXPECT_EQ(l[1], "0.000\t450.000");
    EXPECT_EQ(l.back().rfind("1440.000\t", 0), 0u);
    const std::string co2End = letztes(lines(run("'" + path("d.INI") + "'").out)[0]);  // "%lf"
    EXPECT_NEAR(std::stod(letztes(l.back())), std::stod(co2End), 0.0005);

    Result s = run("--verlauf Simu '" + path("d.INI") + "'");
    EXPECT_EQ(s.status, 0) << s.err;
    l = lines(s.out);
    ASSERT_EQ(l.size(), 1442u);
    EXPECT_EQ(l[0], "Zeit [min]\tCO2-Konzentration [ppm]\tFeuchtegehalt [g/kg]\tRelative Feuchte [%]");

    Result d = run("--verlauf DrehKipp '" + path("d.INI") + "'");
    EXPECT_EQ(d.status, 0) << d.err;
    l = lines(d.out);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], "Zeit [min]\tRaumlufttemperatur [°C]\tFensterluftstrom [m³/h]");
    for (std::size_t i = 1; i < l.size(); ++i) EXPECT_EQ(felder(l[i]).size(), 3u) << l[i];

    // A missing file: the message, the header alone, exit 1.
    Result m = run("--verlauf HygAusl '" + path("fehlt.INI") + "'");
    EXPECT_EQ(m.status, 1);
    EXPECT_EQ(m.out, "Zeit [min]\tCO2-Konzentration [ppm]\n");
    EXPECT_NE(m.err.find("nicht gefunden"), std::string::npos) << m.err;
}

TEST_F(Cli, VerlaufWithoutACoursePageOrFileIsAUsageError) {
    ASSERT_EQ(run("--write-defaults '" + path("d.INI") + "'").status, 0);
    for (const std::string& args : {"--verlauf FeuAusl '" + path("d.INI") + "'", "--verlauf hygausl '" + path("d.INI") + "'",
                                   std::string("--verlauf HygAusl"), std::string("--verlauf"),
                                   "--verlauf HygAusl '" + path("d.INI") + "' '" + path("d.INI") + "'"}) {
        Result r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_NE(r.err.find("Aufruf: kavero-cli"), std::string::npos) << args;
    }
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

// kavero-cli end to end, on project files the test writes.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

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

TEST_F(Cli, KommaGivesDecimalCommasInTheNumbersOnly) {
    ASSERT_EQ(run("--write-defaults '" + path("d.INI") + "'").status, 0);
    Result r = run("--komma '" + path("d.INI") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    auto l = lines(r.out);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].rfind("HygAusl\t01-12\tSekreteriat\t86,000\t17,500\t3,000\t20,000\t2,000\t", 0), 0u) << l[0];
    EXPECT_EQ(l[0].find('.'), std::string::npos) << l[0];
    Result z = run("--zone --komma '" + path("d.INI") + "'");
    EXPECT_EQ(lines(z.out)[0], "HygAusl\t01-12\tSekreteriat\t42,000\t17,500\t155,411\t\tx\t\t\t\t\t\t\t\t\t");
    // Without the option the lines keep their points.
    EXPECT_EQ(lines(run("--zone '" + path("d.INI") + "'").out)[0].find(','), std::string::npos);
}

// A text in a file may hold a line break; every page still gives one line.
TEST_F(Cli, LineBreakInALoadedRoomNumberKeepsOneLinePerPage) {
    ASSERT_EQ(run("--write-defaults '" + path("d.INI") + "'").status, 0);
    std::string bytes = slurp(path("d.INI"));
    const auto at = bytes.find("01-12\t");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2] = '\n';  // same length, so the frame stays right
    std::ofstream(path("lf.INI"), std::ios::binary) << bytes;
    for (const char* option : {"", "--zone "}) {
        Result r = run(std::string(option) + "'" + path("lf.INI") + "'");
        EXPECT_EQ(r.status, 0) << r.err;
        auto l = lines(r.out);
        ASSERT_EQ(l.size(), 5u) << r.out;
        for (const auto& line : l) EXPECT_NE(line.find("\t01 12\t"), std::string::npos) << line;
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

// kavero-cli: loads project files and prints the copy texts of every page.
//
//   kavero-cli [--zone | --lueftungsplan [--vorsichtig] | --fenstermodelle] [--komma] FILE.INI...
//   kavero-cli --verlauf PAGE FILE.INI
//   kavero-cli --hx PAGE FILE.INI
//   kavero-cli --gebaeude DIR|FILE.kavero [--csv OUT] [--xlsx OUT]
//
// For each file, starting from a fresh program, the file is loaded as
// "Öffnen" loads it; then each page's "Alles kopieren" (or, with --zone, its
// "Zur Lüftungszone") is pressed and its clipboard text printed as
// "<tab caption>\t<text>", with --komma as "Dezimalkomma beim Kopieren"
// gives it. With --lueftungsplan the DrehKipp page's airing plan is printed
// instead (with --vorsichtig the one with the lowest published window flow);
// with --fenstermodelle the DrehKipp window beside the published models; with --verlauf the course over time of
// one page that has one, as its chart draws it; with --hx the air states of a page with an h,x diagram, as
// the diagram shows them. Message boxes go to standard error.

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "KaveroVersion.h"
#include "app/CKavero.h"
#include "building/Export.h"
#include "charts/Course.h"
#include "charts/HxDiagramm.h"
#include "cli/Gebaeude.h"
#include "common/Kopie.h"
#include "pages/RaumDaten.h"
#include "platform/headless/HeadlessPlatform.h"
#include "project/Datei.h"
#include "project/Projekt.h"

namespace {

// The usage text; usage() puts the pages that compute a course in place of
// @VERLAUF@, those with an h,x diagram in place of @HX@.
constexpr char kUsage[] =
    "Aufruf: kavero-cli [--zone | --lueftungsplan [--vorsichtig] | --fenstermodelle] [--komma] DATEI.INI...\n"
    "        kavero-cli --verlauf SEITE DATEI.INI\n"
    "        kavero-cli --hx SEITE DATEI.INI\n"
    "Lädt jede Projektdatei wie \"Öffnen\" und gibt je Seite eine Zeile aus:\n"
    "Reitertitel, Tabulator, Text von \"Alles kopieren\" (mit --zone: \"Zur Lüftungszone\").\n"
    "Meldungen erscheinen auf der Fehlerausgabe.\n"
    "  --zone           Zeilen für die Lüftungszonentabelle ausgeben\n"
    "  --lueftungsplan  den Lüftungsplan der Seite DrehKipp ausgeben: Lüftungen, Ergebnis,\n"
    "                   CO2 Mittel und Max, tiefste Temperatur, Pausenlüftung\n"
    "  --vorsichtig     mit --lueftungsplan: den Plan mit dem niedrigsten veröffentlichten\n"
    "                   Fensterluftstrom statt VolFE\n"
    "  --fenstermodelle je Fenstermodell eine Zeile: Name, Volumenstrom [m³/h], Verhältnis zu VolFE\n"
    "  --komma          Zahlen mit Dezimalkomma, wie \"Dezimalkomma beim Kopieren\"\n"
    "  --verlauf SEITE DATEI  den Verlauf einer Seite (@VERLAUF@) ausgeben:\n"
    "                   Kopfzeile mit Spalten und Einheiten, dann eine Zeile je Zeitpunkt\n"
    "  --hx SEITE DATEI  die Luftzustände einer Seite (@HX@) im h,x-Diagramm:\n"
    "                   Kopfzeile, dann je Zustand Name, t, x, φ und h\n"
    "  --gebaeude ORDNER|DATEI.kavero  die Lüftungszonentabelle des Gebäudes ausgeben: je Raum\n"
    "                   eine Zeile, Summen je Zone und für das Gebäude; --csv und --xlsx\n"
    "                   schreiben sie zusätzlich als Datei\n"
    "  --write-defaults DATEI  Projektdatei mit den Vorgaben schreiben\n"
    "  --help           diese Hilfe\n"
    "  --version        Programmversion\n"
    "Rückgabe: 0 alle Dateien gelesen, 1 eine Datei nicht lesbar oder nicht gefunden\n"
    "          oder die Ausgabe nicht geschrieben, 2 falscher Aufruf.\n";

enum class Modus { Kopierzeilen, Zonenzeilen, Lueftungsplan, Fenstermodelle };

bool vorsichtig = false;

// Standard output, checked: the first failed write is remembered with its
// reason, and nothing more is written after it.
class StandardAusgabe {
public:
    void schreiben(const std::string& text) {
        if (!grund_.empty() || text.empty()) return;
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) fehler();
    }
    static bool terminal() {
#ifdef _WIN32
        return _isatty(_fileno(stdout)) != 0;
#else
        return isatty(fileno(stdout)) != 0;
#endif
    }
    // Flushes and closes standard output; false, with a message, when any
    // write failed.
    bool schliessen() {
        if (grund_.empty()) {
            errno = 0;
            if (std::fflush(stdout) != 0 || std::ferror(stdout)) fehler();
        }
        errno = 0;
        if (std::fclose(stdout) != 0 && grund_.empty()) fehler();
        if (grund_.empty()) return true;
        std::fprintf(stderr, "kavero-cli: Die Ausgabe kann nicht geschrieben werden. %s\n", grund_.c_str());
        return false;
    }

private:
    void fehler() { grund_ = errno ? SchreibGrund(errno) : "Ein- oder Ausgabefehler."; }
    std::string grund_;
};

// The exit status once the output is out: 1 when it could not be written.
int beenden(StandardAusgabe& ausgabe, int status) { return ausgabe.schliessen() ? status : 1; }

// Whether the room's page and `seite` still stand as the load calculated
// them: then the plan takes them as they are, as the copies do.
bool SeitenStehen(const CKavero& kavero, const Seite& seite) {
    return kavero.RaumSeite().RechnungSteht() && seite.RechnungSteht();
}

// The title line, the table of airings and the results; the title alone when
// there is no plan.
void printPlan(CKavero& kavero, CopyFormat format, std::string& out) {
    CTabDrehKipp& seite = kavero.Tab<CTabDrehKipp>();
    const bool rechnen = !SeitenStehen(kavero, seite);
    const std::optional<drehkipp::Lueftungsplan> plan =
        vorsichtig ? seite.VorsichtigenPlanBerechnen(rechnen) : seite.PlanBerechnen(rechnen);
    const RaumDaten& raum = kavero.Raum();
    out += std::string(vorsichtig ? "Lüftungsplan vorsichtig\t" : "Lüftungsplan\t") + copyText(raum.RaumNr) +
           '\t' + copyText(raum.RaumBez) + '\n';
    if (!plan) return;
    out += plan->Tabelle(format);
    out += "Ergebnis\t" + plan->Urteilstext() + '\n';
    // A plan that does not hold the limit has no mean or maximum of its own.
    const bool kennwerte = plan->MitKennwerten();
    out += "CO2 Mittel [ppm]\t" + (kennwerte ? copyNumber(plan->CO2Mittel, 0, format) : std::string()) + '\n';
    out += "CO2 Max [ppm]\t" + (kennwerte ? copyNumber(plan->CO2Max, 0, format) : std::string()) + '\n';
    out += "Tiefste Raumlufttemperatur [°C]\t" +
           (plan->Konvergiert ? copyNumber(plan->TempMin, 1, format) : std::string()) + '\n';
    if (const std::string h = plan->Temperaturhinweis(); !h.empty()) out += "Hinweis\t" + h + '\n';
    out += "Pausenlüftung [min]\t" +
           (plan->Pause.Erreichbar ? copyNumber(plan->Pause.Minuten, 1, format) : std::string()) + '\n';
    out += "Pausenlüftung\t" + plan->Pause.Text() + '\n';
}

// The title line, then per model its name, mean flow [m³/h] and ratio to
// VolFE (empty when VolFE is no result); the title alone when DrehKipp stopped.
void printModelle(CKavero& kavero, CopyFormat format, std::string& out) {
    CTabDrehKipp& seite = kavero.Tab<CTabDrehKipp>();
    const std::optional<drehkipp::Fenstervergleich> v = seite.VergleichBerechnen(!SeitenStehen(kavero, seite));
    const RaumDaten& raum = kavero.Raum();
    out += "Fenstermodelle\t" + copyText(raum.RaumNr) + '\t' + copyText(raum.RaumBez) + '\n';
    if (!v) return;
    for (const drehkipp::ModellStrom& m : v->Modelle) {
        double r = 0;
        out += copyText(m.Name) + '\t' + copyNumber(m.Strom, 1, format) + '\t' +
               (v->Verhaeltnis(m.Strom, r) ? copyNumber(r, 3, format) : std::string()) + '\n';
    }
}

// Loads one file into a fresh program and prints its lines; false when the
// file could not be read or found.
bool processFile(platform::HeadlessPlatform& headless, FrischesProgramm& programm, const std::string& path,
                 Modus modus, CopyFormat format, std::string& out) {
    CKavero* const kavero = &programm.Neu();
    kavero->KopierformatSetzen(format);
    // A missing file counts as read for the program (message 109); not for this tool.
    bool missing = false;
    bool read = kavero->ProjektLaden(path, &missing);
    if (modus == Modus::Lueftungsplan) {
        printPlan(*kavero, format, out);
        return read && !missing;
    }
    if (modus == Modus::Fenstermodelle) {
        printModelle(*kavero, format, out);
        return read && !missing;
    }
    // What the load calculated is copied as it stands; a page whose inputs or
    // room changed since is calculated again by its button, as in the window.
    const bool zone = modus == Modus::Zonenzeilen;
    for (Seite* seite : kavero->Seiten()) {
        Seite& page = *seite;
        out += page.Tabtext();
        out += '\t';
        if (const std::optional<std::string> kopie = page.KopieOhneRechnen(zone)) {
            out += *kopie;
        } else {
            headless.clearClipboard();
            page.userClick(zone ? page.ZonenButton() : page.AllesKopierenButton());
            if (headless.clipboard()) out += *headless.clipboard();
        }
        out += '\n';
    }
    return read && !missing;
}

// Many files go through several workers, each with a program and a
// platform of its own, and leave in the order of the files: each file's
// messages, then its lines, as one program gives them.
int nebeneinander(const std::vector<std::string>& files, Modus modus, CopyFormat format, StandardAusgabe& ausgabe,
                  unsigned arbeiter) {
    // How far the workers may run ahead of the output.
    constexpr std::size_t kVoraus = 512;
    constexpr std::size_t kNiemand = static_cast<std::size_t>(-1);
    struct Ergebnis {
        std::string zeilen;
        std::string meldungen;
        bool gelesen = true;
        std::exception_ptr fehler;
    };
    const std::size_t n = files.size();
    std::vector<Ergebnis> ergebnisse(n);
    std::atomic<std::size_t> naechste{0};  // the next file a worker takes
    // Under `m`: which results are there, which one the writer waits for,
    // how many are out, and how many workers wait for room ahead.
    std::mutex m;
    std::condition_variable bereit;  // the writer's file is there
    std::condition_variable platz;   // the writer has moved on
    std::vector<char> fertig(n, 0);
    std::size_t wartetAuf = kNiemand;
    std::size_t geschrieben = 0;
    int wartend = 0;
    bool aufhoeren = false;
    auto arbeit = [&] {
        platform::HeadlessPlatform headless("kavero-cli", platform::HeadlessPlatform::Scope::Thread);
        headless.collectMessages(true);
        FrischesProgramm programm;
        for (;;) {
            const std::size_t i = naechste.fetch_add(1);
            if (i >= n) return;
            {
                std::unique_lock<std::mutex> lock(m);
                if (i >= geschrieben + kVoraus) {
                    ++wartend;
                    platz.wait(lock, [&] { return aufhoeren || i < geschrieben + kVoraus; });
                    --wartend;
                }
                if (aufhoeren) return;
            }
            Ergebnis& e = ergebnisse[i];
            try {
                e.gelesen = processFile(headless, programm, files[i], modus, format, e.zeilen);
            } catch (...) {
                e.fehler = std::current_exception();
            }
            e.meldungen = headless.takeMessages();
            const std::lock_guard<std::mutex> lock(m);
            fertig[i] = 1;
            if (wartetAuf == i) bereit.notify_one();
        }
    };
    std::vector<std::thread> faeden;
    for (unsigned k = 0; k < arbeiter; ++k) faeden.emplace_back(arbeit);
    auto beendeAlle = [&] {
        {
            const std::lock_guard<std::mutex> lock(m);
            aufhoeren = true;
            platz.notify_all();
        }
        for (std::thread& t : faeden) t.join();
    };
    // Both outputs leave in large pieces, the messages of a piece before its
    // lines (standard output is a file or a pipe here, written in pieces).
    std::string meldungen;
    std::string zeilen;
    auto raus = [&] {
        if (!meldungen.empty()) std::fwrite(meldungen.data(), 1, meldungen.size(), stderr);
        meldungen.clear();
        ausgabe.schreiben(zeilen);
        zeilen.clear();
    };
    int status = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Ergebnis e;
        {
            std::unique_lock<std::mutex> lock(m);
            wartetAuf = i;
            bereit.wait(lock, [&] { return fertig[i] != 0; });
            wartetAuf = kNiemand;
            e = std::move(ergebnisse[i]);
            geschrieben = i + 1;
            if (wartend > 0) platz.notify_all();
        }
        meldungen += e.meldungen;
        if (e.fehler) {
            raus();
            beendeAlle();
            std::rethrow_exception(e.fehler);
        }
        if (!e.gelesen) status = 1;
        zeilen += e.zeilen;
        if (zeilen.size() >= (std::size_t{1} << 16)) raus();
    }
    raus();
    beendeAlle();
    return status;
}

// The tab texts of the pages that compute a course (`hx` false) or show
// their air states in an h,x diagram (`hx` true), in tab order.
const std::vector<std::string>& seitenMit(bool hx) {
    static const std::array<std::vector<std::string>, 2> seiten = [] {
        std::array<std::vector<std::string>, 2> out;
        const CKavero kavero;
        for (const Seite* s : kavero.Seiten()) {
            if (s->HatVerlauf()) out[0].push_back(s->Tabtext());
            if (s->HatHx()) out[1].push_back(s->Tabtext());
        }
        return out;
    }();
    return seiten[hx ? 1 : 0];
}

// "A, B oder C".
std::string aufzaehlung(const std::vector<std::string>& namen) {
    std::string liste;
    for (std::size_t i = 0; i < namen.size(); ++i)
        liste += (i == 0 ? "" : i + 1 == namen.size() ? " oder " : ", ") + namen[i];
    return liste;
}

// The usage text with the pages of the table.
const std::string& usage() {
    static const std::string text = [] {
        std::string usage = kUsage;
        for (const auto& [marke, hx] : {std::pair<std::string, bool>{"@VERLAUF@", false}, {"@HX@", true}})
            usage.replace(usage.find(marke), marke.size(), aufzaehlung(seitenMit(hx)));
        return usage;
    }();
    return text;
}

// The page's tab caption for a name typed in any case ("hygausl"); empty
// when none of `seiten` has that name.
std::string_view seiteNamens(const std::vector<std::string>& seiten, std::string_view name) {
    auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (std::string_view s : seiten)
        if (std::ranges::equal(s, name, {}, klein, klein)) return s;
    return {};
}

enum class Was { Verlauf, Zustaende };

// Loads the file into a fresh program and prints the page's course or its
// air states; false when the file could not be read or found.
bool printPage(const std::string& seite, const std::string& path, Was was, std::string& out) {
    auto kavero = std::make_unique<CKavero>();
    kavero->SeitenErstellen(nullptr);
    bool missing = false;
    const bool read = kavero->ProjektLaden(path, &missing);
    for (const Seite* page : kavero->Seiten()) {
        if (page->Tabtext() != seite) continue;
        if (was == Was::Verlauf) out += charts::courseText(page->Verlauf());
        else if (const auto z = page->HxZustaende()) out += charts::hxZustandText(*z);
    }
    return read && !missing;
}

}  // namespace

static int laufen(int argc, char** argv) {
    AusgabeAlsBytes();
#ifdef KAVERO_XLSX
    gebaeude::XlsxSchreiberHolen([] { return &gebaeude::MappeSchreiben; });
#endif
    StandardAusgabe ausgabe;
    Modus modus = Modus::Kopierzeilen;
    CopyFormat format;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            ausgabe.schreiben(usage());
            return beenden(ausgabe, 0);
        }
        if (a == "--version") {
            ausgabe.schreiben("kavero-cli " KAVERO_VERSION "\n");
            return beenden(ausgabe, 0);
        }
        // These two work on their own: nothing named before them is left out unsaid.
        if ((a == "--verlauf" || a == "--write-defaults") && i != 1) {
            std::fprintf(stderr, "kavero-cli: %s muss am Anfang stehen\n", a.c_str());
            std::fputs(usage().c_str(), stderr);
            return 2;
        }
        if (a == "--gebaeude") return GebaeudeKommando(argc, argv, i, format);
        if (a == "--zone") {
            modus = Modus::Zonenzeilen;
        } else if (a == "--lueftungsplan") {
            modus = Modus::Lueftungsplan;
        } else if (a == "--vorsichtig") {
            vorsichtig = true;
        } else if (a == "--fenstermodelle") {
            modus = Modus::Fenstermodelle;
        } else if (a == "--komma") {
            format.decimalComma = true;
        } else if (a == "--verlauf" || a == "--hx") {
            // Exactly a page that has a course (or air states) and one file.
            const bool verlauf = a == "--verlauf";
            const char* name = i + 1 < argc ? argv[i + 1] : "";
            const std::string_view seite = seiteNamens(seitenMit(!verlauf), name);
            if (argc != i + 3 || argv[i + 2][0] == '\0' || seite.empty()) {
                std::fputs(usage().c_str(), stderr);
                return 2;
            }
            platform::HeadlessPlatform headless("kavero-cli");
            std::string out;
            const bool read =
                printPage(std::string(seite), argv[i + 2], verlauf ? Was::Verlauf : Was::Zustaende, out);
            ausgabe.schreiben(out);
            return beenden(ausgabe, read ? 0 : 1);
        } else if (a == "--write-defaults") {
            if (argc != i + 2 || argv[i + 1][0] == '\0') {
                std::fputs(usage().c_str(), stderr);
                return 2;
            }
            platform::HeadlessPlatform headless("kavero-cli");
            CKavero kavero;
            kavero.SeitenErstellen(nullptr);
            // The save of "Speichern unter", with its messages on standard error.
            return ProjektAblegen(kavero.ProjektSeiten(), argv[i + 1], "kavero-cli") ? 0 : 1;
        } else if (a == "--") {
            for (++i; i < argc; ++i) files.emplace_back(argv[i]);
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "kavero-cli: unbekannte Option %s\n", a.c_str());
            std::fputs(usage().c_str(), stderr);
            return 2;
        } else {
            files.push_back(a);
        }
    }
    // An empty name is no file name: a usage error, not a missing file.
    for (const auto& f : files) {
        if (f.empty()) {
            std::fputs("kavero-cli: leerer Dateiname\n", stderr);
            std::fputs(usage().c_str(), stderr);
            return 2;
        }
    }
    // The cautious variant belongs to the plan only.
    if (files.empty() || (vorsichtig && modus != Modus::Lueftungsplan)) {
        std::fputs(usage().c_str(), stderr);
        return 2;
    }

    platform::HeadlessPlatform headless("kavero-cli");
    // A file's messages leave together, before its lines.
    headless.collectMessages(true);
    // Into a file or a pipe in large pieces; a terminal shows each file's lines as they come.
    static char puffer[1 << 16];
    if (!StandardAusgabe::terminal()) std::setvbuf(stdout, puffer, _IOFBF, sizeof puffer);
    // Many files into a file or a pipe: side by side, on up to eight cores.
    constexpr std::size_t kNebeneinanderAb = 64;
    const unsigned kerne = std::min(8u, std::thread::hardware_concurrency());
    if (!StandardAusgabe::terminal() && files.size() >= kNebeneinanderAb && kerne > 1)
        return beenden(ausgabe, nebeneinander(files, modus, format, ausgabe, kerne));
    FrischesProgramm programm;
    int status = 0;
    std::string out;
    for (const auto& f : files) {
        if (!processFile(headless, programm, f, modus, format, out)) status = 1;
        headless.writeMessages();
        ausgabe.schreiben(out);
        out.clear();
    }
    return beenden(ausgabe, status);
}

int main(int argc, char** argv) {
    // The arguments as UTF-8 on every system (on Windows from the wide command line).
    std::vector<std::string> args = ArgumenteUtf8(argc, argv);
    std::string name = argc > 0 && argv[0] ? argv[0] : "kavero-cli";
    std::vector<char*> zeiger{name.data()};
    for (std::string& a : args) zeiger.push_back(a.data());
    zeiger.push_back(nullptr);
    try {
        return laufen(static_cast<int>(zeiger.size()) - 1, zeiger.data());
    } catch (const std::exception& e) {
        // Nothing the system throws ends the tool without a word.
        std::fprintf(stderr, "kavero-cli: Fehler: %s\n", e.what());
        return 1;
    }
}

// The printed report: the PDF of the report module says what the screen
// says, and Kavero --bericht writes it without a window.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "app/CKavero.h"
#include "app/RaumBericht.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/report/ReportLoader.h"
#include "platform/qt/report/ReportModule.h"
#include "platform/testing/FakePlatform.h"
#include "project/ProjektDatei.h"

namespace {

using platform::qt::ReportRendererApi;

ReportRendererApi* renderer() {
    platform::qt::setReportModulePath(QStringLiteral(KAVERO_REPORT_MODULE_FILE));
    QString error;
    ReportRendererApi* r = platform::qt::reportRenderer(&error);
    EXPECT_NE(r, nullptr) << error.toStdString();
    return r;
}

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Lauf {
    int exitCode = -1;
    QString err;
};
Lauf kavero(const QStringList& args, const QString& dir) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral(KAVERO_EXE), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// A project file with the defaults, the room `nr`; `luftdruck` for FeuAusl.
void projektSchreiben(const QString& path, const std::string& nr, const std::string& luftdruck = "1000") {
    platform::FakePlatform fake;
    CKavero k;
    k.SeitenErstellen(nullptr);
    k.Tab<CTabRaum>().edit(hygausl::IDC_RAUMNR).setText(nr);
    k.Tab<CFeuAusl>().edit(feuausl::IDC_LUFTDRUCK).setText(luftdruck);
    ASSERT_EQ(RahmenSchreiben(path.toStdString(), ProjektText(k.ProjektSeiten())), "");
}

TEST(BerichtPdf, HoldsRoomCaptionsAndMainResultsAsOnScreen) {
    ReportRendererApi* r = renderer();
    ASSERT_NE(r, nullptr);
    QTemporaryDir tmp;
    platform::FakePlatform fake;
    CKavero k;
    k.SeitenErstellen(nullptr);
    k.Tab<CTabRaum>().combo(hygausl::IDC_PERSLUFTRATEGEW).setCurSel(0);  // total below the minimum: red
    const report::Bericht b = RaumBericht(k, "", 0);
    const QString pdf = tmp.filePath(QStringLiteral("r.pdf"));
    ASSERT_EQ(platform::qt::writeReportPdf(b, pdf.toStdString(), ""), "");

    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("01-12"))) << text.toStdString();
    for (const SeitenEintrag& e : kSeiten)
        EXPECT_TRUE(text.contains(QString::fromStdString(e.tabtext()))) << e.tabtext();
    const struct {
        const Seite& seite;
        int id;
    } haupt[] = {{k.Tab<CTabRaum>(), hygausl::IDC_VOLGESAMT},
                 {k.Tab<CFeuAusl>(), feuausl::IDC_VOLFL},
                 {k.Tab<CTabDrehKipp>(), drehkipp::IDC_VOLFE}};
    for (const auto& h : haupt) {
        const std::string shown = h.seite.staticText(h.id).text();
        ASSERT_FALSE(shown.empty());
        EXPECT_TRUE(text.contains(QString::fromStdString(shown))) << shown;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("unter Mindestwert")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1 von ")));

    // A folder that does not exist: not written, and said so.
    EXPECT_EQ(platform::qt::writeReportPdf(b, tmp.filePath(QStringLiteral("fehlt/r.pdf")).toStdString(), ""),
              "Der Ordner existiert nicht.");
}

// The window hands its report to the platform, as a page its chart.
TEST(BerichtPdf, TheQtPlatformWritesItThroughTheReportModule) {
    ASSERT_NE(renderer(), nullptr);
    QTemporaryDir tmp;
    platform::qt::QtPlatform qt;
    report::Bericht b;
    b.kopf.raumNr = "R-77";
    const std::string pdf = tmp.filePath(QStringLiteral("r.pdf")).toStdString();
    ASSERT_EQ(platform::current().writeReportPdf(b, pdf, ""), "");
    EXPECT_TRUE(pdfText(QString::fromStdString(pdf)).contains(QStringLiteral("R-77")));
    EXPECT_NE(platform::current().writeReportPdf(b, pdf, pdf), "") << "never over the file it is made of";
}

int seitenZahl(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(p.waitForFinished(20000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& l : info.split(QLatin1Char('\n')))
        if (l.startsWith(QStringLiteral("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// The default project on few pages: as offered at the start (HygAusl alone)
// and with every page (title, pages, plan).
TEST(BerichtPdf, TheDefaultProjectTakesFewPages) {
    ASSERT_NE(renderer(), nullptr);
    QTemporaryDir tmp;
    platform::FakePlatform fake;
    CKavero k;
    k.SeitenErstellen(nullptr);
    const QString pdf = tmp.filePath(QStringLiteral("r.pdf"));
    ASSERT_EQ(platform::qt::writeReportPdf(RaumBericht(k, "", 0, VorgeschlageneSeiten(k)), pdf.toStdString(), ""),
              "");
    const int angeboten = seitenZahl(pdf);
    EXPECT_GE(angeboten, 1);
    EXPECT_LE(angeboten, 4);
    // Every page: more, but no page for a page of the program alone.
    ASSERT_EQ(platform::qt::writeReportPdf(RaumBericht(k, "", 0), pdf.toStdString(), ""), "");
    EXPECT_GT(seitenZahl(pdf), angeboten);
    EXPECT_LE(seitenZahl(pdf), kAnzahlSeiten + 2);
}

// The course charts are drawn as lines and text: their titles, axes, legend
// and labels are text of the PDF, and the PDF holds no picture.
TEST(BerichtPdf, CourseChartsAreVectorGraphicsWithTheirTexts) {
    ReportRendererApi* r = renderer();
    ASSERT_NE(r, nullptr);
    QTemporaryDir tmp;
    platform::FakePlatform fake;
    CKavero k;
    k.SeitenErstellen(nullptr);
    report::Bericht b = RaumBericht(k, "", 0);
    // A chart with nothing to draw says why; a sentence goes with it.
    charts::Chart leer = k.Tab<CTabDrehKipp>().Verlaufsdiagramm();
    leer.title = "Ohne Verlauf";
    leer.series.clear();
    leer.bands.clear();
    leer.markedPoints.clear();
    leer.note = "keine Konvergenz";
    leer.text = "Ohne Konvergenz kein Verlauf.";
    b.abschnitte.back().bloecke.push_back(leer);
    const QString pdf = tmp.filePath(QStringLiteral("r.pdf"));
    ASSERT_EQ(platform::qt::writeReportPdf(b, pdf.toStdString(), ""), "");

    const QString text = pdfText(pdf);
    for (const char* t :
         {"CO2-Verlauf – Raum 01-12 Sekreteriat", "CO2- und Feuchteverlauf – Raum 01-12 Sekreteriat",
          "Raumlufttemperatur beim Fensterlüften – Raum 01-12 Sekreteriat", "CO2-Konzentration [ppm]",
          "Relative Feuchte [%]", "Zeit [min]", "Fenster offen", "Auslegung 1400 ppm", "keine Konvergenz",
          "Ohne Konvergenz kein Verlauf."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    const Seite& hyg = k.Tab<CTabRaum>();
    const std::string ende = hyg.staticText(hygausl::IDC_CO2KONZ).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Ende ") + QString::fromStdString(ende.substr(0, ende.find('/'))) +
                              QStringLiteral(" ppm")))
        << ende;

    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(images.waitForFinished(20000));
    const QStringList zeilen = QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(zeilen.size(), 2) << zeilen.join('\n').toStdString();  // the list's heading only
}

TEST(BerichtKommando, WritesEachReadableFileAndReportsTheOthers) {
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    projektSchreiben(tmp.filePath(QStringLiteral("a.INI")), "A-1");
    projektSchreiben(tmp.filePath(QStringLiteral("b.INI")), "B-2", "0");  // FeuAusl stops with a message
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("aus")));

    Lauf l = kavero({QStringLiteral("--bericht"), QStringLiteral("a.INI")}, dir);
    EXPECT_EQ(l.exitCode, 0) << l.err.toStdString();
    EXPECT_TRUE(pdfText(tmp.filePath(QStringLiteral("a.pdf"))).contains(QStringLiteral("A-1")));

    l = kavero({QStringLiteral("--bericht"), QStringLiteral("fehlt.INI"), QStringLiteral("a.INI"),
                QStringLiteral("b.INI"), QStringLiteral("-o"), QStringLiteral("aus/zwei.pdf")},
               dir);
    EXPECT_EQ(l.exitCode, 1);
    EXPECT_TRUE(l.err.contains(QStringLiteral("fehlt.INI"))) << l.err.toStdString();
    const QString zwei = pdfText(tmp.filePath(QStringLiteral("aus/zwei.pdf")));
    EXPECT_TRUE(zwei.contains(QStringLiteral("B-2")));
    EXPECT_TRUE(zwei.contains(QStringLiteral("Ungültige Zahleneingabe in Luftdruck")));
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("fehlt.pdf"))));

    // A PDF that cannot be written.
    l = kavero({QStringLiteral("--bericht"), QStringLiteral("a.INI"), QStringLiteral("-o"),
                QStringLiteral("nirgends/a.pdf")},
               dir);
    EXPECT_EQ(l.exitCode, 1);
    EXPECT_TRUE(l.err.contains(QStringLiteral("nirgends/a.pdf")));

    for (const QStringList& falsch :
         {QStringList{QStringLiteral("--bericht")},
          QStringList{QStringLiteral("--bericht"), QStringLiteral("-o"), QStringLiteral("x.pdf")}}) {
        l = kavero(falsch, dir);
        EXPECT_EQ(l.exitCode, 2);
        EXPECT_TRUE(l.err.contains(QStringLiteral("--bericht")));
    }

    l = kavero({QStringLiteral("--bericht"), QString()}, dir);
    EXPECT_EQ(l.exitCode, 2) << "an empty name is no file";

    QProcess help;
    help.start(QStringLiteral(KAVERO_EXE), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(10000));
    EXPECT_TRUE(QString::fromUtf8(help.readAllStandardOutput()).contains(QStringLiteral("--bericht")));
}

#ifndef _WIN32
// A report goes where it may without harm, or nowhere: never over the
// project it is made of, never in place of a FIFO or a device, never
// truncated on a full disk. The files there stay as they were.
TEST(BerichtKommando, ATargetThatMustNotBeReplacedStaysAsItWasAndExitsOne) {
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    projektSchreiben(tmp.filePath(QStringLiteral("X.INI")), "X-1");
    projektSchreiben(tmp.filePath(QStringLiteral("Y.pdf")), "Y-1");  // a project named like a report
    ASSERT_EQ(::mkfifo(tmp.filePath(QStringLiteral("fifo.pdf")).toLocal8Bit().constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("X.INI"), tmp.filePath(QStringLiteral("link.pdf"))));
    ASSERT_EQ(kavero({QStringLiteral("--bericht"), QStringLiteral("X.INI"), QStringLiteral("-o"),
                      QStringLiteral("alt.pdf")},
                     dir)
                  .exitCode,
              0);
    const auto inhalt = [&](const char* name) {
        QFile f(tmp.filePath(QString::fromUtf8(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    };
    const QByteArray projekt = inhalt("X.INI"), y = inhalt("Y.pdf"), alt = inhalt("alt.pdf");
    ASSERT_GT(alt.size(), 4096);

    const struct {
        QStringList args;
        const char* grund;
        const char* prefix;
    } faelle[] = {
        {{QStringLiteral("X.INI"), QStringLiteral("-o"), QStringLiteral("X.INI")}, "Projektdatei", ""},
        {{QStringLiteral("X.INI"), QStringLiteral("-o"), QStringLiteral("link.pdf")}, "Projektdatei", ""},
        {{QStringLiteral("Y.pdf")}, "Projektdatei", ""},
        {{QStringLiteral("X.INI"), QStringLiteral("-o"), QStringLiteral("fifo.pdf")}, "keine gewöhnliche", ""},
        {{QStringLiteral("X.INI"), QStringLiteral("-o"), QStringLiteral("/dev/full")}, "keine gewöhnliche", ""},
        // A disk that takes 8 KiB and no more.
        {{QStringLiteral("X.INI"), QStringLiteral("-o"), QStringLiteral("alt.pdf")},
         "zu groß",
         "trap '' XFSZ; ulimit -f 16; "},
    };
    for (const auto& f : faelle) {
        QProcess p;
        p.setWorkingDirectory(dir);
        QStringList args{QStringLiteral("--bericht")};
        args += f.args;
        QString cmd = QString::fromUtf8(f.prefix) + QStringLiteral("exec \"$0\" \"$@\"");
        p.start(QStringLiteral("sh"), QStringList{QStringLiteral("-c"), cmd, QStringLiteral(KAVERO_EXE)} + args);
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 1) << args.join(' ').toStdString() << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(f.grund))) << err.toStdString();
    }
    EXPECT_EQ(inhalt("X.INI"), projekt);
    EXPECT_EQ(inhalt("Y.pdf"), y);
    EXPECT_EQ(inhalt("alt.pdf"), alt);
    struct stat st;
    ASSERT_EQ(::stat(tmp.filePath(QStringLiteral("fifo.pdf")).toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QDir(dir).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".alt.pdf.")), QStringList());
}
#endif

}  // namespace

// Kavero: the Qt application, the Qt platform and the main window.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "KaveroIconPixels.h"

#include "app/BerichtKommando.h"
#include "app/CKaveroDlg.h"
#include "app/GebaeudeBericht.h"
#include "app/Pfad.h"
#include "app/RaumLaden.h"
#include "building/qt/GebaeudeFenster.h"
#include "building/qt/XlsxModul.h"
#include "common/Zahlen.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/report/ReportLoader.h"
#include "platform/qt/report/ReportModule.h"

namespace {

// For start-up measurements: the wall-clock time of the first frame with
// content, as seconds since the epoch, and the size of the window that
// showed it (so that the floor can be measured at the same size); then the
// main window ends. Switched on by an environment variable that no user sets.
void reportFirstFrame(QSize size) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Our own formatter: the process locale (set by Qt) may want a decimal comma.
    std::fputs(("first frame " + formatFixed(std::chrono::duration<double>(now).count(), 6) + " " +
                formatInt(size.width()) + "x" + formatInt(size.height()) + "\n")
                   .c_str(),
               stdout);
    std::fflush(stdout);
}

class EndAfterFirstPaint : public QObject {
public:
    explicit EndAfterFirstPaint(platform::Dialog& dlg) : dlg_(dlg) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The first frame with content: the one that paints the first text
        // (an empty frame before it does not count).
        if (e->type() == QEvent::Paint && !done_ &&
            (watched->inherits("QLabel") || watched->inherits("QLineEdit"))) {
            done_ = true;
            const QSize size = static_cast<QWidget*>(watched)->window()->size();
            // Once the whole frame has gone to the display.
            QTimer::singleShot(0, [this, size] {
                reportFirstFrame(size);
                dlg_.EndDialog(platform::IDCANCEL);
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    platform::Dialog& dlg_;
    bool done_ = false;
};

constexpr char kUsage[] =
    "Aufruf: Kavero [DATEI.INI | ORDNER | DATEI.kavero]\n"
    "        Kavero --bericht DATEI.INI [-o AUSGABE.pdf] [DATEI.INI [-o AUSGABE.pdf]]...\n"
    "        Kavero --bericht DATEI.kavero [-o AUSGABE.pdf]\n"
    "Startet mit der Projektdatei neben dem Programm und lädt dann DATEI.INI wie \"Öffnen\";\n"
    "ein ORDNER von Raumdateien oder eine Gebäudedatei öffnet das Fenster \"Gebäude\".\n"
    "  --bericht        ohne Fenster den Raumbericht jeder DATEI.INI als PDF schreiben,\n"
    "                   neben die Datei mit der Endung .pdf oder nach -o AUSGABE.pdf;\n"
    "                   Meldungen auf der Fehlerausgabe; für eine Gebäudedatei (oder einen\n"
    "                   Ordner) den Gebäudebericht mit jedem Raum\n"
    "  --               nach --bericht: jedes weitere Argument ist eine DATEI.INI\n"
    "  --help, -h       diese Hilfe\n"
    "Dazu die Optionen von Qt, etwa -platform offscreen.\n"
    "Rückgabe: 0 Fenster geschlossen bzw. alle Berichte geschrieben,\n"
    "          1 eine Datei nicht lesbar oder ein Bericht nicht geschrieben, 2 falscher Aufruf.\n";

// Kavero --bericht ...: no window; the reports are written offscreen.
int berichte(int argc, char** argv, int at) {
    std::vector<std::string> args(argv + at + 1, argv + argc);
    const auto auftraege = BerichtAuftraege(args);
    if (!auftraege) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    platform::HeadlessPlatform headless(QCoreApplication::applicationFilePath().toStdString());
    // Now that the program knows where it lies: no default name is its help document.
    const auto ziele = BerichtAuftraege(args, PfadMitEndung(headless.modulePath(), ".pdf"));
    QString error;
    if (!platform::qt::reportRenderer(&error)) {
        std::fprintf(stderr, "Kavero: das Berichtsmodul kann nicht geladen werden: %s\n",
                     error.toStdString().c_str());
        return 1;
    }
    return BerichteSchreiben(*ziele, platform::qt::writeReportPdf, std::time(nullptr));
}

// The building window of a folder or building file; without one the user
// chooses the folder.
void gebaeudeZeigen(CKaveroDlg& dlg, platform::qt::QtPlatform& qtPlatform, std::string pfad) {
    if (pfad.empty()) {
        const QString ordner = QFileDialog::getExistingDirectory(
            qtPlatform.activeWindow(), QStringLiteral("Ordner des Gebäudes wählen"),
            QFileInfo(QString::fromStdString(dlg.Datei())).absolutePath());
        if (ordner.isEmpty()) return;
        pfad = ordner.toStdString();
    }
    gebaeude::qt::FensterDienste dienste;
    dienste.laden = gebaeude::RaumLaden;
    dienste.raumOeffnen = [&dlg](const std::string& raum) { dlg.RaumOeffnen(raum); };
    dienste.vorlage = CKaveroDlg::DefaultProjectPath();
    dienste.kopierformat = [&dlg] { return dlg.Tabs.Kopierformat(); };
    dienste.bericht = [](const gebaeude::Gebaeude& g, const gebaeude::Tabelle& t, const std::string& pdf) {
        return platform::current().writeReportPdf(GebaeudeBericht(g, t, std::time(nullptr)), pdf, g.datei);
    };
    gebaeude::qt::GebaeudeFensterOeffnen(pfad, std::move(dienste), qtPlatform.activeWindow());
}

}  // namespace

int main(int argc, char** argv) {
    // Before the application object: the help needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--bericht") == 0) return berichte(argc, argv, i);
    }
    // Reading the font configuration takes milliseconds; it runs while the
    // application connects to the display.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
#ifdef KAVERO_XLSX_MODULE
    gebaeude::qt::XlsxModulVerwenden(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KAVERO_XLSX_MODULE)));
#endif
    // Drawing spreads large fills over a pool of threads. For a window of
    // this size starting them (and joining them at the end) costs more than
    // it saves; the program gives the pool no other work.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Qt has taken its own options out; what is left is at most one project file.
    QStringList rest = QCoreApplication::arguments().mid(1);
    if (rest.size() > 1 || (!rest.isEmpty() && rest.front().startsWith(QLatin1Char('-')))) {
        fonts.join();
        std::fputs(kUsage, stderr);
        return 2;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("kavero"));
    // Drawn from compiled-in pixels: reading an image would load image plugins.
    const QImage icon(reinterpret_cast<const uchar*>(kKaveroIconPixels), kKaveroIconSize, kKaveroIconSize,
                      QImage::Format_ARGB32_Premultiplied);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    fonts.join();

    platform::qt::QtPlatform qtPlatform;
    CKaveroDlg dlg;
    // Asked for in the start (a folder or building file named on the command
    // line), the building window opens over the main window once that is shown.
    dlg.GebaeudeZeigen = [&dlg, &qtPlatform](const std::string& pfad) {
        qtPlatform.afterStart([&dlg, &qtPlatform, pfad] { gebaeudeZeigen(dlg, qtPlatform, pfad); });
    };
    if (!rest.isEmpty()) {
        const QString start = rest.front();
        if (QFileInfo(start).isDir() || start.endsWith(QStringLiteral(".kavero"), Qt::CaseInsensitive))
            dlg.StartGebaeude = start.toStdString();
        else dlg.StartDatei = start.toStdString();
    }

    EndAfterFirstPaint measuring(dlg);
    if (qEnvironmentVariableIsSet("KAVERO_END_AFTER_FIRST_PAINT")) app.installEventFilter(&measuring);

    qtPlatform.runModal(dlg);
    return 0;
}

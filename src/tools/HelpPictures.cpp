// Takes the pictures of the help document from the program itself: the main
// window with each of its pages, and the examples list of FeuAusl, built
// offscreen with the given project file (the build's default project), and
// the chart window of Simu, the airing plan of DrehKipp and the room report
// of that project as the report module writes it.
// kavero-helppictures PROJECT.INI OUTDIR
// Writes OUTDIR/<folder>.png for every page (named by its folder under
// src/pages/, as the page table has it), OUTDIR/Beispiele.png,
// OUTDIR/Verlauf.png, OUTDIR/Lueftungsplan.png and OUTDIR/Bericht.pdf (the
// build takes its first page as picture); any
// message box on the way fails the run, so no picture shows a warning.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/CKaveroDlg.h"
#include "app/RaumBericht.h"
#include "pages/drehkipp/LueftungsplanAnzeige.h"
#include "pages/feuausl/CFeuAusl.h"
#include "pages/feuausl/DlgWDPNEList.h"
#include "platform/qt/DialogView.h"
#include "platform/qt/DialogWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/charts/ChartModule.h"
#include "platform/qt/charts/ChartWindows.h"
#include "platform/qt/report/ReportLoader.h"
#include "platform/qt/report/ReportModule.h"

namespace {

using platform::qt::DialogWindow;

// The real skin, with the executable beside the project file, every box
// counted instead of shown and none of the user's settings: the pictures show
// what a first start shows, whoever builds them.
class PicturePlatform : public platform::qt::QtPlatform {
public:
    explicit PicturePlatform(std::string exe) : exe_(std::move(exe)) {}
    platform::Answer showMessageBox(const std::string& text, const std::string&, platform::Icon,
                                    platform::Buttons) override {
        std::fprintf(stderr, "kavero-helppictures: message: %s\n", text.c_str());
        ++boxes;
        return platform::Answer::Cancel;
    }
    std::string modulePath() override { return exe_; }
    std::string setting(const std::string&) override { return {}; }
    void setSetting(const std::string&, const std::string&) override {}
    int boxes = 0;

private:
    std::string exe_;
};

// Lets the window finish what a page switch queues (building, growing).
void settle() {
    for (int i = 0; i < 3; ++i) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Twice the pixels of the screen, so that the pictures stay sharp in print.
constexpr qreal kScale = 2.0;

bool save(QWidget* w, const QString& path) {
    // No caret or focus frame in the picture.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    settle();
    QImage image(w->size() * kScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(kScale);
    image.fill(w->palette().window().color());
    w->render(&image);
    if (!image.save(path, "png")) {
        std::fprintf(stderr, "kavero-helppictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A dialog's window as runModal opens it, without its loop: placed before
// it is shown, then growing with the pages built later.
void open(DialogWindow& window, platform::Dialog& dlg) {
    window.fitAndCentre();
    window.show();
    dlg.initDialog();
    window.fitAndCentre();
    window.setPlaced();
    settle();
}

// The time the report names: the build's own when it sets one, so that the
// same sources give the same document.
std::time_t reportTime() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"))
        return static_cast<std::time_t>(std::strtoll(epoch, nullptr, 10));
    return std::time(nullptr);
}

// The report of the pages as "Bericht…" makes it, for the default project
// where an installed program keeps it (not the build's folder).
bool saveReport(CKavero& kavero, const QString& path) {
    platform::qt::setReportModulePath(QStringLiteral(KAVERO_REPORT_MODULE_FILE));
    QString error;
    platform::qt::ReportRendererApi* renderer = platform::qt::reportRenderer(&error);
    if (!renderer) {
        std::fprintf(stderr, "kavero-helppictures: no report module: %s\n", qPrintable(error));
        return false;
    }
    report::Bericht bericht = RaumBericht(kavero, "Kavero.INI", reportTime());
#ifdef _WIN32
    bericht.kopf.projektOrdner = "C:\\Program Files\\Kavero";
#else
    bericht.kopf.projektOrdner = "/usr/lib/kavero";
#endif
    if (const std::string grund = platform::qt::writeReportPdf(bericht, path.toStdString(), ""); !grund.empty()) {
        std::fprintf(stderr, "kavero-helppictures: cannot write %s: %s\n", qPrintable(path), grund.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A screen big enough for the main window at its natural size.
    const QString screen = QDir::temp().filePath(
        QStringLiteral("kavero-helppictures-%1.json").arg(QCoreApplication::applicationPid()));
    {
        QFile f(screen);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(R"({"screens":[{"name":"s1","x":0,"y":0,"width":1600,"height":1200,"logicalDpi":96}]})");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.toLocal8Bit());
    QApplication app(argc, argv);
    QFile::remove(screen);
    if (argc != 3) {
        std::fputs("usage: kavero-helppictures PROJECT.INI OUTDIR\n", stderr);
        return 2;
    }
    const QString project = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!QFileInfo(project).isFile()) {
        std::fprintf(stderr, "kavero-helppictures: no project file %s\n", argv[1]);
        return 1;
    }
    QDir().mkpath(out.path());

    // The program looks for its project beside itself under its own name.
    const QFileInfo pf(project);
    PicturePlatform platform((pf.absolutePath() + QLatin1Char('/') + pf.completeBaseName()).toStdString());

    CKaveroDlg dlg;
    DialogWindow window(dlg);
    open(window, dlg);
    auto* tabs = qobject_cast<QTabWidget*>(window.view()->widgetFor(IDC_TAB));
    if (!tabs) return 1;

    bool ok = true;
    for (int i = 0; i < tabs->count() && i < static_cast<int>(std::size(kSeiten)); ++i) {
        tabs->setCurrentIndex(i);
        const std::string_view ordner = kSeiten[i].ordner;
        ok = save(&window, out.filePath(QString::fromUtf8(ordner.data(), static_cast<qsizetype>(ordner.size())) +
                                        QStringLiteral(".png"))) &&
             ok;
    }

    DlgWDPNEList liste(feuausl::kBeispieleErsteId, feuausl::kBeispieleAnzahl);
    DialogWindow listWindow(liste, &window);
    open(listWindow, liste);
    ok = save(&listWindow, out.filePath(QStringLiteral("Beispiele.png"))) && ok;

    // The chart window as "Ver&lauf" opens it.
    platform.chartWindows().setModulePath(QStringLiteral(KAVERO_CHART_MODULE_FILE));
    dlg.Tabs.Tab<CTabSimu>().userClick(simu::IDC_VERLAUF);
    platform::qt::ChartWindowApi* chart = platform.chartWindows().window("Simu");
    ok = chart && save(chart->widget(), out.filePath(QStringLiteral("Verlauf.png"))) && ok;
    dlg.Tabs.Tab<CTabDrehKipp>().userClick(drehkipp::IDC_LUEFTUNGSPLAN);
    platform::qt::ChartWindowApi* plan = platform.chartWindows().window(drehkipp::kPlanTitel);
    ok = plan && save(plan->widget(), out.filePath(QStringLiteral("Lueftungsplan.png"))) && ok;

    // Last: the report calculates every page.
    ok = saveReport(dlg.Tabs, out.filePath(QStringLiteral("Bericht.pdf"))) && ok;

    if (platform.boxes > 0) return 1;
    return ok ? 0 : 1;
}

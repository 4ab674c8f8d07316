// The h,x diagram drawn: in the chart window in place of Qt Charts, saved as
// PNG, SVG and PDF, with its states' labels apart at the window's and at
// the report's size.

#include <QChartView>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "charts/Chart.h"
#include "charts/HxDiagramm.h"
#include "physics/FeuchteLuft.h"
#include "platform/qt/charts/HxZeichnung.h"
#include "qt/QtTestSupport.h"

using kavero::test::ScriptedQtPlatform;

namespace {

// The usual moisture-protection case, and a winter day with heat recovery.
charts::Chart hxChart(double tAussen) {
    const double p = 100000;
    charts::HxZustaende z;
    z.druck = p;
    const double xa = FeuchteGehalt(SaettFormel::Magnus, tAussen, 80, p);
    const double tZu = tAussen + (20 - tAussen) * 0.6, tO = tAussen + (20 - tAussen) * 0.7;
    const double xk = FeuchteGehalt(SaettFormel::Magnus, tO, 80, p);
    z.zustaende = {charts::hxZustand("Außenluft", tAussen, xa, p), charts::hxZustand("Zuluft", tZu, xa, p),
                   charts::hxZustand("Raumluft", 20, xk, p), charts::hxZustand("Oberfläche kritisch", tO, xk, p),
                   charts::hxZustand("Oberfläche gesättigt", tO, SaettFeuchte(SaettFormel::Magnus, tO, p), p)};
    z.zustaende[3].kriterium = true;
    z.schritte = {{0, 1}, {1, 2}, {2, 3}, {3, 4, true}};
    charts::Chart c;
    c.title = "h,x-Diagramm FeuAusl – Raum 01-12 Sekreteriat";
    c.text = "Luftdruck 1000 hPa";
    c.x = {"Feuchtegehalt x", "g/kg"};
    c.y = {"Temperatur t", "°C"};
    c.hx = std::make_shared<const charts::HxDiagramm>(charts::HxDiagrammErstellen(z));
    return c;
}

bool frei(const std::vector<QRectF>& boxen, const QRectF& b, std::size_t ohne) {
    for (std::size_t i = 0; i < boxen.size(); ++i)
        if (i != ohne && boxen[i].intersects(b)) return false;
    return true;
}

TEST(HxQt, LabelsStayApartInTheWindowAndOnThePage) {
    for (double tAussen : {13.0, -10.0}) {
        const charts::Chart c = hxChart(tAussen);
        struct Groesse {
            const char* was;
            QSize pixel;
            double dpi;
        };
        for (const Groesse& g : {Groesse{"window", {840, 520}, 96}, Groesse{"report page", {2067, 1695}, 300}}) {
            QImage bild(g.pixel, QImage::Format_ARGB32_Premultiplied);
            bild.setDotsPerMeterX(static_cast<int>(g.dpi / 0.0254));
            bild.setDotsPerMeterY(static_cast<int>(g.dpi / 0.0254));
            QPainter p(&bild);
            const platform::qt::HxTexte t =
                platform::qt::HxZeichnen(p, QRectF(QPointF(0, 0), QSizeF(g.pixel)), c, bild.logicalDpiX() / 25.4);
            ASSERT_EQ(t.zustaende.size(), c.hx->zustaende.size()) << g.was;
            EXPECT_GT(t.linien.size(), 10u) << g.was;
            for (std::size_t i = 0; i < t.zustaende.size(); ++i) {
                EXPECT_TRUE(frei(t.zustaende, t.zustaende[i], i)) << g.was << " " << tAussen << ": state " << i;
                EXPECT_TRUE(frei(t.linien, t.zustaende[i], t.linien.size())) << g.was << ": state " << i;
            }
            for (std::size_t i = 0; i < t.linien.size(); ++i)
                EXPECT_TRUE(frei(t.linien, t.linien[i], i)) << g.was << ": line text " << i;
        }
    }
}

TEST(HxQt, TheWindowDrawsItInPlaceOfTheChartViewAndSavesIt) {
    ScriptedQtPlatform platform;
    QTemporaryDir dir;
    platform.showChart("FeuAusl h,x", hxChart(13));
    platform::qt::ChartWindowApi* w = platform.chartWindows().window("FeuAusl h,x");
    ASSERT_NE(w, nullptr);
    QWidget* hx = w->widget()->findChild<QWidget*>("hxDiagramm");
    ASSERT_NE(hx, nullptr);
    EXPECT_TRUE(hx->isVisible());
    EXPECT_FALSE(w->widget()->findChild<QChartView*>()->isVisible());
    EXPECT_EQ(w->widget()->windowTitle(), QStringLiteral("h,x-Diagramm FeuAusl – Raum 01-12 Sekreteriat"));

    for (const char* name : {"hx.png", "hx.svg", "hx.pdf"}) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(w->save(path)) << name;
        EXPECT_GT(QFile(path).size(), 5000) << name;
    }
    QFile svg(dir.filePath("hx.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    for (const char* s : {"Nebelgebiet", "Oberfläche kritisch", "Feuchtegehalt x [g/kg]", "φ = 80 %"})
        EXPECT_TRUE(text.contains(s)) << s;
    EXPECT_EQ(QImage(dir.filePath("hx.png")).size(), hx->size() * w->widget()->devicePixelRatioF());

    // A course chart after it: Qt Charts again.
    charts::Chart verlauf;
    verlauf.title = "CO2-Verlauf";
    verlauf.series = {{"CO2", {{0, 400}, {10, 500}}}};
    platform.showChart("FeuAusl h,x", verlauf);
    EXPECT_FALSE(hx->isVisible());
    EXPECT_TRUE(w->widget()->findChild<QChartView*>()->isVisible());
}

}  // namespace

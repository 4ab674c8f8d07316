#include "platform/qt/charts/HxZeichnung.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <string>

#include "charts/Beschriftung.h"
#include "charts/Chart.h"
#include "charts/HxDiagramm.h"
#include "platform/qt/Zeichenschrift.h"

namespace platform::qt {

namespace {

using charts::HxLinie;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Colours as in the usual printed diagrams: isotherms red, humidity blue,
// enthalpy grey, the fog region pale.
const QColor kText(0x20, 0x20, 0x20);
const QColor kGrau(0x70, 0x70, 0x70);
const QColor kGitter(0xe2, 0xe5, 0xea);
const QColor kRahmen(0x50, 0x50, 0x50);
const QColor kNebel(0xe9, 0xee, 0xf4);
const QColor kEnthalpie(0xb4, 0xba, 0xc2);
const QColor kEnthalpieText(0x80, 0x88, 0x92);
const QColor kIsotherme(0xc8, 0x5a, 0x50);
const QColor kFeuchte(0x3a, 0x74, 0xb8);
const QColor kSaettigung(0x1b, 0x3f, 0x73);
const QColor kProzess(0x20, 0x20, 0x20);
const QColor kVerlauf(0x2a, 0x9d, 0x5c);
const QColor kKriterium(0xc0, 0x20, 0x20);

void pfeilspitze(QPainter& p, QPointF von, QPointF nach, double laenge, const QColor& farbe) {
    const QPointF d = nach - von;
    const double l = std::hypot(d.x(), d.y());
    if (l < 1e-6) return;
    const QPointF e = d / l, n(-e.y(), e.x());
    const QPointF basis = nach - e * laenge;
    QPolygonF spitze;
    spitze << nach << basis + n * laenge * 0.38 << basis - n * laenge * 0.38;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(spitze);
    p.restore();
}

}  // namespace

HxTexte HxZeichnen(QPainter& p, const QRectF& feld, const charts::Chart& c, double mm) {
    HxTexte texte;
    if (!c.hx) return texte;
    const charts::HxDiagramm& d = *c.hx;
    QPaintDevice* dev = p.device();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(feld, Qt::white);

    const QFont titelSchrift = Zeichenschrift(10, true);
    const QFont satzSchrift = Zeichenschrift(8);
    const QFont tickSchrift = Zeichenschrift(7.5);
    const QFont achsenSchrift = Zeichenschrift(8);
    const QFont linienSchrift = Zeichenschrift(6.5);
    const QFont nameSchrift = Zeichenschrift(7.5, true);
    const QFont werteSchrift = Zeichenschrift(7);
    const QFontMetricsF titelMass(titelSchrift, dev), satzMass(satzSchrift, dev), tickMass(tickSchrift, dev),
        achsenMass(achsenSchrift, dev), linienMass(linienSchrift, dev), nameMass(nameSchrift, dev),
        werteMass(werteSchrift, dev);

    // Title and pressure above, the temperature scale on the left, the
    // moisture content below.
    const double pad = 2.5 * mm;
    double oben = feld.top() + pad;
    p.setPen(kText);
    p.setFont(titelSchrift);
    const QRectF titel(feld.left() + pad, oben, feld.width() - 2 * pad, titelMass.height());
    p.drawText(titel, Qt::AlignHCenter | Qt::AlignVCenter, q(c.title));
    oben += titelMass.height();
    if (!c.text.empty()) {
        p.setFont(satzSchrift);
        p.setPen(kGrau);
        p.drawText(QRectF(feld.left() + pad, oben, feld.width() - 2 * pad, satzMass.height()),
                   Qt::AlignHCenter | Qt::AlignVCenter, q(c.text));
        oben += satzMass.height();
    }
    oben += 2 * mm;
    const double tickBreite = tickMass.horizontalAdvance(QStringLiteral("−00"));
    const QRectF plot(QPointF(feld.left() + pad + achsenMass.height() + 1.5 * mm + tickBreite + 1.5 * mm, oben),
                      QPointF(feld.right() - pad - 2 * mm,
                              feld.bottom() - pad - achsenMass.height() - 1 * mm - tickMass.height() - 1.5 * mm));
    if (plot.width() < 10 * mm || plot.height() < 10 * mm) {
        p.restore();
        return texte;
    }

    const auto px = [&](double x) { return plot.left() + (x - d.x.min) / (d.x.max - d.x.min) * plot.width(); };
    const auto py = [&](double y) { return plot.bottom() - (y - d.y.min) / (d.y.max - d.y.min) * plot.height(); };
    const auto punkt = [&](charts::Point a) { return QPointF(px(a.x), py(a.y)); };
    const auto polygon = [&](const std::vector<charts::Point>& v) {
        QPolygonF out;
        out.reserve(static_cast<qsizetype>(v.size()));
        for (const charts::Point& a : v) out << punkt(a);
        return out;
    };
    const auto pixelLinie = [&](const std::vector<charts::Point>& v) {
        std::vector<charts::Point> out;
        out.reserve(v.size());
        for (const charts::Point& a : v) out.push_back({px(a.x), py(a.y)});
        return out;
    };

    // ---- the plot: fog region, grid, lines ----
    p.save();
    p.setClipRect(plot);
    if (!d.nebel.empty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(kNebel);
        p.drawPolygon(polygon(d.nebel));
        p.setBrush(Qt::NoBrush);
    }
    const double xTick = d.xSchritt * ((d.x.max - d.x.min) / d.xSchritt > 15 ? 2 : 1);
    p.setPen(QPen(kGitter, 0.2 * mm));
    for (double x = std::ceil(d.x.min / d.xSchritt) * d.xSchritt; x <= d.x.max + 1e-9; x += d.xSchritt)
        p.drawLine(QPointF(px(x), plot.top()), QPointF(px(x), plot.bottom()));
    for (const HxLinie& l : d.linien) {
        QPen stift;
        switch (l.art) {
            case HxLinie::Art::Enthalpie: stift = QPen(kEnthalpie, (l.text.empty() ? 0.15 : 0.25) * mm); break;
            case HxLinie::Art::Temperatur: stift = QPen(kIsotherme, 0.25 * mm); break;
            case HxLinie::Art::Feuchte: stift = QPen(kFeuchte, 0.25 * mm); break;
            case HxLinie::Art::Saettigung: stift = QPen(kSaettigung, 0.6 * mm); break;
        }
        stift.setCapStyle(Qt::FlatCap);
        p.setPen(stift);
        p.drawPolyline(polygon(l.punkte));
    }
    p.restore();

    // ---- axes ----
    p.setPen(QPen(kRahmen, 0.25 * mm));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.setFont(tickSchrift);
    p.setPen(kText);
    const double tl = 1 * mm;
    for (double x = std::ceil(d.x.min / xTick - 1e-9) * xTick; x <= d.x.max + 1e-9; x += xTick) {
        p.drawLine(QPointF(px(x), plot.bottom()), QPointF(px(x), plot.bottom() + tl * 0.8));
        p.drawText(QRectF(px(x) - 10 * mm, plot.bottom() + tl, 20 * mm, tickMass.height()),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(x, 'f', 0));
    }
    // At x = 0 the vertical coordinate is the temperature: the isotherms start at their ticks.
    for (double t = std::ceil(d.y.min / d.tSchritt - 1e-9) * d.tSchritt; t <= d.y.max + 1e-9; t += d.tSchritt) {
        const double y = py(t);
        p.drawLine(QPointF(plot.left() - tl * 0.8, y), QPointF(plot.left(), y));
        QString s = QString::number(t, 'f', 0);
        s.replace(QLatin1Char('-'), QChar(0x2212));
        p.drawText(QRectF(plot.left() - tl - 20 * mm, y - tickMass.height() / 2, 20 * mm, tickMass.height()),
                   Qt::AlignRight | Qt::AlignVCenter, s);
    }
    p.setFont(achsenSchrift);
    p.drawText(
        QRectF(plot.left(), plot.bottom() + tl + tickMass.height() + 0.5 * mm, plot.width(), achsenMass.height()),
        Qt::AlignHCenter | Qt::AlignTop, q(charts::axisTitle(c.x)));
    p.save();
    p.translate(feld.left() + pad, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, 0, plot.height(), achsenMass.height()), Qt::AlignHCenter | Qt::AlignTop,
               q(charts::axisTitle(c.y)));
    p.restore();

    // ---- the states: labels placed first, the lines' texts around them ----
    const charts::Kasten bereich{plot.left() + 0.5 * mm, plot.top() + 0.5 * mm, plot.width() - mm,
                                 plot.height() - mm};
    std::vector<charts::Marke> marken;
    for (const charts::HxZustand& z : d.zustaende) {
        const double w = std::max(nameMass.horizontalAdvance(q(z.name)), werteMass.horizontalAdvance(q(z.werte)));
        marken.push_back({{px(z.x), py(z.at().y)}, w + 2 * mm, nameMass.height() + werteMass.height() + 1 * mm});
    }
    std::vector<std::pair<charts::Point, charts::Point>> strecken;
    for (const charts::HxSchritt& s : d.schritte)
        if (s.von < marken.size() && s.nach < marken.size())
            strecken.push_back({marken[s.von].an, marken[s.nach].an});
    const std::vector<charts::Point> verlauf = pixelLinie(d.verlauf);
    for (std::size_t i = 1; i < verlauf.size(); i += std::max<std::size_t>(1, verlauf.size() / 40))
        strecken.push_back({verlauf[i - 1], verlauf[i]});
    const double punktRadius = 1.3 * mm;
    const std::vector<charts::Platz> plaetze =
        charts::LabelsPlatzieren(bereich, marken, 1.8 * mm, punktRadius, strecken);

    std::vector<charts::Kasten> belegt;
    belegt.reserve(plaetze.size() + marken.size());
    for (const charts::Platz& pl : plaetze) belegt.push_back(pl.kasten);
    for (const charts::Marke& m : marken)
        belegt.push_back({m.an.x - punktRadius, m.an.y - punktRadius, 2 * punktRadius, 2 * punktRadius});

    // Texts along the lines: humidity near its upper end, enthalpy near its
    // upper left; where a state's label stands, the text moves on or goes.
    p.save();
    p.setClipRect(plot);
    p.setFont(linienSchrift);
    for (const HxLinie& l : d.linien) {
        if (l.text.empty()) continue;
        const bool enthalpie = l.art == HxLinie::Art::Enthalpie;
        const QString t = q(l.text);
        const double w = linienMass.horizontalAdvance(t) + 1 * mm, h = linienMass.height();
        const auto platz =
            charts::LinienLabel(pixelLinie(l.punkte), w, h, bereich, belegt, enthalpie ? 0.12 : 0.88);
        if (!platz) continue;
        belegt.push_back(platz->kasten);
        texte.linien.push_back(QRectF(platz->kasten.x, platz->kasten.y, platz->kasten.w, platz->kasten.h));
        p.save();
        p.translate(platz->mitte.x, platz->mitte.y);
        p.rotate(platz->winkel);
        const QRectF r(-w / 2, -h / 2, w, h);
        p.fillRect(r, QColor(255, 255, 255, 230));
        p.setPen(enthalpie ? kEnthalpieText : l.art == HxLinie::Art::Saettigung ? kSaettigung : kFeuchte);
        p.drawText(r, Qt::AlignCenter, t);
        p.restore();
    }
    if (!d.nebel.empty()) {
        // The fog region's name in its lower right corner.
        p.setFont(Zeichenschrift(8, false, true));
        const QString nebel = QStringLiteral("Nebelgebiet");
        const QFontMetricsF m(p.font(), dev);
        const QRectF r(plot.right() - m.horizontalAdvance(nebel) - 2 * mm, plot.bottom() - m.height() - 1.5 * mm,
                       m.horizontalAdvance(nebel), m.height());
        const charts::Kasten k{r.x(), r.y(), r.width(), r.height()};
        if (std::none_of(belegt.begin(), belegt.end(), [&](const charts::Kasten& b) { return k.schneidet(b); })) {
            p.setPen(kGrau);
            p.drawText(r, Qt::AlignCenter, nebel);
        }
    }

    // Processes and the course over the lines.
    for (const charts::HxSchritt& s : d.schritte) {
        if (s.von >= marken.size() || s.nach >= marken.size()) continue;
        const QPointF a(marken[s.von].an.x, marken[s.von].an.y), b(marken[s.nach].an.x, marken[s.nach].an.y);
        const QPointF e = (b - a) / std::max(1e-6, std::hypot(b.x() - a.x(), b.y() - a.y()));
        if (s.hilfslinie) {
            p.setPen(QPen(kGrau, 0.3 * mm, Qt::DashLine));
            p.drawLine(a, b);
            continue;
        }
        const QPointF ende = b - e * punktRadius * 1.4;
        p.setPen(QPen(kProzess, 0.45 * mm, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a + e * punktRadius, ende - e * 1.5 * mm);
        pfeilspitze(p, a, ende, 2.6 * mm, kProzess);
    }
    if (verlauf.size() >= 2) {
        QPolygonF linie;
        for (const charts::Point& v : verlauf) linie << QPointF(v.x, v.y);
        p.setPen(QPen(kVerlauf, 0.8 * mm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(linie);
        // The head where the course ends, if it has moved at all.
        const QPointF ende = linie.back();
        for (qsizetype i = linie.size() - 2; i >= 0; --i) {
            const QPointF v = linie[i];
            if (std::hypot(v.x() - ende.x(), v.y() - ende.y()) > 2.5 * mm) {
                pfeilspitze(p, v, ende, 2.6 * mm, kVerlauf);
                break;
            }
        }
    }
    p.restore();

    // The states, their labels and the thin lines to the labels set apart.
    for (std::size_t i = 0; i < d.zustaende.size(); ++i) {
        const charts::HxZustand& z = d.zustaende[i];
        const QPointF an(marken[i].an.x, marken[i].an.y);
        const charts::Kasten& k = plaetze[i].kasten;
        const QRectF box(k.x, k.y, k.w, k.h);
        texte.zustaende.push_back(box);
        if (plaetze[i].abgesetzt) {
            const QPointF ziel(std::clamp(an.x(), box.left(), box.right()),
                               std::clamp(an.y(), box.top(), box.bottom()));
            p.setPen(QPen(kGrau, 0.2 * mm));
            p.drawLine(an, ziel);
        }
        p.setPen(QPen(QColor(0xb0, 0xb8, 0xc4), 0.2 * mm));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRect(box);
        p.setBrush(Qt::NoBrush);
        p.setFont(nameSchrift);
        p.setPen(z.kriterium ? kKriterium : kText);
        p.drawText(QRectF(box.left() + mm, box.top() + 0.5 * mm, box.width() - 2 * mm, nameMass.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, q(z.name));
        p.setFont(werteSchrift);
        p.setPen(kText);
        p.drawText(QRectF(box.left() + mm, box.top() + 0.5 * mm + nameMass.height(), box.width() - 2 * mm,
                          werteMass.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, q(z.werte));
    }
    for (std::size_t i = 0; i < d.zustaende.size(); ++i) {
        const QPointF an(marken[i].an.x, marken[i].an.y);
        p.setPen(QPen(Qt::white, 0.3 * mm));
        p.setBrush(d.zustaende[i].kriterium ? kKriterium : kText);
        p.drawEllipse(an, punktRadius, punktRadius);
        if (d.zustaende[i].kriterium) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kKriterium, 0.3 * mm));
            p.drawEllipse(an, punktRadius * 2, punktRadius * 2);
        }
    }
    p.setBrush(Qt::NoBrush);

    if (!c.note.empty()) {
        p.setFont(Zeichenschrift(12));
        p.setPen(kGrau);
        const QFontMetricsF m(p.font(), dev);
        const QRectF r(plot.center().x() - m.horizontalAdvance(q(c.note)) / 2 - 2 * mm,
                       plot.center().y() - m.height() / 2 - mm, m.horizontalAdvance(q(c.note)) + 4 * mm,
                       m.height() + 2 * mm);
        p.fillRect(r, QColor(255, 255, 255, 220));
        p.drawText(r, Qt::AlignCenter, q(c.note));
    }
    p.restore();
    return texte;
}

}  // namespace platform::qt

// The report module: lays the room report out on A4 pages, for a PDF, a
// printer or the print preview. Loaded by the program on the first report.

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Bericht.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/Zeichenschrift.h"
#include "platform/qt/charts/HxZeichnung.h"
#include "platform/qt/report/ReportModule.h"

namespace {

using namespace report;
using platform::qt::Zeichenschrift;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Colours of the printed page.
const QColor kText(0x20, 0x20, 0x20);
const QColor kGrau(0x80, 0x80, 0x80);
const QColor kBlau(0x10, 0x3a, 0x8c);  // results, as on screen, but darker for paper
const QColor kRot(0xc0, 0x10, 0x10);   // below the minimum
const QColor kKopf(0xe4, 0xea, 0xf2);  // table headings
const QColor kStreifen(0xf5, 0xf6, 0xf8);
const QColor kHaupt(0xfd, 0xf3, 0xd0);  // the main result's row
const QColor kLinie(0xb0, 0xb8, 0xc4);
const QColor kWarnung(0xfb, 0xe9, 0xe0);
// The charts, in the colours of the chart window.
const QColor kGitter(0xdc, 0xe0, 0xe6);
const QColor kGrenze(0xc0, 0x20, 0x20);  // a limit line
const QColor kNiveau(0x50, 0x50, 0x50);  // a level line
const QColor kBand(0xf0, 0xb0, 0x30, 0x50);
const QColor kReihen[] = {QColor(0x1f, 0x5f, 0xa8), QColor(0x2a, 0x9d, 0x5c), QColor(0xd9, 0x82, 0x2b),
                          QColor(0x7b, 0x4f, 0xa3)};

QString raumText(const Kopf& k) {
    QString s = q(k.raumNr);
    if (!k.raumBez.empty()) s += (s.isEmpty() ? "" : "  ") + q(k.raumBez);
    return s;
}

// A number (or numbers, "1549/1537", "4 / 15.3") is set flush right, any
// other text flush left; "01-12" is a name, not a number.
bool istZahl(const std::string& s) {
    if (s.empty()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool ziffer = c >= '0' && c <= '9';
        const bool vorzeichen = (c == '-' || c == '+') && (i == 0 || s[i - 1] == ' ');
        if (!(ziffer || vorzeichen || c == '.' || c == '/' || c == ' ')) return false;
    }
    return true;
}

// The scale of a chart axis: its range with round ends, and the ticks.
struct Skala {
    double min = 0, max = 1, schritt = 0.1;
    int stellen = 0;  // decimals of the tick labels

    // As the chart window does: room above the highest value unless the top
    // is given, round ends and steps by the window's rule; both ends given
    // are kept as they are, in ten steps.
    Skala(const charts::Axis& achse, charts::Range r, bool luftOben) {
        if (luftOben && !achse.max) r.max += (r.max - r.min) * 0.03;
        min = r.min;
        max = r.max;
        if (achse.min && achse.max) {
            schritt = (max - min) / 10;
        } else {
            const charts::Scale s = charts::niceScale({min, max});
            min = s.min;
            max = s.max;
            schritt = s.step;
        }
        // Enough decimals that the steps can be told apart.
        stellen = std::max(achse.decimals, static_cast<int>(std::ceil(-std::log10(schritt) - 1e-9)));
        stellen = std::clamp(stellen, 0, 3);
    }
    std::vector<double> ticks() const {
        std::vector<double> out;
        for (double v = min; v <= max + schritt * 1e-6; v += schritt)
            out.push_back(std::abs(v) < schritt * 1e-9 ? 0 : v);
        return out;
    }
    QString beschriftung(double v) const { return QString::number(v, 'f', stellen); }
    // From the value to a position between `a` (min) and `b` (max).
    double abbilden(double v, double a, double b) const { return a + (v - min) / (max - min) * (b - a); }
};

// One pass over the report: measures it (painter null) or draws it.
class Satz {
public:
    // `anfaenge`: the first page of each section, from the pass that measured.
    Satz(QPagedPaintDevice& device, QPainter* painter, const Bericht& bericht, int seitenGesamt,
         std::vector<int> anfaenge = {})
        : dev_(device), p_(painter), b_(bericht), gesamt_(seitenGesamt), gemessen_(std::move(anfaenge)) {
        const QRectF seite = QRectF(0, 0, dev_.width(), dev_.height());
        links_ = seite.left() + mm(20);
        rechts_ = seite.right() - mm(15);
        oben_ = seite.top() + mm(15);
        unten_ = seite.bottom() - mm(22);
        fussY_ = seite.bottom() - mm(16);
        y_ = oben_;
    }

    // Lays the whole report out; returns the number of pages.
    int setzen() {
        titelseite();
        for (const Abschnitt& a : b_.abschnitte) abschnitt(a);
        fuss();
        return seite_;
    }
    const std::vector<int>& anfaenge() const { return anfaenge_; }

private:
    double mm(double v) const { return v * dev_.logicalDpiX() / 25.4; }
    double breite() const { return rechts_ - links_; }

    double hoehe(const QFont& f, double w, const QString& text, int flags = Qt::TextWordWrap) const {
        QFontMetricsF fm(f, &dev_);
        if (text.isEmpty()) return fm.height();
        return fm.boundingRect(QRectF(0, 0, w, 1e7), flags, text).height();
    }
    void text(const QRectF& r, const QFont& f, const QColor& c, const QString& t,
              int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap) {
        if (!p_) return;
        p_->setFont(f);
        p_->setPen(c);
        p_->drawText(r, flags, t);
    }
    void flaeche(const QRectF& r, const QColor& c) {
        if (p_) p_->fillRect(r, c);
    }
    void linie(double x1, double y, double x2, const QColor& c, double staerke = 0.2) {
        if (!p_) return;
        p_->setPen(QPen(c, mm(staerke)));
        p_->drawLine(QPointF(x1, y), QPointF(x2, y));
    }

    void fuss() {
        linie(links_, fussY_, rechts_, kLinie);
        const QFont f = Zeichenschrift(7.5);
        const QRectF r(links_, fussY_ + mm(1.5), breite(), mm(6));
        QString links = q(b_.titel) + QStringLiteral("  ·  ") + untertitel();
        if (!b_.kopf.projektName.empty()) links += QStringLiteral("  ·  ") + q(b_.kopf.projektName);
        text(r, f, kGrau, links, Qt::AlignLeft | Qt::AlignTop);
        text(r, f, kGrau, QStringLiteral("Seite %1 von %2").arg(seite_).arg(std::max(gesamt_, seite_)),
             Qt::AlignRight | Qt::AlignTop);
    }
    void neueSeite() {
        fuss();
        if (p_) dev_.newPage();
        ++seite_;
        y_ = oben_;
    }
    // Room for `h` on this page, else a new one.
    void platz(double h) {
        if (y_ + h > unten_ && y_ > oben_) neueSeite();
    }

    QString untertitel() const {
        return b_.untertitel.empty() ? QStringLiteral("Raum ") + raumText(b_.kopf) : q(b_.untertitel);
    }

    void titelseite() {
        const QFont titel = Zeichenschrift(20, true);
        const double ht = hoehe(titel, breite(), q(b_.titel));
        text(QRectF(links_, y_, breite(), ht), titel, kText, q(b_.titel));
        y_ += ht + mm(1);
        const QFont raum = Zeichenschrift(14);
        const QString rt = untertitel();
        const double hr = hoehe(raum, breite(), rt);
        text(QRectF(links_, y_, breite(), hr), raum, kText, rt);
        y_ += hr + mm(3);
        linie(links_, y_, rechts_, kBlau, 0.6);
        y_ += mm(5);

        Tabelle kopf;
        const auto zeile = [&](const char* l, const std::string& w) {
            Zeile z;
            z.beschriftung = l;
            z.wert = w.empty() ? "–" : w;
            kopf.zeilen.push_back(z);
        };
        zeile("Raumnummer:", b_.kopf.raumNr);
        zeile("Raumbezeichnung:", b_.kopf.raumBez);
        zeile("Projektdatei:",
              b_.kopf.projektName.empty() ? "keine (Vorgaben des Programms)" : b_.kopf.projektName);
        zeile("Ordner:", b_.kopf.projektOrdner);
        zeile("Erstellt am:", b_.kopf.datumZeit);
        zeile("Programm:", b_.kopf.programm + " " + b_.kopf.version);
        if (!b_.kopfzeilen.empty()) kopf.zeilen = b_.kopfzeilen;
        tabelle(kopf, false);

        if (!b_.hauptergebnisse.empty()) {
            Tabelle haupt;
            haupt.titel = "Ergebnisse auf einen Blick";
            haupt.zeilen = b_.hauptergebnisse;
            tabelle(haupt, true);
        }

        Tabelle inhalt;
        inhalt.titel = "Inhalt";
        for (std::size_t i = 0; i < b_.abschnitte.size(); ++i) {
            const Abschnitt& a = b_.abschnitte[i];
            if (!a.imInhalt) continue;
            Zeile z;
            z.beschriftung = a.titel;
            z.wert = a.stand == Stand::Berechnet ? "berechnet" : "Berechnung abgebrochen, ohne Ergebnisse";
            // Both passes give the row the same height: the page as "Seite n".
            z.einheit = "Seite " + std::to_string(i < gemessen_.size() ? gemessen_[i] : 0);
            inhalt.zeilen.push_back(z);
        }
        tabelle(inhalt, false);
    }

    // A table that fits in this part of a page is kept whole.
    double tabellenHoehe(const Tabelle& t) const {
        const Markierungen m(*this, t);
        double h = t.titel.empty() ? 0 : titelHoehe(t);
        for (const Zeile& z : t.zeilen) h += zeilenHoehe(z);
        return h;
    }
    // While it lives, the columns are those of table `t`: without a column
    // for marks when none of its rows has one.
    struct Markierungen {
        Markierungen(const Satz& s, const Tabelle& t) : s_(s), vorher_(s.ohneMarkierung_) {
            s_.ohneMarkierung_ = std::none_of(t.zeilen.begin(), t.zeilen.end(),
                                              [](const Zeile& z) { return !z.markierung.empty(); });
        }
        ~Markierungen() { s_.ohneMarkierung_ = vorher_; }
        const Satz& s_;
        bool vorher_;
    };
    double zusammenhalten() const { return (unten_ - oben_) * 0.3; }

    void abschnitt(const Abschnitt& a) {
        // A section starts on a new page unless its heading and first table
        // fit well on this one.
        double anfang = mm(20);
        std::vector<const Tabelle*> erste;
        for (const Block& b : a.bloecke) {
            if (const auto* t = std::get_if<Tabelle>(&b)) erste.push_back(t);
            else if (!erste.empty()) break;
        }
        if (!erste.empty()) {
            const double spalten = zweiSpalten(erste).hoehe;
            anfang += spalten <= unten_ - oben_ - mm(20) ? spalten
                                                         : std::min(tabellenHoehe(*erste[0]), zusammenhalten());
        }
        if (y_ + anfang > unten_) neueSeite();
        else if (y_ > oben_) y_ += mm(3);
        anfaenge_.push_back(seite_);
        const QFont h = Zeichenschrift(15, true);
        const double hh = hoehe(h, breite(), q(a.titel));
        text(QRectF(links_, y_, breite(), hh), h, kText, q(a.titel));
        if (a.stand != Stand::Berechnet)
            text(QRectF(links_, y_, breite(), hh), Zeichenschrift(10, true), kRot,
                 QStringLiteral("Berechnung abgebrochen"), Qt::AlignRight | Qt::AlignVCenter);
        y_ += hh + mm(1);
        linie(links_, y_, rechts_, kBlau, 0.6);
        y_ += mm(2);
        if (!a.normen.empty()) {
            QString n = QStringLiteral("Normen und Richtlinien auf dieser Seite: ");
            for (std::size_t i = 0; i < a.normen.size(); ++i) n += (i ? ", " : "") + q(a.normen[i]);
            const QFont f = Zeichenschrift(8, false, true);
            const double hn = hoehe(f, breite(), n);
            text(QRectF(links_, y_, breite(), hn), f, kGrau, n);
            y_ += hn + mm(3);
        }
        for (std::size_t i = 0; i < a.bloecke.size();) {
            const Block& b = a.bloecke[i];
            if (std::holds_alternative<Tabelle>(b)) {
                // The tables standing together go into two columns, as the
                // groups of the form stand in columns.
                std::vector<const Tabelle*> folge;
                for (; i < a.bloecke.size() && std::holds_alternative<Tabelle>(a.bloecke[i]); ++i)
                    folge.push_back(&std::get<Tabelle>(a.bloecke[i]));
                tabellen(folge);
                continue;
            }
            if (const auto* n = std::get_if<Notiz>(&b)) notiz(*n);
            else if (const auto* c = std::get_if<charts::Chart>(&b)) diagramm(*c);
            ++i;
        }
    }

    // Tables in two columns, the first ones on the left, split where the
    // columns come out most alike; kept on one page when they fit on one,
    // otherwise one below the other across pages.
    struct Teilung {
        std::size_t rechts = 1;  // the first table of the right column
        double hoehe = 0;        // of the higher column; one table: its own height across the page
    };
    Teilung zweiSpalten(const std::vector<const Tabelle*>& folge) {
        if (folge.size() < 2) return {1, folge.empty() || folge[0]->zeilen.empty() ? 0 : tabellenHoehe(*folge[0])};
        const double rechts = rechts_;
        rechts_ = links_ + spaltenBreite();
        std::vector<double> h;
        h.reserve(folge.size());
        for (const Tabelle* t : folge) h.push_back(t->zeilen.empty() ? 0 : tabellenHoehe(*t) + mm(2.5));
        rechts_ = rechts;
        double gesamt = 0;
        for (double v : h) gesamt += v;
        Teilung beste{1, gesamt};
        double vorn = 0;
        for (std::size_t k = 1; k < folge.size(); ++k) {
            vorn += h[k - 1];
            if (const double m = std::max(vorn, gesamt - vorn); m < beste.hoehe) beste = {k, m};
        }
        return beste;
    }
    double spaltenBreite() const { return (breite() - mm(6)) / 2; }

    void tabellen(const std::vector<const Tabelle*>& folge) {
        if (folge.size() < 2) {
            for (const Tabelle* t : folge) tabelle(*t, true);
            return;
        }
        const double links = links_, rechts = rechts_;
        const double spalte = spaltenBreite();
        const Teilung t = zweiSpalten(folge);
        const std::size_t teilung = t.rechts;
        const double hoechste = t.hoehe;
        if (hoechste > unten_ - oben_) {
            for (const Tabelle* t : folge) tabelle(*t, true);
            return;
        }
        platz(hoechste);
        const double anfang = y_;
        double ende = anfang;
        for (std::size_t k = 0; k < folge.size(); ++k) {
            if (k == 0 || k == teilung) {
                y_ = anfang;
                links_ = k == 0 ? links : links + spalte + mm(6);
                rechts_ = links_ + spalte;
            }
            tabelle(*folge[k], true);
            ende = std::max(ende, y_);
        }
        links_ = links;
        rechts_ = rechts;
        y_ = ende;
    }

    // A page's course: the chart of its chart window, drawn with lines and
    // text so that it stays sharp at any size. Kept whole on one page.
    void diagramm(const charts::Chart& c) {
        if (c.hx) {
            // The h,x diagram higher than a course, so that its slanted lines
            // can be told apart; in the rest of the page when that is enough.
            const double voll = std::min(breite() * 0.62, (unten_ - oben_) * 0.9);
            const double rest = unten_ - y_;
            const double h = rest >= mm(90) ? std::min(voll, rest) : voll;
            platz(h);
            if (p_) {
                const QRectF f(links_, y_, breite(), h);
                platform::qt::HxZeichnen(*p_, f, c, mm(1));
                p_->save();
                p_->setPen(QPen(kLinie, mm(0.2)));
                p_->drawRect(f);
                p_->restore();
            }
            y_ += h + mm(4);
            return;
        }
        const double h = mm(66);
        platz(h);
        if (p_) diagrammZeichnen(c, QRectF(links_, y_, breite(), h));
        y_ += h + mm(4);
    }

    void diagrammZeichnen(const charts::Chart& c, const QRectF& feld) {
        QPainter& p = *p_;
        p.save();
        p.setPen(QPen(kLinie, mm(0.2)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(feld);

        const QFont titelSchrift = Zeichenschrift(9.5, true);
        const QFont tickSchrift = Zeichenschrift(7);
        const QFont achsenSchrift = Zeichenschrift(7.5);
        const QFont labelSchrift = Zeichenschrift(7);
        const QFontMetricsF tickMass(tickSchrift, &dev_);
        const QFontMetricsF achsenMass(achsenSchrift, &dev_);
        const QFontMetricsF labelMass(labelSchrift, &dev_);
        const bool daten = c.hasData();

        const Skala sx(c.x, charts::xRange(c), false);
        const Skala sy(c.y, charts::yRange(c, charts::Side::Left), true);
        std::optional<Skala> sy2;
        if (c.y2) sy2.emplace(*c.y2, charts::yRange(c, charts::Side::Right), true);
        const auto ySkala = [&](charts::Side s) -> const Skala& {
            return s == charts::Side::Right && sy2 ? *sy2 : sy;
        };

        // What the legend shows: the series and the bands, each label once.
        struct Eintrag {
            QString text;
            QColor farbe;
            bool flaeche;
        };
        std::vector<Eintrag> legende;
        std::size_t farbe = 0;
        for (const charts::Series& s : c.series)
            legende.push_back({q(s.name), kReihen[farbe++ % std::size(kReihen)], false});
        std::vector<std::string> bandNamen;
        for (const charts::Band& b : c.bands)
            if (!b.label.empty() && std::find(bandNamen.begin(), bandNamen.end(), b.label) == bandNamen.end()) {
                bandNamen.push_back(b.label);
                legende.push_back({q(b.label), kBand, true});
            }

        // The plot area: room for the title, the tick labels and axis titles, the legend.
        const double pad = mm(3);
        const auto tickBreite = [&](const Skala& s) {
            double w = 0;
            for (double v : s.ticks()) w = std::max(w, tickMass.horizontalAdvance(s.beschriftung(v)));
            return w;
        };
        const double titelH = hoehe(titelSchrift, feld.width() - 2 * pad, q(c.title));
        // A sentence that goes with the chart, under its title.
        const QFont satzSchrift = Zeichenschrift(8);
        const double satzH = c.text.empty() ? 0 : hoehe(satzSchrift, feld.width() - 2 * pad, q(c.text)) + mm(1.5);
        const double legendeH = legende.empty() ? 0 : achsenMass.height() + mm(2);
        QRectF plot = feld.adjusted(
            pad + achsenMass.height() + mm(1.5) + tickBreite(sy) + mm(1.5), pad + titelH + satzH + mm(3),
            -(pad + (sy2 ? achsenMass.height() + mm(1.5) + tickBreite(*sy2) + mm(1.5) : mm(2))),
            -(pad + legendeH + achsenMass.height() + tickMass.height() + mm(2.5)));

        text(QRectF(feld.left() + pad, feld.top() + pad, feld.width() - 2 * pad, titelH), titelSchrift, kText,
             q(c.title), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
        if (satzH > 0)
            text(QRectF(feld.left() + pad, feld.top() + pad + titelH + mm(1), feld.width() - 2 * pad, satzH),
                 satzSchrift, kText, q(c.text), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);

        const auto px = [&](double x) { return sx.abbilden(x, plot.left(), plot.right()); };
        const auto py = [&](const Skala& s, double y) { return s.abbilden(y, plot.bottom(), plot.top()); };

        // Bands under everything.
        for (const charts::Band& b : c.bands) {
            const double a = std::clamp(px(std::min(b.from, b.to)), plot.left(), plot.right());
            const double e = std::clamp(px(std::max(b.from, b.to)), plot.left(), plot.right());
            p.fillRect(QRectF(a, plot.top(), e - a, plot.height()), kBand);
        }

        // Grid and ticks: the grid is the left axis's and the time's.
        p.setFont(tickSchrift);
        const double tl = mm(1);
        for (double v : sy.ticks()) {
            const double y = py(sy, v);
            p.setPen(QPen(kGitter, mm(0.15)));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            if (!daten) continue;
            p.setPen(kText);
            p.drawText(QRectF(plot.left() - tl - mm(40), y - tickMass.height() / 2, mm(40), tickMass.height()),
                       Qt::AlignRight | Qt::AlignVCenter, sy.beschriftung(v));
        }
        for (double v : sx.ticks()) {
            const double x = px(v);
            p.setPen(QPen(kGitter, mm(0.15)));
            p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            if (!daten) continue;
            p.setPen(kText);
            p.drawText(QRectF(x - mm(20), plot.bottom() + tl, mm(40), tickMass.height()),
                       Qt::AlignHCenter | Qt::AlignTop, sx.beschriftung(v));
        }
        if (sy2 && daten)
            for (double v : sy2->ticks()) {
                const double y = py(*sy2, v);
                p.setPen(QPen(kText, mm(0.2)));
                p.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + tl * 0.8, y));
                p.drawText(
                    QRectF(plot.right() + tl + mm(0.5), y - tickMass.height() / 2, mm(40), tickMass.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, sy2->beschriftung(v));
            }
        p.setPen(QPen(kNiveau, mm(0.25)));
        p.drawRect(plot);

        // Axis titles: the time below, the values beside, turned.
        text(QRectF(plot.left(), plot.bottom() + tl + tickMass.height() + mm(0.5), plot.width(),
                    achsenMass.height()),
             achsenSchrift, kText, q(charts::axisTitle(c.x)), Qt::AlignHCenter | Qt::AlignTop);
        const auto hochkant = [&](const QString& t, double x) {
            p.save();
            p.translate(x, plot.center().y());
            p.rotate(-90);
            text(QRectF(-plot.height() / 2, 0, plot.height(), achsenMass.height()), achsenSchrift, kText, t,
                 Qt::AlignHCenter | Qt::AlignTop);
            p.restore();
        };
        hochkant(q(charts::axisTitle(c.y)), feld.left() + pad);
        if (sy2) hochkant(q(charts::axisTitle(*c.y2)), feld.right() - pad - achsenMass.height());

        // Series, marker lines and dots inside the plot.
        p.save();
        p.setClipRect(plot.adjusted(-mm(1), -mm(1), mm(1), mm(1)));
        farbe = 0;
        for (const charts::Series& s : c.series) {
            QPolygonF linie;
            linie.reserve(static_cast<qsizetype>(s.points.size()));
            for (const charts::Point& pt : s.points) linie.append(QPointF(px(pt.x), py(ySkala(s.axis), pt.y)));
            p.setPen(
                QPen(kReihen[farbe++ % std::size(kReihen)], mm(0.45), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(linie);
        }
        const double luft = mm(1);
        p.setFont(labelSchrift);
        // The labels where the chart data put them, as the window does.
        const std::vector<charts::Box> plaetze = charts::labelBoxes(
            c, {plot.x(), plot.y(), plot.width(), plot.height()},
            [&](charts::Point pt, charts::Side s) {
                return charts::Point{px(pt.x), py(ySkala(s), pt.y)};
            },
            [&](const std::string& t) {
                return charts::Point{labelMass.horizontalAdvance(q(t)), labelMass.height()};
            },
            luft);
        std::size_t platz = 0;
        const auto beschriften = [&](const std::string& label, const QColor& f) {
            if (label.empty() || platz >= plaetze.size()) return;
            const charts::Box& b = plaetze[platz++];
            p.setPen(f);
            p.drawText(QRectF(b.x, b.y, b.w, b.h), Qt::AlignLeft | Qt::AlignVCenter, q(label));
        };
        for (const charts::MarkerLine& m : c.markerLines) {
            const bool grenze = m.kind == charts::LineKind::Limit;
            const QColor f = grenze ? kGrenze : kNiveau;
            const double y = py(ySkala(m.axis), m.value);
            p.setPen(QPen(f, mm(0.35), grenze ? Qt::DashLine : Qt::DotLine));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            beschriften(m.label, f);
        }
        for (const charts::MarkedPoint& m : c.markedPoints) {
            const QPointF at(px(m.at.x), py(ySkala(m.axis), m.at.y));
            p.setPen(QPen(Qt::white, mm(0.3)));
            p.setBrush(Qt::black);
            p.drawEllipse(at, mm(1.1), mm(1.1));
            p.setBrush(Qt::NoBrush);
            beschriften(m.label, kText);
        }
        p.restore();

        if (!c.note.empty()) text(plot, Zeichenschrift(12), kGrau, q(c.note), Qt::AlignCenter | Qt::TextWordWrap);

        // The legend, centred under the axis title.
        if (!legende.empty()) {
            const double muster = mm(6), abstand = mm(5);
            double gesamt = 0;
            for (const Eintrag& e : legende)
                gesamt += muster + mm(1.5) + achsenMass.horizontalAdvance(e.text) + abstand;
            gesamt -= abstand;
            double x = feld.center().x() - gesamt / 2;
            const double y = feld.bottom() - pad - legendeH + mm(1);
            const double mitte = y + achsenMass.height() / 2;
            for (const Eintrag& e : legende) {
                if (e.flaeche) {
                    p.fillRect(QRectF(x, mitte - mm(1.5), muster, mm(3)), e.farbe);
                } else {
                    p.setPen(QPen(e.farbe, mm(0.6)));
                    p.drawLine(QPointF(x, mitte), QPointF(x + muster, mitte));
                }
                x += muster + mm(1.5);
                const double w = achsenMass.horizontalAdvance(e.text);
                text(QRectF(x, y, w + mm(1), achsenMass.height()), achsenSchrift, kText, e.text,
                     Qt::AlignLeft | Qt::AlignVCenter);
                x += w + abstand;
            }
        }
        p.restore();
    }

    void notiz(const Notiz& n) {
        const QFont f = Zeichenschrift(9, n.art == Notiz::Art::Hinweis);
        QString t = q(n.text);
        if (n.art == Notiz::Art::Meldung) t = QStringLiteral("Meldung: ") + t;
        const double pad = mm(2);
        const double h = hoehe(f, breite() - 2 * pad, t) + 2 * pad;
        platz(h);
        if (n.art != Notiz::Art::Text) flaeche(QRectF(links_, y_, breite(), h), kWarnung);
        text(QRectF(links_ + pad, y_ + pad, breite() - 2 * pad, h), f, n.art == Notiz::Art::Text ? kText : kRot,
             t);
        y_ += h + mm(2);
    }

    struct Spalten {
        double beschriftung, wert, einheit, markierung;
    };
    Spalten spalten() const {
        const double w = breite();
        if (ohneMarkierung_) return {w * 0.5, w * 0.26, w * 0.24, 0};
        return {w * 0.43, w * 0.24, w * 0.14, w * 0.19};
    }

    // The room above and below the text of a row: the tables are dense, as
    // the form is.
    double zeilenRand() const { return mm(0.55); }

    double zeilenHoehe(const Zeile& z) const {
        const Spalten s = spalten();
        const double pad = zeilenRand();
        if (z.art == Zeile::Art::Zwischentitel)
            return hoehe(Zeichenschrift(8.5, false, true), breite(), q(z.beschriftung)) + 2 * pad;
        const QFont f = Zeichenschrift(9, z.hauptergebnis);
        double h = hoehe(f, s.beschriftung - 2 * pad, q(z.beschriftung));
        h = std::max(h, hoehe(f, s.wert - 2 * pad, q(z.wert)));
        h = std::max(h, hoehe(Zeichenschrift(8.5), s.einheit - 2 * pad, q(z.einheit)));
        h = std::max(h, hoehe(Zeichenschrift(8, false, true), s.markierung - 2 * pad, q(z.markierung)));
        return h + 2 * pad;
    }

    double titelHoehe(const Tabelle& t) const {
        return hoehe(Zeichenschrift(9.5, true), breite() - mm(4), q(t.titel)) + mm(1.6);
    }
    void tabellenTitel(const Tabelle& t, bool fortsetzung) {
        const double h = titelHoehe(t);
        QString titel = q(t.titel);
        if (fortsetzung) titel += QStringLiteral(" (Fortsetzung)");
        flaeche(QRectF(links_, y_, breite(), h), kKopf);
        text(QRectF(links_ + mm(2), y_ + mm(0.8), breite() - mm(4), h), Zeichenschrift(9.5, true), kText, titel);
        y_ += h;
    }

    // A table whose rows are never split; its title stays with its first row
    // and is repeated on the next page.
    void tabelle(const Tabelle& t, bool markieren) {
        if (t.zeilen.empty()) return;
        const Markierungen spaltenDerTabelle(*this, t);
        const bool mitTitel = !t.titel.empty();
        const double ganz = tabellenHoehe(t);
        platz(ganz <= zusammenhalten() ? ganz : (mitTitel ? titelHoehe(t) : 0) + zeilenHoehe(t.zeilen.front()));
        if (mitTitel) tabellenTitel(t, false);
        const Spalten s = spalten();
        const double pad = zeilenRand();
        int n = 0;
        for (const Zeile& z : t.zeilen) {
            const double h = zeilenHoehe(z);
            if (y_ + h > unten_) {
                neueSeite();
                if (mitTitel) tabellenTitel(t, true);
            }
            if (z.hauptergebnis && markieren) flaeche(QRectF(links_, y_, breite(), h), kHaupt);
            else if (n % 2 == 1) flaeche(QRectF(links_, y_, breite(), h), kStreifen);
            ++n;
            if (z.art == Zeile::Art::Zwischentitel) {
                text(QRectF(links_ + pad, y_ + pad, breite() - 2 * pad, h), Zeichenschrift(8.5, false, true),
                     kGrau, q(z.beschriftung));
                y_ += h;
                continue;
            }
            const bool rot = !z.markierung.empty() && markieren && z.ergebnis;
            QColor farbe = z.gesperrt ? kGrau : kText;
            QColor wertFarbe = z.gesperrt ? kGrau : (rot ? kRot : (z.ergebnis && markieren ? kBlau : kText));
            const QFont f = Zeichenschrift(9, z.hauptergebnis);
            double x = links_;
            text(QRectF(x + pad, y_ + pad, s.beschriftung - 2 * pad, h), f, farbe, q(z.beschriftung));
            x += s.beschriftung;
            const int ausrichtung =
                (markieren && istZahl(z.wert) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextWordWrap;
            text(QRectF(x + pad, y_ + pad, s.wert - 2 * pad, h), f, wertFarbe, q(z.wert), ausrichtung);
            x += s.wert;
            text(QRectF(x + pad, y_ + pad, s.einheit - 2 * pad, h), Zeichenschrift(8.5), farbe, q(z.einheit));
            x += s.einheit;
            if (!z.markierung.empty())
                text(QRectF(x + pad, y_ + pad, s.markierung - 2 * pad, h), Zeichenschrift(8, true, true),
                     rot ? kRot : kGrau, q(z.markierung));
            y_ += h;
        }
        linie(links_, y_, rechts_, kLinie);
        y_ += mm(2.5);
    }

    QPagedPaintDevice& dev_;
    QPainter* p_;
    const Bericht& b_;
    int gesamt_;
    std::vector<int> gemessen_, anfaenge_;
    int seite_ = 1;
    double links_ = 0, rechts_ = 0, oben_ = 0, unten_ = 0, fussY_ = 0, y_ = 0;
    mutable bool ohneMarkierung_ = false;
};

// A4 portrait; the layout keeps its own margins.
void vorbereiten(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// Two passes: the first counts the pages for "Seite n von m".
bool setzen(QPagedPaintDevice& device, const Bericht& b) {
    Satz messen(device, nullptr, b, 0);
    const int seiten = messen.setzen();
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Satz(device, &painter, b, seiten, messen.anfaenge()).setzen();
    return painter.end();
}

QString dokumentName(const Bericht& b) {
    return q(b.titel) + QStringLiteral(" ") + (b.untertitel.empty() ? raumText(b.kopf) : q(b.untertitel));
}

// What the print dialog and the preview offer as the name of a PDF: the
// program's one name for it, where it has decided one.
QString dateiName(const Bericht& b) {
    if (b.pdfName.empty()) return dokumentName(b);
    const QString n = q(b.pdfName);
    return n.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? n.chopped(4) : n;
}

class Renderer final : public platform::qt::ReportRendererApi {
public:
    bool writePdf(const Bericht& b, QIODevice& out) override {
        QPdfWriter pdf(&out);
        pdf.setResolution(300);
        pdf.setTitle(dokumentName(b));
        pdf.setCreator(q(b.kopf.programm + " " + b.kopf.version));
        vorbereiten(pdf);
        return setzen(pdf, b);
    }

    bool print(const Bericht& b, QWidget* parent) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(dateiName(b));
        vorbereiten(printer);
        QPrintDialog dlg(&printer, parent);
        dlg.setWindowTitle(QStringLiteral("Bericht drucken"));
        if (dlg.exec() != QDialog::Accepted) return false;
        return setzen(printer, b);
    }

    void preview(const Bericht& b, QWidget* parent) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(dateiName(b));
        vorbereiten(printer);
        QPrintPreviewDialog dlg(&printer, parent);
        dlg.setWindowTitle(QStringLiteral("Vorschau: ") + dokumentName(b));
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, [&b](QPrinter* p) { setzen(*p, b); });
        dlg.resize(900, 1000);
        platform::qt::fitOnScreen(&dlg);
        dlg.exec();
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::qt::ReportRendererApi* kaveroReportRenderer() {
    static Renderer renderer;
    return &renderer;
}

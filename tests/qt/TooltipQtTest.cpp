// Tooltips as the window shows them: a field's label tells what the field
// tells, and lines break at blanks only.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "pages/Seiten.h"
#include "platform/qt/DialogView.h"
#include "platform/qt/FormStyle.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ViewWidgets.h"

namespace {

using kavero::test::MainWindowTest;
using platform::Cell;
using platform::Group;
using platform::qt::DialogView;

class TooltipsQt : public MainWindowTest {};

// Every row "label: field unit" of every page: the label shows the tooltip
// of its field, as the field itself shows it.
TEST_F(TooltipsQt, EveryLabelShowsTheTooltipOfItsField) {
    ASSERT_EQ(tabs->count(), static_cast<int>(std::size(kSeiten)));
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(kSeiten[static_cast<std::size_t>(i)].tabtext());
        EXPECT_EQ(tabs->tabText(i).toStdString(), kSeiten[static_cast<std::size_t>(i)].tabtext());
        DialogView* v = page(i);
        ASSERT_NE(v, nullptr);
        int rows = 0;
        std::function<void(const std::vector<Group>&)> walk = [&](const std::vector<Group>& groups) {
            for (const Group& g : groups) {
                for (const auto& r : g.rows) {
                    const auto& c = r.cells;
                    if (c.size() < 2 || c[0].isControl || c[0].text.empty() || !c[1].isControl) continue;
                    // The field of the row: its last control.
                    const Cell* field = nullptr;
                    for (const Cell& cell : c)
                        if (cell.isControl) field = &cell;
                    const std::string& tip = v->dialog().control(field->control.id).tooltip();
                    if (tip.empty()) continue;
                    ++rows;
                    const QString shown = v->widgetFor(field->control.id)->toolTip();
                    EXPECT_FALSE(shown.isEmpty()) << field->control.id;
                    EXPECT_TRUE(v->textToolTips(QString::fromStdString(c[0].text)).contains(shown)) << c[0].text;
                }
                walk(g.groups);
            }
        };
        walk(v->dialog().dialogTemplate().groups);
        EXPECT_GT(rows, 0) << "no row of the page has a tooltip: the walk saw nothing";
    }
}

// Units, numbers and hyphenated words stay whole; only blanks break.
TEST(TooltipLines, BreakAtBlanksOnly) {
    const QFontMetrics fm(QToolTip::font());
    const QString texts[] = {
        QStringLiteral("CO2-Konzentration der Raumluft, die am Ende der Belegungszeit erreicht wird, in ppm"),
        QStringLiteral("Außenluftrate je Person in m³/(h Pers): Kategorie nach EN 16798-1 wählen"),
        QStringLiteral("0,70 Mindestwert nach DIN 4108-2, Wärmeschutz nach DIN 1946-6: 0,59 gering, 0,72 hoch"),
        QStringLiteral("Wort"),
        QStringLiteral("ÜberlangesWortOhneJedeLückeDasBreiterIstAlsDieZeile kurz"),
    };
    for (const QString& text : texts) {
        for (int width : {fm.averageCharWidth() * 12, fm.averageCharWidth() * 30, fm.averageCharWidth() * 200}) {
            const QStringList lines = platform::qt::linesAtBlanks(text, fm, width);
            EXPECT_EQ(lines.join(QLatin1Char(' ')), text) << "nothing lost, nothing split";
            for (const QString& l : lines) {
                if (l.contains(QLatin1Char(' '))) {
                    EXPECT_LE(fm.horizontalAdvance(l), width) << l.toStdString();
                }
            }
        }
    }
    // The tooltip keeps those lines: no wrapping of its own, the text escaped.
    const QString html = platform::qt::tooltipText(QStringLiteral("a < b m³/(h Pers)"));
    EXPECT_TRUE(html.contains(QStringLiteral("white-space:pre")));
    QTextDocument doc;
    doc.setHtml(html);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a < b m³/(h Pers)"));
    EXPECT_TRUE(platform::qt::tooltipText({}).isEmpty());

    // One decimal sign, the fields' point; a comma between words stays.
    doc.setHtml(platform::qt::tooltipText(QStringLiteral("0,70 Mindestwert, 0,59 gering, Wert 4,2")));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("0.70 Mindestwert, 0.59 gering, Wert 4.2"));
}

// Lines are filled as far as they go: the next word would not have fitted,
// measured as the tooltip draws the line.
TEST(TooltipLines, EachLineIsAsFullAsItMayBe) {
    const QFontMetrics fm(QToolTip::font());
    const QString text = QStringLiteral(
        "Die Luftwechselzahl n50 bei 50 Pa Druckdifferenz nach DIN EN ISO 9972; ohne Messung Tabellenwerte "
        "nach DIN 1946-6 (Kategorie A: 1,0 1/h, B: 1,5 1/h, C: 2,0 1/h). Werte über 10 1/h sind nicht plausibel "
        "und werden abgelehnt. AVAT WAVE Tv Ty \"Wärmebrücken\" Fenster/Türen Außenwände; Dächer");
    for (int chars = 8; chars <= 80; chars += 3) {
        const int width = fm.averageCharWidth() * chars;
        const QStringList lines = platform::qt::linesAtBlanks(text, fm, width);
        ASSERT_EQ(lines.join(QLatin1Char(' ')), text) << chars;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString longer = lines[i] + QLatin1Char(' ') + lines[i + 1].section(QLatin1Char(' '), 0, 0);
            EXPECT_GT(fm.horizontalAdvance(longer), width) << chars << ": " << lines[i].toStdString();
            if (lines[i].contains(QLatin1Char(' '))) {
                EXPECT_LE(fm.horizontalAdvance(lines[i]), width) << chars << ": " << lines[i].toStdString();
            }
        }
    }
}

// A list is as wide as its widest entry measured whole, though most entries
// are only estimated: every list of every page, and texts that kern.
TEST_F(TooltipsQt, TheWidestTextAsMeasuredWhole) {
    auto measured = [](const QFont& font, const QStringList& texts) {
        const QFontMetrics fm(font);
        int widest = 0;
        for (const QString& t : texts) widest = std::max(widest, fm.horizontalAdvance(t));
        return widest;
    };
    int lists = 0;
    for (int i = 0; i < tabs->count(); ++i) {
        for (const QComboBox* c : page(i)->findChildren<QComboBox*>()) {
            QStringList items;
            for (int k = 0; k < c->count(); ++k) items << c->itemText(k);
            EXPECT_EQ(platform::qt::Textbreiten::fuer(c->font()).breiteste(items), measured(c->font(), items))
                << items.join(QLatin1Char('|')).toStdString();
            ++lists;
        }
    }
    EXPECT_GT(lists, 10);
    const QStringList kerning = {QStringLiteral("AVAVAVAVAV"),
                                 QStringLiteral("WAWAWAWAWA"),
                                 QStringLiteral("Ty Tv Ta"),
                                 QStringLiteral("ffffffffii"),
                                 QStringLiteral("Wärmebrücken Außenwände"),
                                 QString()};
    const QFont font = tabs->font();
    for (qsizetype n = 1; n <= kerning.size(); ++n) {
        const QStringList some = kerning.mid(0, n);
        EXPECT_EQ(platform::qt::Textbreiten::fuer(font).breiteste(some), measured(font, some)) << n;
    }
}

// A result is as high as QLabel makes it, though the line of its font is
// measured only once: texts of the font's own characters and of other
// faces, of several lines or none, with the field's least height and
// without it, in the normal and the bold font of the results.
TEST_F(TooltipsQt, ResultsAreAsHighAsQLabelMakesThem) {
    std::vector<platform::qt::FieldLabel*> results;
    for (int i = 0; i < tabs->count(); ++i)
        for (auto* l : page(i)->findChildren<platform::qt::ValueLabel*>())
            if (auto* r = dynamic_cast<platform::qt::FieldLabel*>(l); r && r->frameWidth() > 0)
                results.push_back(r);
    ASSERT_GT(results.size(), 20U);
    ASSERT_TRUE(std::any_of(results.begin(), results.end(), [](const QLabel* l) { return l->font().bold(); }));
    const QStringList texts = {QStringLiteral("155.4"),
                               QStringLiteral("0.00 Großraumbüro"),
                               QStringLiteral("≙ 43.3 l/h je Person"),
                               QStringLiteral("Ä|gjpq_"),
                               QStringLiteral("漢字"),
                               QStringLiteral("😀 1"),
                               QChar(0x2329) + QStringLiteral("1") + QChar(0x232A),  // a higher face
                               QStringLiteral("a\nb"),
                               QString()};
    for (platform::qt::FieldLabel* l : results) {
        const QString was = l->text();
        const int least = l->minimumHeight();
        for (const int minimum : {least, 0}) {
            l->setMinimumHeight(minimum);
            for (const QString& t : texts) {
                l->setText(t);
                EXPECT_EQ(l->sizeHint(), QSize(l->minimumWidth(), l->QLabel::sizeHint().height()))
                    << t.toStdString() << " bold " << l->font().bold() << " least " << minimum;
            }
        }
        l->setMinimumHeight(least);
        l->setText(was);
    }
}

// The captions and units that a page draws itself are as wide and look
// exactly as QPainter::drawText measures and draws them.
TEST_F(TooltipsQt, CaptionsMeasureAndDrawAsDrawTextDoes) {
    auto check = [](const QWidget* owner, const platform::qt::TextItem& item) {
        SCOPED_TRACE(item.text().toStdString());
        const QFontMetrics fm(owner->font());
        EXPECT_EQ(item.sizeHint().width(), fm.horizontalAdvance(item.text()) + 1);
        const QRect r = item.geometry();
        auto drawn = [&](const std::function<void(QPainter&)>& draw) {
            QImage image(r.size() + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(owner->font());
            p.setPen(Qt::black);
            p.translate(-r.topLeft() + QPoint(4, 4));
            draw(p);
            return image;
        };
        const QImage own = drawn([&](QPainter& p) { item.draw(p); });
        const QImage library = drawn([&](QPainter& p) {
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.text());
        });
        EXPECT_TRUE(own == library);
    };
    for (int i = 0; i < tabs->count(); ++i) page(i);
    int captions = 0;
    for (QObject* o : window->findChildren<QObject*>()) {
        const auto* layer = dynamic_cast<const platform::qt::TextLayer*>(o);
        if (!layer) continue;
        for (const platform::qt::TextItem* item : layer->items()) {
            check(static_cast<const QWidget*>(o->parent()), *item);
            ++captions;
        }
    }
    EXPECT_GT(captions, 100);
    // Texts that drawText puts on one line first: its breaks and separators become blanks.
    for (const QString& text :
         {QStringLiteral("Zeile\neins"), QStringLiteral("Tab\tweiter"),
          QStringLiteral("Zeile") + QChar(QChar::LineSeparator) + QStringLiteral("zwei"),
          QStringLiteral("Absatz") + QChar(QChar::ParagraphSeparator) + QStringLiteral("zwei"),
          QStringLiteral("lang") + QChar(0x9c) + QStringLiteral("kurz")}) {
        platform::qt::TextItem item(tabs, text);
        item.setGeometry(QRect(QPoint(3, 2), item.sizeHint() + QSize(0, 6)));
        check(tabs, item);
    }
}

// Qt's own texts (standard buttons, file dialogs) are German.
TEST(QtDeutsch, QtsOwnTextsAreGerman) {
    platform::qt::QtPlatform p;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Speichern unter"));
}

}  // namespace

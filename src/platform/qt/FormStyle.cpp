#include "platform/qt/FormStyle.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace platform::qt {

namespace {

// The colours the desktop's style gives frames and buttons.
QColor outlineOf(const QPalette& palette) { return palette.color(QPalette::Window).darker(140); }

QColor highlightedOutlineOf(const QPalette& palette) {
    QColor c = palette.color(QPalette::Highlight).darker(125);
    if (c.value() > 160) c.setHsl(c.hue(), c.saturation(), 160);
    return c;
}

QColor buttonColourOf(const QPalette& palette) {
    QColor c = palette.color(QPalette::Button);
    const int grey = qGray(c.rgb());
    c = c.lighter(100 + std::max(1, (180 - grey) / 6));
    c.setHsv(c.hue(), c.saturation() * 3 / 4, c.value());
    return c;
}

QColor mixed(const QColor& a, const QColor& b, int percentOfA) {
    auto part = [percentOfA](int x, int y) { return (x * percentOfA) / 100 + (y * (100 - percentOfA)) / 100; };
    return QColor(part(a.red(), b.red()), part(a.green(), b.green()), part(a.blue(), b.blue()), a.alpha());
}

// The style's outlines fall between two rows of pixels and show lighter by
// about a quarter of what lies below; a line on whole pixels takes that
// colour to look the same.
QColor onWholePixels(const QColor& outline, const QColor& below) { return mixed(outline, below, 76); }

// A painter that keeps a pixel a pixel (no scale, no rotation): lines on
// whole pixels stay on whole pixels of the screen.
bool keepsPixels(const QPainter* painter) { return painter->deviceTransform().type() <= QTransform::TxTranslate; }

// The four sides of `r` on whole pixels, its corner pixels left out: it
// reads as rounded and needs no antialiasing, which costs the first frame
// more than all other lines of a window together. Where a pixel stays a
// pixel the sides are filled as rows and columns of pixels, the same
// pixels a line would cover at a tenth of the cost.
void roundedFrame(QPainter* painter, const QRect& r, const QColor& colour) {
    if (keepsPixels(painter) && r.width() >= 3 && r.height() >= 3 && colour.alpha() == 255 &&
        painter->compositionMode() == QPainter::CompositionMode_SourceOver) {
        const int w = r.width() - 2;
        const int h = r.height() - 2;
        painter->fillRect(r.left() + 1, r.top(), w, 1, colour);
        painter->fillRect(r.left() + 1, r.bottom(), w, 1, colour);
        painter->fillRect(r.left(), r.top() + 1, 1, h, colour);
        painter->fillRect(r.right(), r.top() + 1, 1, h, colour);
        return;
    }
    painter->setPen(colour);
    const QLine sides[4] = {{r.left() + 1, r.top(), r.right() - 1, r.top()},
                            {r.left() + 1, r.bottom(), r.right() - 1, r.bottom()},
                            {r.left(), r.top() + 1, r.left(), r.bottom() - 1},
                            {r.right(), r.top() + 1, r.right(), r.bottom() - 1}};
    painter->drawLines(sides, 4);
}

// A push button's panel as the desktop's style draws it: a light gradient
// (flat when pressed) in an outline that the default and the focused button
// show in the highlight's colour.
void buttonPanel(const QStyleOption* option, QPainter* painter) {
    bool isDefault = false;
    bool flat = false;
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        isDefault =
            (button->features & QStyleOptionButton::DefaultButton) && (button->state & QStyle::State_Enabled);
        flat = (button->features & QStyleOptionButton::Flat) != 0;
    }
    const bool down = option->state & (QStyle::State_Sunken | QStyle::State_On);
    if (flat && !down) return;
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool focus =
        (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
    const QPalette& pal = option->palette;
    QColor colour = buttonColourOf(pal);
    if (isDefault) colour = mixed(colour, highlightedOutlineOf(pal).lighter(130), 90);
    QColor outline = focus || isDefault ? highlightedOutlineOf(pal) : outlineOf(pal);
    if (!enabled) outline = outline.lighter(115);
    outline = onWholePixels(outline, pal.color(QPalette::Window));

    const QRect r = option->rect;
    const QRect inside = r.adjusted(1, 1, -1, -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (down) {
        painter->fillRect(inside, colour.darker(110));
    } else {
        const QColor base = enabled && (option->state & QStyle::State_MouseOver) ? colour : colour.darker(104);
        QLinearGradient gradient(inside.topLeft(), inside.bottomLeft());
        gradient.setColorAt(0, base.lighter(124));
        gradient.setColorAt(1, base.lighter(102));
        painter->fillRect(inside, gradient);
    }
    roundedFrame(painter, r, outline);
    painter->restore();
}

// A line edit's frame: the outline, in the highlight's colour with a soft
// inner ring while it has the focus, and a faint shadow below its top.
void lineEditFrame(const QStyleOption* option, QPainter* painter) {
    const QPalette& pal = option->palette;
    const bool focus = option->state & QStyle::State_HasFocus;
    const QRect r = option->rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QColor highlighted = highlightedOutlineOf(pal);
    roundedFrame(painter, r, onWholePixels(focus ? highlighted : outlineOf(pal), pal.color(QPalette::Base)));
    if (focus) {
        QColor soft = highlighted;
        soft.setAlpha(40);
        painter->setPen(soft);
        painter->drawRect(r.adjusted(1, 1, -1, -1));
    }
    painter->setPen(QColor(0, 0, 0, 18));
    painter->drawLine(r.left() + 2, r.top() + 1, r.right() - 2, r.top() + 1);
    painter->restore();
}

}  // namespace

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    // Lines on whole pixels need a painter that keeps a pixel a pixel; a
    // scaled screen gets the style's own antialiased frames.
    const bool wholePixels = keepsPixels(painter);
    switch (element) {
        case PE_PanelButtonCommand:
            if (!wholePixels) break;
            buttonPanel(option, painter);
            return;
        case PE_FrameLineEdit:
            if (!wholePixels) break;
            lineEditFrame(option, painter);
            return;
        case PE_FrameGroupBox: groupBoxFrame(option, painter, widget); return;
        default: break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FormStyle::groupBoxFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    // A light inner line inside a darker outer one, with rounded corners;
    // no fill (labels may already stand on the box).
    // Below the title, as the style draws it.
    constexpr int kGap = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
                        ? kGap
                        : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kGap;
    const QRect r = option->rect.adjusted(0, top, -1, -1);
    const QColor window = option->palette.color(QPalette::Window);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    roundedFrame(painter, r, window.darker(120));
    roundedFrame(painter, r.adjusted(1, 1, -1, -1), window.lighter(108));
    painter->restore();
}

void useFormStyle() {
    if (!qApp || dynamic_cast<FormStyle*>(QApplication::style())) return;
    // The proxy takes over the current style.
    QApplication::setStyle(new FormStyle(QApplication::style()->name()));
}

Textbreiten::Textbreiten(const QFontMetrics& fm) : fm_(fm), metrics_(fm), spielraum_(2.0 * fm.averageCharWidth()) {
    bekannt_.fill(-1);
}

Textbreiten::Textbreiten(const QFont& font) : Textbreiten(QFontMetrics(font)) { roh_ = QRawFont::fromFont(font); }

Textbreiten& Textbreiten::fuer(const QFont& font) {
    // A few fonts at most: the application's, a bold one, the tooltips'.
    static std::vector<std::pair<QFont, std::unique_ptr<Textbreiten>>> bekannte;
    for (auto& [f, b] : bekannte)
        if (f == font) return *b;
    bekannte.emplace_back(font, std::make_unique<Textbreiten>(font));
    return *bekannte.back().second;
}

qreal Textbreiten::zeichen(QChar c) {
    // Asking for an advance costs hundreds of instructions: one question
    // for each character of the first 256 codes.
    if (c.unicode() >= bekannt_.size()) return metrics_.horizontalAdvance(c);
    qreal& a = bekannt_[c.unicode()];
    if (a < 0) a = metrics_.horizontalAdvance(c);
    return a;
}

qreal Textbreiten::geschaetzt(const QString& text) {
    qreal w = 0;
    for (const QChar c : text) w += zeichen(c);
    return w;
}

int Textbreiten::breiteste(const QStringList& texts) {
    std::vector<qreal> schaetzung;
    schaetzung.reserve(static_cast<std::size_t>(texts.size()));
    qreal groesste = 0;
    for (const QString& t : texts) {
        schaetzung.push_back(geschaetzt(t));
        groesste = std::max(groesste, schaetzung.back());
    }
    // Only a text whose estimate reaches within twice the slack of the
    // largest can be the widest.
    int breite = 0;
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (schaetzung[static_cast<std::size_t>(i)] + 2 * spielraum_ >= groesste)
            breite = std::max(breite, gemessen(texts[i]));
    return breite;
}

int Textbreiten::zeile(const QString& text) {
    if (!roh_.isValid() || text.isEmpty()) return -1;
    for (const QChar c : text) {
        if (breaksLine(c) || c.isSurrogate() || !roh_.supportsCharacter(c)) return -1;
    }
    if (zeile_ < 0)
        zeile_ = fm_.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, QStringLiteral("0")).height();
    return zeile_;
}

QStringList linesAtBlanks(const QString& text, const QFontMetrics& fm, int width) {
    Textbreiten breiten(fm);
    return linesAtBlanks(text, breiten, width);
}

QStringList linesAtBlanks(const QString& text, Textbreiten& breiten, int width) {
    // Measuring the text of every longer line whole costs more than building
    // the rest of a page. A line is estimated from the advances of its
    // characters instead, and measured whole only where the estimate comes
    // near the width.
    const qreal slack = breiten.spielraum();
    const qreal blank = breiten.zeichen(QLatin1Char(' '));
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        qreal lineWidth = 0;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qreal wordWidth = breiten.geschaetzt(word);
            if (line.isEmpty()) {
                line = word;
                lineWidth = wordWidth;
                continue;
            }
            const QString longer = line + QLatin1Char(' ') + word;
            const qreal guess = lineWidth + blank + wordWidth;
            bool fits = guess <= width - slack;
            if (!fits && guess <= width + slack) fits = breiten.gemessen(longer) <= width;
            if (fits) {
                line = longer;
                lineWidth = guess;
            } else {
                lines << line;
                line = word;
                lineWidth = wordWidth;
            }
        }
        lines << line;
    }
    return lines;
}

QString tooltipText(const QString& plain) {
    if (plain.isEmpty()) return {};
    // Numbers with the decimal point the fields show ("0,70" -> "0.70").
    QString text = plain;
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char(',') && text[i - 1].isDigit() && text[i + 1].isDigit())
            text[i] = QLatin1Char('.');
    const QFont font = QToolTip::font();
    // About 60 characters a line.
    const QStringList lines =
        linesAtBlanks(text, Textbreiten::fuer(font), QFontMetrics(font).averageCharWidth() * 60);
    QStringList escaped;
    for (const QString& l : lines) escaped << l.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

}  // namespace platform::qt

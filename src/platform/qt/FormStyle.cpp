#include "platform/qt/FormStyle.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace platform::qt {

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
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
    // Straight lines on whole pixels, with the corner pixels left out: it
    // reads as rounded, and needs no antialiasing (which costs the first
    // frame more than every other line of the window).
    auto frame = [painter](const QRect& f, const QColor& colour) {
        painter->setPen(colour);
        painter->drawLine(f.left() + 1, f.top(), f.right() - 1, f.top());
        painter->drawLine(f.left() + 1, f.bottom(), f.right() - 1, f.bottom());
        painter->drawLine(f.left(), f.top() + 1, f.left(), f.bottom() - 1);
        painter->drawLine(f.right(), f.top() + 1, f.right(), f.bottom() - 1);
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    frame(r, window.darker(120));
    frame(r.adjusted(1, 1, -1, -1), window.lighter(108));
    painter->restore();
}

void useFormStyle() {
    if (!qApp || dynamic_cast<FormStyle*>(QApplication::style())) return;
    // The proxy takes over the current style.
    QApplication::setStyle(new FormStyle(QApplication::style()->name()));
}

QStringList linesAtBlanks(const QString& text, const QFontMetrics& fm, int width) {
    // Measuring the text of every longer line whole costs more than building
    // the rest of a page. A line is estimated from the advances of its
    // characters instead, and measured whole only where the estimate comes
    // near the width (kerning makes the two differ by a few pixels).
    const QFontMetricsF metrics(fm);
    // Asking for an advance costs hundreds of instructions: one question
    // for each character of the first 256 codes.
    std::array<qreal, 256> known;
    known.fill(-1);
    const auto advance = [&metrics, &known](QChar c) {
        if (c.unicode() >= known.size()) return metrics.horizontalAdvance(c);
        qreal& a = known[c.unicode()];
        if (a < 0) a = metrics.horizontalAdvance(c);
        return a;
    };
    const qreal slack = 2.0 * fm.averageCharWidth();
    const qreal blank = advance(QLatin1Char(' '));
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        qreal lineWidth = 0;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            qreal wordWidth = 0;
            for (const QChar c : word) wordWidth += advance(c);
            if (line.isEmpty()) {
                line = word;
                lineWidth = wordWidth;
                continue;
            }
            const QString longer = line + QLatin1Char(' ') + word;
            const qreal guess = lineWidth + blank + wordWidth;
            bool fits = guess <= width - slack;
            if (!fits && guess <= width + slack) fits = fm.horizontalAdvance(longer) <= width;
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
    const QFontMetrics fm(QToolTip::font());
    // About 60 characters a line.
    const QStringList lines = linesAtBlanks(text, fm, fm.averageCharWidth() * 60);
    QStringList escaped;
    for (const QString& l : lines) escaped << l.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

}  // namespace platform::qt

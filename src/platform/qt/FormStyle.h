#pragma once
// The desktop's style with its frames drawn on whole pixels: a group box's
// frame with two lines instead of from an image, which the style would
// first read through every image plugin on the system, and the panels of
// buttons and the frames of fields without antialiasing (costs the first
// frame pays).

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QProxyStyle>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <array>

namespace platform::qt {

class FormStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    void groupBoxFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
};

// Puts FormStyle over the application's style, once.
void useFormStyle();

// A character after which QPainter::drawText does not go on along one line:
// a line or paragraph break, or the mark (U+009C) between a text's variants
// of different length, of which it shows the first that fits.
inline bool breaksLine(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar(0x9c);
}

// Widths of texts in one font. Asking for a whole text's width shapes it,
// which costs more than building a field; the sum of its characters'
// advances (each character asked once) comes within a few pixels of it, the
// kerning. A width is measured whole only where an estimate cannot decide.
class Textbreiten {
public:
    explicit Textbreiten(const QFontMetrics& fm);
    explicit Textbreiten(const QFont& font);
    qreal zeichen(QChar c);
    qreal geschaetzt(const QString& text);
    // How far an estimate may lie from the measured width.
    qreal spielraum() const { return spielraum_; }
    int gemessen(const QString& text) const { return fm_.horizontalAdvance(text); }
    // The largest measured width of `texts` (0 for none), measuring only
    // those whose estimate comes near the largest.
    int breiteste(const QStringList& texts);
    // The height of the box QFontMetrics::boundingRect gives `text` on one
    // line. It is the font's own for every text the font draws with its own
    // characters, so it is measured once; -1 for a text that has to be
    // measured itself (empty, of several lines, or with a character another
    // font draws) and for widths made from metrics alone.
    int zeile(const QString& text);

    // The one of a font, kept for the program's run.
    static Textbreiten& fuer(const QFont& font);

private:
    QFontMetrics fm_;
    QFontMetricsF metrics_;
    qreal spielraum_;
    std::array<qreal, 256> bekannt_;
    QRawFont roh_;  // the font's first face: where another face takes over, the line may be higher
    int zeile_ = -1;
};

// A plain text broken into lines no wider than `width` at its blanks only,
// so that "CO2-Konzentration", "m³/(h Pers)" or "0,70" never split; a word
// wider than `width` stands on a line of its own.
QStringList linesAtBlanks(const QString& text, const QFontMetrics& fm, int width);
QStringList linesAtBlanks(const QString& text, Textbreiten& breiten, int width);

// A tooltip as the view shows it: the plain text on lines broken at blanks
// only (rich text that wraps nowhere else), its numbers with a decimal
// point as the fields show them; empty for an empty text.
QString tooltipText(const QString& plain);

}  // namespace platform::qt

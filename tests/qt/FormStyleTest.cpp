// The frames of fields, buttons and boxes: filled as rows of pixels where a
// pixel stays a pixel, they cover exactly the pixels their lines cover.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <string>

#include "platform/qt/FormStyle.h"

namespace {

using platform::qt::FormStyle;

// `element` in `rect`, drawn on a transparent image. The composition mode
// "Source" writes each pixel as "SourceOver" does on a transparent image
// (where the style does not draw over its own pixels), and it keeps the
// style on its lines.
QImage drawn(const FormStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option,
             QPainter::CompositionMode mode) {
    QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setCompositionMode(mode);
    style.drawPrimitive(element, &option, &p, nullptr);
    return image;
}

// Where two images first differ ("" where they do not).
std::string firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": " +
                       QString::number(a.pixel(x, y), 16).toStdString() + " against " +
                       QString::number(b.pixel(x, y), 16).toStdString();
    return {};
}

TEST(FormStyle, FramesFilledCoverThePixelsOfTheirLines) {
    const FormStyle style(QStringLiteral("Fusion"));
    struct Case {
        QStyle::PrimitiveElement element;
        QStyle::State state;
        int smallest;  // a line edit's shadow meets its sides in a narrower frame
    };
    const Case cases[] = {
        {QStyle::PE_FrameLineEdit, QStyle::State_Enabled, 4},
        {QStyle::PE_PanelButtonCommand, QStyle::State_Enabled, 1},
        {QStyle::PE_PanelButtonCommand, QStyle::State_Enabled | QStyle::State_Sunken, 1},
        {QStyle::PE_PanelButtonCommand, QStyle::State_None, 1},
        {QStyle::PE_FrameGroupBox, QStyle::State_Enabled, 1},
    };
    int drawnPixels = 0;
    for (const Case& c : cases) {
        for (const QSize size :
             {QSize(1, 1), QSize(2, 5), QSize(3, 3), QSize(4, 7), QSize(23, 22), QSize(100, 40)}) {
            if (size.width() < c.smallest) continue;
            QStyleOption option;
            option.state = c.state;
            option.rect = QRect(QPoint(3, 2), size);
            option.palette = QApplication::palette();
            option.fontMetrics = QFontMetrics(QApplication::font());
            const QImage filled = drawn(style, c.element, option, QPainter::CompositionMode_SourceOver);
            const QImage lines = drawn(style, c.element, option, QPainter::CompositionMode_Source);
            EXPECT_EQ(firstDifference(filled, lines), "")
                << c.element << " " << size.width() << "x" << size.height();
            for (int y = 0; y < filled.height(); ++y)
                for (int x = 0; x < filled.width(); ++x) drawnPixels += qAlpha(filled.pixel(x, y)) != 0;
        }
    }
    EXPECT_GT(drawnPixels, 1000) << "the frames drew nothing: the comparison saw nothing";
}

}  // namespace

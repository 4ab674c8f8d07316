// Draws the program icon (a room with air streaming through it) and writes it
// as PNG of SIZE pixels (256 by default), or scalable when OUT ends in ".svg":
//   kavero-icon OUT.png [SIZE]  |  kavero-icon OUT.svg
// or as C++ source of its pixels when OUT ends in ".h".

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>

namespace {

// Draws the icon on a 256 x 256 canvas.
void drawIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);

    // Tile.
    QLinearGradient sky(0, 0, 0, 256);
    sky.setColorAt(0, QColor(0x2f, 0x86, 0xd6));
    sky.setColorAt(1, QColor(0x17, 0x4a, 0x8c));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // The room: walls and a pitched roof.
    QPainterPath house;
    house.moveTo(64, 120);
    house.lineTo(128, 64);
    house.lineTo(192, 120);
    house.lineTo(192, 204);
    house.lineTo(64, 204);
    house.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 40));
    p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(house);

    // Air streaming through it, left to right, with arrow heads.
    p.setBrush(Qt::NoBrush);
    const QColor air(0xa8, 0xe6, 0xff);
    for (int i = 0; i < 3; ++i) {
        const double y = 134 + i * 24;
        QPainterPath wave;
        wave.moveTo(30, y);
        wave.cubicTo(80, y - 16, 120, y + 16, 170, y);
        wave.lineTo(200, y);
        p.setPen(QPen(air, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(wave);
        QPainterPath head;
        head.moveTo(194, y - 12);
        head.lineTo(222, y);
        head.lineTo(194, y + 12);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(air);
        p.drawPath(head);
        p.setBrush(Qt::NoBrush);
    }
}


QImage drawn(int size);
bool writePng(const QString& path, int size) { return drawn(size).save(path, "PNG"); }

QImage drawn(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(size / 256.0, size / 256.0);
    drawIcon(p);
    p.end();
    return img;
}

// The pixels as C++ source, for a program that shows its icon without
// reading an image file.
bool writeHeader(const QString& path, int size) {
    const QImage img = drawn(size);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray out = "#pragma once\n// Drawn by kavero-icon: the window icon, premultiplied ARGB, row by row.\n";
    out += "inline constexpr int kKaveroIconSize = " + QByteArray::number(size) + ";\n";
    out += "inline constexpr unsigned kKaveroIconPixels[] = {";
    for (int y = 0; y < size; ++y) {
        out += "\n   ";
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < size; ++x) out += " 0x" + QByteArray::number(line[x], 16) + "u,";
    }
    out += "\n};\n";
    return f.write(out) == out.size();
}

// Scalable: only a view box, no size of its own.
bool writeSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Kavero"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    drawIcon(p);
    return p.end();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: kavero-icon OUT.png [SIZE] | kavero-icon OUT.h [SIZE] | kavero-icon OUT.svg\n", stderr);
        return 2;
    }
    const int size = argc > 2 ? std::atoi(argv[2]) : 256;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const bool svg = out.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    const bool header = out.endsWith(QStringLiteral(".h"));
    if (size < 16 || size > 1024 ||
        !(svg ? writeSvg(out) : header ? writeHeader(out, size) : writePng(out, size))) {
        std::fprintf(stderr, "kavero-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

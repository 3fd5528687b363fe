// SPDX-License-Identifier: MIT
// Rollwick: draws the program's icon, one die face in the program's greens.
//
// The scalable SVG and the 48 × 48 PNG come from the same table of shapes, so the two sizes of
// the icon cannot drift apart. Run it again after a change and commit both files:
//   rollwick_icon_generator <icon.svg> <icon.png>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextStream>
#include <array>
#include <cstdio>

namespace {

/// The icon's canvas: 48 × 48 units, one unit one pixel of the PNG.
constexpr int kSize = 48;

/// A filled shape of the icon: a rounded square when radius is below half its size, a circle
/// when it is exactly half.
struct Shape {
    double x, y, width, height, radius;
    QColor fill;
};

// The program's bar green shades the die along its left and bottom edges; the face and the pips
// take the body green and the lit grey of the dice pictures.
const QColor kShadow(0, 64, 0);
const QColor kFace(38, 136, 68);
const QColor kPip(226, 228, 226);

constexpr double kPipRadius = 4.0;

/// A pip centred at (cx, cy).
Shape Pip(double cx, double cy) {
    return {cx - kPipRadius, cy - kPipRadius, 2 * kPipRadius, 2 * kPipRadius, kPipRadius, kPip};
}

// The face stands 3 units up and to the right of its shadow; five pips, as on the die's face 5.
const std::array<Shape, 7> kShapes = {{
    {3, 6, 38, 38, 7, kShadow},
    {6, 3, 38, 38, 7, kFace},
    Pip(15, 12),
    Pip(35, 12),
    Pip(25, 22),
    Pip(15, 32),
    Pip(35, 32),
}};

/// Writes the shapes as SVG to path; returns false when the file cannot be written.
bool WriteSvg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kSize << "\" height=\"" << kSize
        << "\" viewBox=\"0 0 " << kSize << ' ' << kSize << "\">\n";
    for (const Shape& s : kShapes) {
        out << "  <rect x=\"" << s.x << "\" y=\"" << s.y << "\" width=\"" << s.width
            << "\" height=\"" << s.height << "\" rx=\"" << s.radius << "\" fill=\"" << s.fill.name()
            << "\"/>\n";
    }
    out << "</svg>\n";
    return out.status() == QTextStream::Ok && file.flush();
}

/// Paints the shapes on a transparent 48 × 48 image and saves it as PNG to path; returns false
/// when the file cannot be written.
bool WritePng(const QString& path) {
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Shape& s : kShapes) {
        painter.setBrush(s.fill);
        painter.drawRoundedRect(QRectF(s.x, s.y, s.width, s.height), s.radius, s.radius);
    }
    painter.end();
    return image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icon.svg> <icon.png>\n", argv[0]);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString png = QString::fromLocal8Bit(argv[2]);
    if (!WriteSvg(svg)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    if (!WritePng(png)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

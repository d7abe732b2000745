#include "artwork.h"

#include "formats.h"
#include "forms/metafile_format.h"
#include "stroke_font.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace picgen {

namespace {

// The game's own colours: blue boxes with white figures on white.
const QColor GameBlue(0x00, 0x00, 0xFF);
const QColor Gold(0xFF, 0xD0, 0x48);

// The oldest magic square, every line adding up to 15.
constexpr std::array<int, 9> LoShu = {2, 7, 6, 9, 5, 1, 4, 3, 8};

// A small fixed sequence, so that every run draws the same scattered stars.
class Scatter {
public:
    double next() {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<double>((state_ >> 8) & 0xFFFF) / 65536.0;
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_ = 20020;
};

QPen roundPen(const QColor& color, double width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Text of the stroke font centred on a point, in the middle of its capital height.
void drawCentredText(QPainter& painter, const QString& text, QPointF centre, double unit,
                     const QPen& pen) {
    const QPointF origin(centre.x() - strokeTextWidth(text, unit) / 2, centre.y() - 3.5 * unit);
    painter.strokePath(strokeText(text, origin, unit), pen);
}

QPainterPath star(QPointF centre, double outer, double inner, int points, double turn = 0) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = turn + i * std::numbers::pi / points - std::numbers::pi / 2;
        const QPointF p = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// The game's number box: blue, a lighter edge at the top, white figure.
void drawNumberBox(QPainter& painter, const QRectF& box, int number, double unit) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(box.translated(1.5, 2), 3, 3);
    painter.setBrush(GameBlue);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    painter.drawLine(box.topLeft() + QPointF(3, 1), box.topRight() + QPointF(-3, 1));
    drawCentredText(painter, QString::number(number), box.center(), unit,
                    roundPen(Qt::white, unit * 0.95));
}

} // namespace

// ---- Bitmaps -------------------------------------------------------------------------------

QByteArray bannerBitmap() {
    QImage image(350, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    sky.setColorAt(1, QColor(0xE6, 0xEC, 0xFF));
    painter.fillRect(image.rect(), sky);
    // Soft rings in the corner, like ripples behind the title.
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        painter.setPen(QPen(QColor(0xD6, 0xDF, 0xFF), 1.2));
        painter.drawEllipse(QPointF(350, 0), 40.0 + 22 * i, 40.0 + 22 * i);
    }
    painter.fillRect(QRect(0, 96, 350, 4), GameBlue);
    painter.fillRect(QRect(0, 95, 350, 1), QColor(0x9C, 0xAE, 0xFF));

    // A small magic square at the left, three boxes a side.
    const double cell = 24, gap = 4;
    const QPointF corner(16, 8);
    for (int i = 0; i < 9; ++i) {
        const QRectF box(corner.x() + (i % 3) * (cell + gap), corner.y() + (i / 3) * (cell + gap),
                         cell, cell);
        drawNumberBox(painter, box, LoShu[static_cast<std::size_t>(i)], 2.0);
    }

    // The title, with a pale shadow, and its line beneath.
    const double unit = 6.4;
    const QPointF title(122, 13);
    painter.strokePath(strokeText("Numora", title + QPointF(2.5, 2.5), unit),
                       roundPen(QColor(0xBF, 0xCB, 0xFF), unit * 1.05));
    painter.strokePath(strokeText("Numora", title, unit), roundPen(GameBlue, unit * 1.05));
    const double titleWidth = strokeTextWidth("Numora", unit);
    painter.setPen(QPen(QColor(0xA8, 0xB6, 0xF0), 1));
    painter.drawLine(QPointF(title.x(), 70.5), QPointF(title.x() + titleWidth, 70.5));
    const double tagUnit = 1.55;
    const QString tag = "magic squares";
    const double tagX = title.x() + (titleWidth - strokeTextWidth(tag, tagUnit)) / 2;
    painter.strokePath(strokeText(tag, QPointF(tagX, 76), tagUnit),
                       roundPen(QColor(0x44, 0x52, 0xA8), 1.45));
    // A spark beside the title.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xC0, 0x30));
    painter.drawPath(star(QPointF(title.x() + titleWidth + 9, 17), 6, 1.8, 4));
    painter.drawPath(star(QPointF(title.x() + titleWidth + 3, 29), 3, 1, 4));
    painter.end();
    return writeBmp24(image);
}

QByteArray victoryBitmap() {
    const int width = 464, height = 267;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(0x05, 0x0B, 0x5C));
    sky.setColorAt(0.6, QColor(0x0A, 0x24, 0xC8));
    sky.setColorAt(1, QColor(0x22, 0x4A, 0xFF));
    painter.fillRect(image.rect(), sky);

    const QPointF heart(width / 2.0, 160);
    // Rays of light from behind the square.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 24; i += 2) {
        const double a0 = i * std::numbers::pi / 12, a1 = (i + 1) * std::numbers::pi / 12;
        QPainterPath ray(heart);
        ray.lineTo(heart + QPointF(std::cos(a0), std::sin(a0)) * 400);
        ray.lineTo(heart + QPointF(std::cos(a1), std::sin(a1)) * 400);
        ray.closeSubpath();
        painter.fillPath(ray, QColor(255, 255, 255, 16));
    }
    QRadialGradient glow(heart, 150);
    glow.setColorAt(0, QColor(255, 230, 150, 120));
    glow.setColorAt(1, QColor(255, 230, 150, 0));
    painter.fillRect(image.rect(), glow);

    // Stars far away, and a few sparkling near.
    Scatter scatter;
    for (int i = 0; i < 90; ++i) {
        const QPointF p(scatter.between(0, width), scatter.between(0, height));
        const double r = scatter.between(0.4, 1.3);
        painter.setBrush(QColor(255, 255, 255, static_cast<int>(scatter.between(90, 230))));
        painter.drawEllipse(p, r, r);
    }
    const std::array<QPointF, 8> sparkles = {QPointF(40, 40),   QPointF(420, 34), QPointF(78, 210),
                                             QPointF(392, 222), QPointF(118, 96), QPointF(350, 88),
                                             QPointF(26, 140),  QPointF(440, 150)};
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        const double r = i % 2 == 0 ? 9 : 6;
        painter.setBrush(QColor(255, 255, 255, 60));
        painter.drawEllipse(sparkles[i], r * 0.55, r * 0.55);
        painter.setBrush(i % 3 == 0 ? Gold : QColor(Qt::white));
        painter.drawPath(star(sparkles[i], r, r * 0.22, 4));
    }
    // Confetti, kept out of the middle where the square stands.
    const std::array<QColor, 4> confetti = {Gold, QColor(0x8F, 0xE9, 0xFF),
                                            QColor(0xFF, 0x9E, 0xC4), QColor(Qt::white)};
    for (int i = 0; i < 70; ++i) {
        const QPointF p(scatter.between(0, width), scatter.between(0, height));
        const double angle = scatter.between(0, 180);
        const QColor c = confetti[static_cast<std::size_t>(i % 4)];
        if (std::abs(p.x() - heart.x()) < 120 && p.y() > 60)
            continue;
        painter.save();
        painter.translate(p);
        painter.rotate(angle);
        painter.setBrush(c);
        painter.drawRoundedRect(QRectF(-3.5, -1.5, 7, 3), 1, 1);
        painter.restore();
    }

    // Laurel branches at both sides of the square, curving up from below it.
    for (int side = -1; side <= 1; side += 2) {
        auto along = [&](double degrees) {
            const double t = degrees * std::numbers::pi / 180;
            return heart + QPointF(side * (86 + 32 * std::cos(t)), -84 * std::sin(t) + 4);
        };
        QPainterPath stem(along(-72));
        for (int d = -66; d <= 66; d += 6)
            stem.lineTo(along(d));
        painter.strokePath(stem, roundPen(QColor(0xE0, 0xA8, 0x28), 2));
        for (int i = 0; i < 9; ++i) {
            const double degrees = -64 + i * 16;
            const QPointF at = along(degrees);
            const QPointF next = along(degrees + 1);
            const double heading =
                std::atan2(next.y() - at.y(), next.x() - at.x()) * 180 / std::numbers::pi;
            for (int leaf = -1; leaf <= 1; leaf += 2) {
                painter.save();
                painter.translate(at);
                painter.rotate(heading + leaf * 35);
                painter.setBrush(leaf * side < 0 ? Gold : QColor(0xF2, 0xB8, 0x30));
                painter.drawEllipse(QRectF(0, -3, 13, 6));
                painter.restore();
            }
        }
        painter.setBrush(Gold);
        painter.drawEllipse(along(68), 3.5, 3.5);
    }

    // The square itself on a white tile, as the board shows it.
    const double cell = 44, gap = 6;
    const double side = 3 * cell + 2 * gap;
    const QRectF tile(heart.x() - side / 2 - 11, heart.y() - side / 2 - 11, side + 22, side + 22);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(tile.translated(3, 4), 12, 12);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Gold, 3));
    painter.drawRoundedRect(tile, 12, 12);
    for (int i = 0; i < 9; ++i) {
        const QRectF box(heart.x() - side / 2 + (i % 3) * (cell + gap),
                         heart.y() - side / 2 + (i / 3) * (cell + gap), cell, cell);
        drawNumberBox(painter, box, LoShu[static_cast<std::size_t>(i)], 3.7);
    }

    // The greeting, with a golden glow.
    const double unit = 5.4;
    const QPointF centre(heart.x(), 40);
    drawCentredText(painter, "You win!", centre + QPointF(2, 3), unit,
                    roundPen(QColor(0, 0, 40, 120), unit * 1.2));
    drawCentredText(painter, "You win!", centre, unit,
                    roundPen(QColor(255, 208, 72, 90), unit * 2.4));
    drawCentredText(painter, "You win!", centre, unit, roundPen(Gold, unit * 1.5));
    drawCentredText(painter, "You win!", centre, unit, roundPen(Qt::white, unit * 0.95));
    painter.end();
    return writeBmp24(image);
}

// ---- Metafiles -----------------------------------------------------------------------------

namespace {

// Metafile drawing helpers, in twips, the pen off unless asked for.
class Sketch {
public:
    Sketch(int width, int height) : wmf_(width, height) {
        wmf_.setWindowOrg(0, 0);
        wmf_.setWindowExt(width, height);
        wmf_.setBkMode(forms::wmf::BackgroundTransparent);
        nullPen_ = wmf_.createPen(forms::wmf::PenNull, 0, Qt::black);
        wmf_.selectObject(nullPen_);
    }

    WmfRecorder& wmf() { return wmf_; }

    // Selects a solid brush for the figures that follow, in place of the last one.
    void brush(QColor color) {
        const int next = wmf_.createBrush(forms::wmf::BrushSolid, color);
        wmf_.selectObject(next);
        if (brush_ >= 0)
            wmf_.deleteObject(brush_);
        brush_ = next;
    }
    void hollow() {
        const int next = wmf_.createBrush(forms::wmf::BrushNull, Qt::black);
        wmf_.selectObject(next);
        if (brush_ >= 0)
            wmf_.deleteObject(brush_);
        brush_ = next;
    }
    void pen(QColor color, int width) {
        const int next = wmf_.createPen(forms::wmf::PenSolid, width, color);
        wmf_.selectObject(next);
        if (pen_ >= 0)
            wmf_.deleteObject(pen_);
        pen_ = next;
    }
    void noPen() {
        wmf_.selectObject(nullPen_);
        if (pen_ >= 0)
            wmf_.deleteObject(pen_);
        pen_ = -1;
    }

    // Horizontal bands from one colour to another.
    void bands(int left, int top, int right, int bottom, QColor from, QColor to, int count) {
        for (int i = 0; i < count; ++i) {
            const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
            brush(QColor::fromRgbF(
                static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t)));
            wmf_.rectangle(left, top + (bottom - top) * i / count, right,
                           top + (bottom - top) * (i + 1) / count);
        }
    }

    QByteArray finish() {
        noPen();
        if (brush_ >= 0)
            wmf_.deleteObject(brush_);
        return wmf_.finish();
    }

private:
    WmfRecorder wmf_;
    int nullPen_ = -1;
    int pen_ = -1;
    int brush_ = -1;
};

std::vector<QPoint> wave(int left, int right, int baseline, int height, int waves, int bottom) {
    std::vector<QPoint> points;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const int x = left + static_cast<int>(std::lround((right - left) * t));
        const int y = baseline + static_cast<int>(
                                     std::lround(std::sin(t * waves * std::numbers::pi) * height));
        points.emplace_back(x, y);
    }
    points.emplace_back(right, bottom);
    points.emplace_back(left, bottom);
    return points;
}

} // namespace

QByteArray windowMetafile() {
    const int w = 2520, h = 1800;
    Sketch s(w, h);
    s.bands(0, 0, w, h, QColor(0xEE, 0xF2, 0xFF), QColor(0xE2, 0xE9, 0xFF), 12);
    // A lattice of small pale diamonds.
    s.brush(QColor(0xF8, 0xFA, 0xFF));
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 12; ++col) {
            const int cx = col * 240 + (row % 2) * 120 + 60, cy = row * 220 + 60;
            s.wmf().polygon({{cx, cy - 70}, {cx + 70, cy}, {cx, cy + 70}, {cx - 70, cy}});
        }
    }
    s.brush(QColor(0xC8, 0xD4, 0xFF));
    s.wmf().polygon(wave(0, w, h - 260, 70, 3, h));
    s.brush(GameBlue);
    s.wmf().polygon(wave(0, w, h - 120, 50, 2, h));
    return s.finish();
}

QByteArray statusMetafile() {
    const int w = 2520, h = 1800;
    Sketch s(w, h);
    s.bands(0, 0, w, h, QColor(0xFF, 0xFF, 0xFF), QColor(0xE4, 0xEB, 0xFF), 14);
    // Quiet circles at the right, away from the labels.
    s.brush(QColor(0xEE, 0xF2, 0xFF));
    s.wmf().ellipse(1620, 120, 2400, 900);
    s.brush(QColor(0xF6, 0xF8, 0xFF));
    s.wmf().ellipse(1800, 300, 2220, 720);
    s.brush(QColor(0xDA, 0xE3, 0xFF));
    s.wmf().polygon(wave(0, w, h - 230, 60, 2, h));
    s.brush(QColor(0xCE, 0xD9, 0xFF));
    s.wmf().polygon(wave(0, w, h - 120, 45, 3, h));
    s.hollow();
    s.pen(QColor(0xC4, 0xD0, 0xF6), 30);
    s.wmf().roundRect(15, 15, w - 15, h - 15, 240, 240);
    return s.finish();
}

QByteArray boardMetafile() {
    const int w = 6120, h = 3960;
    Sketch s(w, h);
    s.bands(0, 0, w, h, QColor(0xE3, 0xEA, 0xFF), QColor(0xF7, 0xF9, 0xFF), 22);
    s.brush(QColor(0xEC, 0xF1, 0xFF));
    s.wmf().ellipse(3900, -900, 6900, 2100);
    s.brush(QColor(0xF3, 0xF6, 0xFF));
    s.wmf().ellipse(4500, -500, 6500, 1500);
    s.brush(QColor(0xEA, 0xEF, 0xFF));
    s.wmf().ellipse(-700, 2100, 1500, 4300);
    // Faint rings and a few stars, like a quiet sky behind the boxes.
    s.hollow();
    s.pen(QColor(0xDA, 0xE2, 0xFF), 20);
    s.wmf().ellipse(2600, 1300, 4200, 2900);
    s.wmf().ellipse(2900, 1600, 3900, 2600);
    s.noPen();
    s.brush(QColor(0xD2, 0xDC, 0xFF));
    const std::array<QPoint, 7> stars = {QPoint(600, 420),   QPoint(2500, 300),  QPoint(5400, 900),
                                         QPoint(1500, 1500), QPoint(4700, 2400), QPoint(850, 2900),
                                         QPoint(3300, 3200)};
    for (QPoint c : stars) {
        std::vector<QPoint> points;
        for (int i = 0; i < 8; ++i) {
            const double r = i % 2 == 0 ? 120 : 34;
            const double a = i * std::numbers::pi / 4 - std::numbers::pi / 2;
            points.emplace_back(c.x() + static_cast<int>(std::lround(std::cos(a) * r)),
                                c.y() + static_cast<int>(std::lround(std::sin(a) * r)));
        }
        s.wmf().polygon(points);
    }
    // The name, watermark-pale, in the corner a small board leaves open.
    const int font = s.wmf().createFont(-480, 700, "Arial");
    s.wmf().selectObject(font);
    s.wmf().setTextColor(QColor(0xD0, 0xDA, 0xFF));
    s.wmf().setTextAlign(forms::wmf::AlignRight | forms::wmf::AlignBottom);
    s.wmf().textOut(5700, 3420, "Numora");
    s.wmf().deleteObject(font);
    // The picture ends in a wave, so where it stops looks meant.
    s.brush(QColor(0xD8, 0xE1, 0xFF));
    s.wmf().polygon(wave(0, w, h - 330, 70, 3, h));
    s.brush(QColor(0xB8, 0xC7, 0xFF));
    s.wmf().polygon(wave(0, w, h - 190, 55, 2, h));
    return s.finish();
}

// ---- Icons ---------------------------------------------------------------------------------

namespace {

// The sixteen colours every display has, in their usual order.
const std::vector<QRgb> Vga16 = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
enum Vga : std::uint8_t {
    Black = 0,
    DarkBlue = 4,
    Silver = 7,
    Grey = 8,
    Yellow = 11,
    Blue = 12,
    Cyan = 14,
    White = 15
};

// Three by five pixel figures, a row to each number, the top bit at the left.
constexpr std::array<std::array<std::uint8_t, 5>, 10> TinyDigits = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

class PixelArt {
public:
    explicit PixelArt(int bits) {
        image_.bitsPerPixel = bits;
        image_.palette = bits == 4 ? Vga16 : std::vector<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)};
        image_.pixels.assign(32 * 32, 0);
        image_.transparent.assign(32 * 32, true);
    }
    void set(int x, int y, std::uint8_t colour) {
        if (x < 0 || y < 0 || x >= 32 || y >= 32)
            return;
        const auto i = static_cast<std::size_t>(y * 32 + x);
        image_.pixels[i] = colour;
        image_.transparent[i] = false;
    }
    void clear(int x, int y) {
        if (x >= 0 && y >= 0 && x < 32 && y < 32)
            image_.transparent[static_cast<std::size_t>(y * 32 + x)] = true;
    }
    void box(int x, int y, int w, int h, std::uint8_t colour) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                set(i, j, colour);
    }
    void digit(int x, int y, int value, std::uint8_t colour) {
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (TinyDigits[static_cast<std::size_t>(value)][static_cast<std::size_t>(row)] &
                    (4 >> col))
                    set(x + col, y + row, colour);
    }
    const IconImage& image() const { return image_; }

private:
    IconImage image_;
};

// The program's icon: the magic square of three in blue boxes on a white tile.
IconImage magicSquareIcon() {
    PixelArt art(4);
    art.box(0, 0, 32, 32, DarkBlue);
    art.box(1, 1, 30, 30, White);
    for (int corner : {0, 31}) {
        art.clear(corner, 0);
        art.clear(corner, 31);
    }
    for (int i = 0; i < 9; ++i) {
        const int x = 2 + (i % 3) * 10, y = 2 + (i / 3) * 10;
        art.box(x, y, 8, 8, Blue);
        art.box(x + 1, y + 7, 7, 1, DarkBlue); // a shadow at the bottom and the right
        art.box(x + 7, y + 1, 1, 7, DarkBlue);
        art.digit(x + 2, y + 1, LoShu[static_cast<std::size_t>(i)], i == 4 ? Yellow : White);
    }
    return art.image();
}

// The about box's icon: a round blue badge with a white "i", in 16 or 2 colours.
IconImage infoIcon(int bits, bool spark) {
    PixelArt art(bits);
    const bool colour = bits == 4;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
            if (d > 15.6)
                continue;
            if (colour)
                art.set(x, y, d > 14.4 ? DarkBlue : Blue);
            else
                art.set(x, y, d > 13.6 ? 0 : 1);
        }
    }
    if (colour) {
        // A thin glint along the upper left of the badge's face.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
                const double d = std::hypot(dx, dy);
                const double angle = std::atan2(-dy, -dx) * 180 / std::numbers::pi;
                if (d > 11.6 && d < 12.9 && angle > 18 && angle < 72)
                    art.set(x, y, Cyan);
            }
    }
    const std::uint8_t ink = colour ? White : 0;
    const std::uint8_t shade = colour ? DarkBlue : 1;
    auto letter = [&](int dx, int dy, std::uint8_t c) {
        art.box(14 + dx, 6 + dy, 4, 4, c); // the dot
        art.box(12 + dx, 12 + dy, 6, 2, c);
        art.box(14 + dx, 12 + dy, 4, 12, c);
        art.box(12 + dx, 23 + dy, 8, 2, c);
    };
    if (colour)
        letter(1, 1, shade);
    letter(0, 0, ink);
    // Round off the dot's corners.
    for (auto [x, y] : {std::pair{14, 6}, std::pair{17, 6}, std::pair{14, 9}, std::pair{17, 9}})
        art.set(x, y, colour ? Blue : 1);
    if (colour) {
        art.set(18, 10, shade);
        art.set(18, 7, shade);
    }
    if (spark) {
        for (int i = -3; i <= 3; ++i) {
            art.set(25 + i, 6, Yellow);
            art.set(25, 6 + i, Yellow);
        }
        art.set(24, 5, Yellow);
        art.set(26, 5, Yellow);
        art.set(24, 7, Yellow);
        art.set(26, 7, Yellow);
        art.set(25, 6, White);
    }
    return art.image();
}

} // namespace

QByteArray programIcon() {
    return writeIcon({magicSquareIcon()});
}

QByteArray aboutIcon() {
    return writeIcon({infoIcon(4, false), infoIcon(4, true), infoIcon(1, false)});
}

} // namespace picgen

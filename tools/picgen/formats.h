// The file formats the generator writes, byte by byte in little-endian order: uncompressed 24-bit
// BMP, ICO with paletted images and their masks, and placeable Windows metafiles.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

namespace picgen {

// Appends little-endian fields.
class ByteWriter {
public:
    void u8(unsigned value) { bytes_.append(static_cast<char>(value & 0xFF)); }
    void u16(unsigned value) {
        u8(value);
        u8(value >> 8);
    }
    void s16(int value) { u16(static_cast<unsigned>(value) & 0xFFFF); }
    void u32(std::uint32_t value) {
        u16(value & 0xFFFF);
        u16(value >> 16);
    }
    void raw(const QByteArray& bytes) { bytes_.append(bytes); }
    void putU16(qsizetype at, unsigned value);
    void putU32(qsizetype at, std::uint32_t value);
    qsizetype size() const { return bytes_.size(); }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// A 24-bit bottom-up BMP: 14-byte file header, 40-byte BITMAPINFOHEADER, pixels at offset 54.
// The image size field is 0, as uncompressed bitmaps allow; resolutions and colour counts are 0.
QByteArray writeBmp24(const QImage& image);

// One icon image: a palette of 2 or 16 colours, one palette index per pixel (rows top-down) and
// the pixels that are see-through.
struct IconImage {
    int width = 32;
    int height = 32;
    int bitsPerPixel = 4; // 1 or 4
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> pixels;
    std::vector<bool> transparent;
};

QByteArray writeIcon(const std::vector<IconImage>& images);

// Records a placeable metafile whose bounding box is (0, 0)-(width, height) in units of which
// unitsPerInch make an inch, keeping the object table as a player will.
class WmfRecorder {
public:
    WmfRecorder(int width, int height, int unitsPerInch = 1440);

    void setWindowOrg(int x, int y);
    void setWindowExt(int x, int y);
    void setBkMode(int mode); // forms::wmf::BackgroundMode
    void setTextColor(QColor color);
    void setTextAlign(unsigned align);
    void setPolyFillMode(int mode); // forms::wmf::PolyFillMode

    int createPen(int style, int width, QColor color);
    int createBrush(int style, QColor color, int hatch = 0);
    int createFont(int height, int weight, const QString& face);
    void selectObject(int index);
    void deleteObject(int index);

    void rectangle(int left, int top, int right, int bottom);
    void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void ellipse(int left, int top, int right, int bottom);
    void polygon(const std::vector<QPoint>& points);
    void polyline(const std::vector<QPoint>& points);
    void textOut(int x, int y, const QByteArray& text);

    // Ends the record stream and gives the whole file.
    QByteArray finish();

private:
    void record(unsigned function, const std::vector<int>& words);
    int addObject();

    int width_, height_, unitsPerInch_;
    ByteWriter records_;
    std::vector<bool> slots_;
    std::uint32_t maxRecordWords_ = 3;
};

} // namespace picgen

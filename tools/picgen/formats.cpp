#include "formats.h"

#include "forms/metafile_format.h"

#include <algorithm>
#include <stdexcept>

namespace picgen {

void ByteWriter::putU16(qsizetype at, unsigned value) {
    bytes_[at] = static_cast<char>(value & 0xFF);
    bytes_[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void ByteWriter::putU32(qsizetype at, std::uint32_t value) {
    putU16(at, value & 0xFFFF);
    putU16(at + 2, value >> 16);
}

QByteArray writeBmp24(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    const std::uint32_t fileSize = 54 + stride * static_cast<std::uint32_t>(height);

    ByteWriter out;
    // BITMAPFILEHEADER
    out.u8('B');
    out.u8('M');
    out.u32(fileSize);
    out.u16(0);
    out.u16(0);
    out.u32(54);
    // BITMAPINFOHEADER
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height)); // positive: rows bottom-up
    out.u16(1);                                  // planes
    out.u16(24);                                 // bits per pixel
    out.u32(0);                                  // no compression
    out.u32(0);                                  // image size: may be 0 when uncompressed
    out.u32(0);                                  // horizontal resolution
    out.u32(0);                                  // vertical resolution
    out.u32(0);                                  // colours used
    out.u32(0);                                  // important colours
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.u8(static_cast<unsigned>(qBlue(line[x])));
            out.u8(static_cast<unsigned>(qGreen(line[x])));
            out.u8(static_cast<unsigned>(qRed(line[x])));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < stride; ++pad)
            out.u8(0);
    }
    return out.bytes();
}

namespace {

QByteArray iconImageBytes(const IconImage& image) {
    const int bits = image.bitsPerPixel;
    const std::size_t colours = std::size_t{1} << bits;
    if (image.palette.size() != colours ||
        image.pixels.size() != static_cast<std::size_t>(image.width * image.height) ||
        image.transparent.size() != image.pixels.size())
        throw std::invalid_argument("icon image does not match its depth or size");
    const int xorStride = (image.width * bits + 31) / 32 * 4;
    const int andStride = (image.width + 31) / 32 * 4;

    ByteWriter out;
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(image.width));
    out.u32(static_cast<std::uint32_t>(image.height * 2)); // colour rows and mask rows
    out.u16(1);
    out.u16(static_cast<unsigned>(bits));
    out.u32(0);
    out.u32(static_cast<std::uint32_t>((xorStride + andStride) * image.height));
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    for (QRgb colour : image.palette) {
        out.u8(static_cast<unsigned>(qBlue(colour)));
        out.u8(static_cast<unsigned>(qGreen(colour)));
        out.u8(static_cast<unsigned>(qRed(colour)));
        out.u8(0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(xorStride), 0);
        for (int x = 0; x < image.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * image.width + x);
            // See-through pixels hold colour 0 (black) so the screen shows through unchanged.
            const unsigned index = image.transparent[i] ? 0 : image.pixels[i];
            const int bit = x * bits;
            row[static_cast<std::size_t>(bit / 8)] |=
                static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
        }
        for (std::uint8_t byte : row)
            out.u8(byte);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(andStride), 0);
        for (int x = 0; x < image.width; ++x) {
            if (image.transparent[static_cast<std::size_t>(y * image.width + x)])
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        for (std::uint8_t byte : row)
            out.u8(byte);
    }
    return out.bytes();
}

} // namespace

QByteArray writeIcon(const std::vector<IconImage>& images) {
    std::vector<QByteArray> bodies;
    for (const IconImage& image : images)
        bodies.push_back(iconImageBytes(image));

    ByteWriter out;
    out.u16(0); // reserved
    out.u16(1); // an icon, not a cursor
    out.u16(static_cast<unsigned>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        out.u8(static_cast<unsigned>(image.width));
        out.u8(static_cast<unsigned>(image.height));
        out.u8(image.bitsPerPixel >= 8 ? 0 : 1u << image.bitsPerPixel);
        out.u8(0);
        out.u16(1);
        out.u16(static_cast<unsigned>(image.bitsPerPixel));
        out.u32(static_cast<std::uint32_t>(bodies[i].size()));
        out.u32(offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out.raw(body);
    return out.bytes();
}

// ---- WmfRecorder ---------------------------------------------------------------------------

namespace {

unsigned colorRefLow(QColor c) {
    return static_cast<unsigned>(c.red()) | static_cast<unsigned>(c.green()) << 8;
}

unsigned colorRefHigh(QColor c) {
    return static_cast<unsigned>(c.blue());
}

} // namespace

WmfRecorder::WmfRecorder(int width, int height, int unitsPerInch)
    : width_(width), height_(height), unitsPerInch_(unitsPerInch) {}

void WmfRecorder::record(unsigned function, const std::vector<int>& words) {
    const auto size = static_cast<std::uint32_t>(3 + words.size());
    records_.u32(size);
    records_.u16(function);
    for (int word : words)
        records_.s16(word);
    maxRecordWords_ = std::max(maxRecordWords_, size);
}

int WmfRecorder::addObject() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) {
            slots_[i] = true;
            return static_cast<int>(i);
        }
    }
    slots_.push_back(true);
    return static_cast<int>(slots_.size() - 1);
}

// Coordinates go in y, x order, and boxes as bottom, right, top, left, as the format has them.
void WmfRecorder::setWindowOrg(int x, int y) {
    record(forms::wmf::SetWindowOrg, {y, x});
}

void WmfRecorder::setWindowExt(int x, int y) {
    record(forms::wmf::SetWindowExt, {y, x});
}

void WmfRecorder::setBkMode(int mode) {
    record(forms::wmf::SetBkMode, {mode});
}

void WmfRecorder::setTextColor(QColor color) {
    record(forms::wmf::SetTextColor,
           {static_cast<int>(colorRefLow(color)), static_cast<int>(colorRefHigh(color))});
}

void WmfRecorder::setTextAlign(unsigned align) {
    record(forms::wmf::SetTextAlign, {static_cast<int>(align)});
}

void WmfRecorder::setPolyFillMode(int mode) {
    record(forms::wmf::SetPolyFillMode, {mode});
}

int WmfRecorder::createPen(int style, int width, QColor color) {
    record(forms::wmf::CreatePenIndirect, {style, width, 0, static_cast<int>(colorRefLow(color)),
                                           static_cast<int>(colorRefHigh(color))});
    return addObject();
}

int WmfRecorder::createBrush(int style, QColor color, int hatch) {
    record(forms::wmf::CreateBrushIndirect, {style, static_cast<int>(colorRefLow(color)),
                                             static_cast<int>(colorRefHigh(color)), hatch});
    return addObject();
}

int WmfRecorder::createFont(int height, int weight, const QString& face) {
    // Height, width, escapement, orientation, weight, then eight one-byte fields and the face.
    std::vector<int> words = {height, 0, 0, 0, weight, 0, 0, 0, 0};
    QByteArray name = face.toLatin1().left(31);
    name.append('\0');
    if (name.size() % 2 != 0)
        name.append('\0');
    for (qsizetype i = 0; i < name.size(); i += 2)
        words.push_back(static_cast<std::uint8_t>(name[i]) | static_cast<std::uint8_t>(name[i + 1])
                                                                 << 8);
    record(forms::wmf::CreateFontIndirect, words);
    return addObject();
}

void WmfRecorder::selectObject(int index) {
    record(forms::wmf::SelectObject, {index});
}

void WmfRecorder::deleteObject(int index) {
    record(forms::wmf::DeleteObject, {index});
    slots_.at(static_cast<std::size_t>(index)) = false;
}

void WmfRecorder::rectangle(int left, int top, int right, int bottom) {
    record(forms::wmf::Rectangle, {bottom, right, top, left});
}

void WmfRecorder::roundRect(int left, int top, int right, int bottom, int cornerWidth,
                            int cornerHeight) {
    record(forms::wmf::RoundRect, {cornerHeight, cornerWidth, bottom, right, top, left});
}

void WmfRecorder::ellipse(int left, int top, int right, int bottom) {
    record(forms::wmf::Ellipse, {bottom, right, top, left});
}

void WmfRecorder::polygon(const std::vector<QPoint>& points) {
    std::vector<int> words = {static_cast<int>(points.size())};
    for (QPoint p : points) {
        words.push_back(p.x());
        words.push_back(p.y());
    }
    record(forms::wmf::Polygon, words);
}

void WmfRecorder::polyline(const std::vector<QPoint>& points) {
    std::vector<int> words = {static_cast<int>(points.size())};
    for (QPoint p : points) {
        words.push_back(p.x());
        words.push_back(p.y());
    }
    record(forms::wmf::Polyline, words);
}

void WmfRecorder::textOut(int x, int y, const QByteArray& text) {
    std::vector<int> words = {static_cast<int>(text.size())};
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const unsigned low = static_cast<std::uint8_t>(text[i]);
        const unsigned high = i + 1 < text.size() ? static_cast<std::uint8_t>(text[i + 1]) : 0;
        words.push_back(static_cast<int>(low | high << 8));
    }
    words.push_back(y);
    words.push_back(x);
    record(forms::wmf::TextOut, words);
}

QByteArray WmfRecorder::finish() {
    record(forms::wmf::EndOfFile, {});

    ByteWriter out;
    // The placeable header; its checksum is the XOR of the ten words before it.
    out.u32(forms::wmf::PlaceableKey);
    out.u16(0);
    out.s16(0);
    out.s16(0);
    out.s16(width_);
    out.s16(height_);
    out.u16(static_cast<unsigned>(unitsPerInch_));
    out.u32(0);
    unsigned checksum = 0;
    for (qsizetype i = 0; i < 20; i += 2)
        checksum ^= static_cast<std::uint8_t>(out.bytes()[i]) |
                    static_cast<std::uint8_t>(out.bytes()[i + 1]) << 8;
    out.u16(checksum);
    // The metafile header: the memory type that placeable files carry, 9 words, version 3.0,
    // sizes in words.
    out.u16(forms::wmf::MemoryMetafile);
    out.u16(static_cast<unsigned>(forms::wmf::MetaHeaderBytes / 2));
    out.u16(forms::wmf::Version300);
    out.u32(static_cast<std::uint32_t>(9 + records_.size() / 2));
    out.u16(static_cast<unsigned>(slots_.size()));
    out.u32(maxRecordWords_);
    out.u16(0);
    out.raw(records_.bytes());
    return out.bytes();
}

} // namespace picgen

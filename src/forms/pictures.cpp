/*
 * Turns the bytes of bitmaps, icons and placeable metafiles into Picture values, then measures and
 * draws them. A resource path goes to picture(), which answers from its cache or passes the bytes
 * to Picture::fromBytes, where the leading bytes choose the decoder. A failed decode comes back as
 * a null image or an empty list and ends as a Picture of Kind::None, which draws nothing. The byte
 * readers do no bounds checks, so the decoders test a range before reading from it.
 */
#include "forms/pictures.h"

#include "forms/units.h"

#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <cmath>
#include <cstdint>
#include <map>

namespace forms {

namespace {

// Reads a little-endian value: the bytes 18 00 (hex) give 24. The casts keep bytes above 127 from
// being sign-extended where char is signed. The caller must have checked that both bytes exist.
std::uint32_t u16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}

std::uint32_t u32(const QByteArray& b, qsizetype at) {
    return u16(b, at) | u16(b, at + 2) << 16;
}

// Subtracts instead of adding offset and length, so no sum can wrap whatever a file claims. With
// 100 bytes, offset 90 and length 10 fit, while length 11 does not.
bool fits(const QByteArray& b, std::uint64_t offset, std::uint64_t length) {
    const auto size = static_cast<std::uint64_t>(b.size());
    return offset <= size && length <= size - offset;
}

// One image of an icon: a BITMAPINFOHEADER, a colour table for up to 8 bits per pixel, the
// colour rows and the transparency mask rows, both bottom-up.
QImage decodeIconImage(const QByteArray& b, qsizetype at, qsizetype length) {
    // An icon entry may hold a whole PNG file instead of a bitmap header. Data that fails to load
    // stays a null image through the conversion.
    if (length >= 8 && b.mid(at, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8))
        return QImage::fromData(b.mid(at, length), "PNG").convertToFormat(QImage::Format_ARGB32);
    if (length < 40 || u32(b, at) < 40 || u32(b, at) > static_cast<std::uint64_t>(length))
        return {};
    const auto width = static_cast<std::int32_t>(u32(b, at + 4));
    const auto doubledHeight = static_cast<std::int32_t>(u32(b, at + 8));
    const std::uint32_t bits = u16(b, at + 14);
    const std::uint32_t compression = u32(b, at + 16);
    const std::uint32_t used = u32(b, at + 32);
    // In an icon the header's height counts the colour rows and the mask rows together, so 64
    // means an image 32 pixels high.
    const int height = doubledHeight / 2;
    if (width <= 0 || width > 256 || height <= 0 || height > 256 || compression != 0)
        return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return {};

    // A stored count of 0 means a full table, for example 16 entries at 4 bits. Above 8 bits the
    // count is ignored and no table is skipped.
    const std::uint64_t colours = bits <= 8 ? (used != 0 ? used : 1u << bits) : 0;
    if (colours > 256)
        return {};
    const std::uint64_t paletteAt = static_cast<std::uint64_t>(at) + u32(b, at);
    // Rows are padded to 4-byte groups: 18 pixels at 4 bits are 72 bits, and (72 + 31) / 32 * 4
    // gives 12 bytes. The mask has one bit per pixel, so its 18 bits take 4 bytes.
    const std::uint64_t xorStride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t andStride = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
    const std::uint64_t xorAt = paletteAt + colours * 4;
    const std::uint64_t andAt = xorAt + xorStride * height;
    const std::uint64_t end = andAt + andStride * height;
    // This single check covers the reads in both pixel loops, which index without tests of their
    // own.
    if (end > static_cast<std::uint64_t>(at + length) || !fits(b, 0, end))
        return {};

    QImage image(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const std::uint64_t row = xorAt + xorStride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb pixel;
            if (bits <= 8) {
                const std::uint64_t bit = static_cast<std::uint64_t>(x) * bits;
                const auto byte =
                    static_cast<std::uint8_t>(b[static_cast<qsizetype>(row + bit / 8)]);
                // The leftmost pixel sits in the highest bits of its byte: at 4 bits, x = 0 gives
                // shift 4 and x = 1 gives shift 0.
                const unsigned shift = 8 - bits - bit % 8;
                unsigned index = (byte >> shift) & ((1u << bits) - 1);
                // The table may be shorter than the pixel's bits can address; without this
                // fallback the lookup would run on into the pixel rows.
                if (index >= colours)
                    index = 0;
                const std::uint64_t entry = paletteAt + index * 4;
                pixel = qRgb(static_cast<std::uint8_t>(b[static_cast<qsizetype>(entry + 2)]),
                             static_cast<std::uint8_t>(b[static_cast<qsizetype>(entry + 1)]),
                             static_cast<std::uint8_t>(b[static_cast<qsizetype>(entry)]));
            } else {
                const auto p =
                    static_cast<qsizetype>(row + static_cast<std::uint64_t>(x) * bits / 8);
                const int alpha = bits == 32 ? static_cast<std::uint8_t>(b[p + 3]) : 255;
                // A 32-bit image whose alpha bytes are all 0 would come out invisible if taken
                // literally, so one nonzero alpha decides whether the mask is skipped.
                anyAlpha = anyAlpha || (bits == 32 && alpha != 0);
                pixel =
                    qRgba(static_cast<std::uint8_t>(b[p + 2]), static_cast<std::uint8_t>(b[p + 1]),
                          static_cast<std::uint8_t>(b[p]), alpha);
            }
            out[x] = pixel;
        }
    }
    // The mask marks the see-through pixels, unless 32-bit pixels carry their own alpha.
    if (bits != 32 || !anyAlpha) {
        for (int y = 0; y < height; ++y) {
            const std::uint64_t row = andAt + andStride * (height - 1 - y);
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const auto byte = static_cast<std::uint8_t>(b[static_cast<qsizetype>(row + x / 8)]);
                const bool clear = (byte >> (7 - x % 8)) & 1;
                // Forcing alpha to 255 matters for the 32-bit images that get here, as their
                // pixels still carry alpha 0.
                out[x] = clear ? qRgba(0, 0, 0, 0) : (out[x] | 0xFF000000u);
            }
        }
    }
    return image;
}

// An uncompressed 24-bit bitmap, the kind the designs' pictures are, read straight from its
// rows; a null image for any other kind of bitmap.
QImage decodeBitmap24(const QByteArray& b) {
    // 54 bytes are the 14-byte file header plus the smallest info header accepted, so the fixed
    // offsets below stay in range. A null result is not final: fromBytes then tries Qt's reader.
    if (!fits(b, 0, 54) || u32(b, 14) < 40)
        return {};
    // Rows that would start inside the headers make no bitmap; Qt's reader judges those.
    const std::uint32_t dataAt = u32(b, 10);
    if (dataAt < 14 + static_cast<std::uint64_t>(u32(b, 14)))
        return {};
    const auto width = static_cast<std::int32_t>(u32(b, 18));
    const auto rawHeight = static_cast<std::int32_t>(u32(b, 22));
    if (u16(b, 26) != 1 || u16(b, 28) != 24 || u32(b, 30) != 0)
        return {};
    const bool topDown = rawHeight < 0;
    // A negative height marks rows stored top first. The sign is changed in 64 bits because the
    // lowest 32-bit value has no positive counterpart in 32.
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    if (width <= 0 || width > 32768 || height <= 0 || height > 32768)
        return {};
    // Rows are padded to 4 bytes: 5 pixels need 15 bytes and occupy 16.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    if (!fits(b, dataAt, stride * static_cast<std::uint64_t>(height)))
        return {};
    QImage image(width, static_cast<int>(height), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const int fileRow = topDown ? y : image.height() - 1 - y;
        const auto* in = reinterpret_cast<const std::uint8_t*>(b.constData()) + dataAt +
                         stride * static_cast<std::uint64_t>(fileRow);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

} // namespace

// A 6-byte header is followed by 16-byte entries holding the length and offset of their images.
// One image that is out of range or undecodable empties the whole result, so callers get no
// partial list.
QList<QImage> decodeIcon(const QByteArray& b) {
    if (!fits(b, 0, 6) || u16(b, 0) != 0 || u16(b, 2) != 1)
        return {};
    const std::uint32_t count = u16(b, 4);
    if (count == 0 || !fits(b, 6, static_cast<std::uint64_t>(count) * 16))
        return {};
    QList<QImage> images;
    for (std::uint32_t i = 0; i < count; ++i) {
        const qsizetype entry = 6 + static_cast<qsizetype>(i) * 16;
        const std::uint32_t length = u32(b, entry + 8);
        const std::uint32_t offset = u32(b, entry + 12);
        if (!fits(b, offset, length))
            return {};
        QImage image = decodeIconImage(b, offset, length);
        if (image.isNull())
            return {};
        images << image;
    }
    return images;
}

Picture Picture::fromImage(const QImage& image) {
    Picture picture;
    if (image.isNull())
        return picture;
    picture.kind_ = Kind::Bitmap;
    picture.image_ = image;
    return picture;
}

// Sets the kind and the metafile together; the size and drawing functions go by the kind alone and
// dereference the optional without testing it.
Picture Picture::fromMetafile(const Metafile& metafile) {
    Picture picture;
    picture.kind_ = Kind::Metafile;
    picture.metafile_ = metafile;
    return picture;
}

// Copying the first image into image_ lets measuring and drawing treat an icon just like a bitmap.
Picture Picture::fromIconImages(const QList<QImage>& images) {
    Picture picture;
    if (images.isEmpty())
        return picture;
    picture.kind_ = Kind::Icon;
    picture.iconImages_ = images;
    picture.image_ = images.front();
    return picture;
}

Picture Picture::fromBytes(const QByteArray& bytes) {
    if (bytes.startsWith("BM")) {
        // The common kind is read here; the image readers are loaded only for the others.
        const QImage direct = decodeBitmap24(bytes);
        return fromImage(direct.isNull() ? QImage::fromData(bytes, "BMP") : direct);
    }
    if (bytes.startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4))) {
        const std::optional<Metafile> metafile = Metafile::fromBytes(bytes);
        return metafile ? fromMetafile(*metafile) : Picture();
    }
    // The explicit length is needed because this signature starts with a zero byte, where a plain
    // C string would end.
    if (bytes.startsWith(QByteArray("\0\0\1\0", 4)))
        return fromIconImages(decodeIcon(bytes));
    return {};
}

QSize Picture::sizePixels() const {
    switch (kind_) {
    case Kind::Bitmap:
    case Kind::Icon:
        return image_.size();
    case Kind::Metafile:
        return metafile_->sizePixels();
    case Kind::None:
        break;
    }
    return {};
}

QSizeF Picture::sizeTwips() const {
    if (kind_ == Kind::Metafile)
        return metafile_->sizeTwips();
    const QSize pixels = sizePixels();
    return QSizeF(pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height()));
}

// A metafile or an empty picture has a null image_, which the loop skips, so the result is then an
// empty icon.
QIcon Picture::icon() const {
    QIcon icon;
    const QList<QImage> images = kind_ == Kind::Icon ? iconImages_ : QList<QImage>{image_};
    for (const QImage& image : images) {
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

const Picture& picture(const QString& resourcePath) {
    // Pictures never change while the program runs, so each is decoded once; the map's nodes
    // stay put, so the references handed out stay good.
    static std::map<QString, Picture> cache;
    const auto found = cache.find(resourcePath);
    if (found != cache.end())
        return found->second;
    // Read in place: an uncompressed resource is not copied on its way to the decoder.
    const QResource resource(resourcePath);
    Picture decoded;
    if (resource.isValid())
        decoded = Picture::fromBytes(resource.uncompressedData());
    // A missing or undecodable resource is stored as well, so later calls get the same empty
    // picture without another attempt.
    return cache.emplace(resourcePath, decoded).first->second;
}

void drawPicture(QPainter& painter, const Picture& picture, const QRect& targetPixels) {
    switch (picture.kind()) {
    case Picture::Kind::Bitmap:
    case Picture::Kind::Icon:
        painter.drawImage(targetPixels, picture.image());
        break;
    case Picture::Kind::Metafile:
        picture.metafile()->play(painter, targetPixels);
        break;
    case Picture::Kind::None:
        break;
    }
}

void drawPictureAt(QPainter& painter, const Picture& picture, const QPoint& topLeft) {
    drawPicture(painter, picture, QRect(topLeft, picture.sizePixels()));
}

} // namespace forms

// Feeds arbitrary bytes to the picture reader: the icon and 24-bit bitmap decoding the program
// does itself, and the choice between bitmap, metafile and icon by the first bytes. An icon that
// decodes has as many images as its directory says, each of the size its own header gives and
// within 256 x 256, and, but for 32-bit images, each pixel clear exactly where its mask bit is
// set and opaque elsewhere. A bitmap comes out as Qt's BMP reader reads it. Whatever decodes is
// drawn.
#include "forms/pictures.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Fontconfig keeps a few blocks for the life of the process that the leak checker cannot see;
// they are not the reader's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

std::uint32_t le(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(b[at + i]);
    return value;
}

bool startsWith(const QByteArray& b, const char* prefix, qsizetype length) {
    return b.startsWith(QByteArray(prefix, length));
}

// One plane of 24 bits a pixel, no compression, and every row inside the file after the headers.
bool completeBitmap24(const QByteArray& b) {
    if (b.size() < 54)
        return false;
    const std::uint64_t header = le(b, 14, 4);
    const std::uint64_t dataAt = le(b, 10, 4);
    const auto width = static_cast<std::int32_t>(le(b, 18, 4));
    const auto height = static_cast<std::int32_t>(le(b, 22, 4));
    if (header < 40 || dataAt < 14 + header || le(b, 26, 2) != 1 || le(b, 28, 2) != 24 ||
        le(b, 30, 4) != 0 || width <= 0 || width > 32768 || height == 0 || height < -32768 ||
        height > 32768)
        return false;
    const std::uint64_t rows =
        static_cast<std::uint64_t>(height < 0 ? -std::int64_t{height} : height);
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    return dataAt + stride * rows <= static_cast<std::uint64_t>(b.size());
}

void checkIcon(const QByteArray& bytes, const QList<QImage>& images) {
    if (images.isEmpty())
        return;
    check(bytes.size() >= 6 && le(bytes, 0, 2) == 0 && le(bytes, 2, 2) == 1);
    check(static_cast<std::uint32_t>(images.size()) == le(bytes, 4, 2));
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        check(image.format() == QImage::Format_ARGB32);
        check(image.width() >= 1 && image.width() <= 256);
        check(image.height() >= 1 && image.height() <= 256);
        const qsizetype entry = 6 + i * 16;
        const std::uint32_t length = le(bytes, entry + 8, 4);
        const std::uint32_t offset = le(bytes, entry + 12, 4);
        check(offset <= static_cast<std::uint64_t>(bytes.size()) &&
              length <= static_cast<std::uint64_t>(bytes.size()) - offset);
        if (bytes.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8))
            continue;
        check(length >= 40);
        check(image.width() == static_cast<std::int32_t>(le(bytes, offset + 4, 4)));
        check(image.height() == static_cast<std::int32_t>(le(bytes, offset + 8, 4)) / 2);
        const std::uint32_t bits = le(bytes, offset + 14, 2);
        check(bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32);
        if (bits == 32)
            continue;
        // The mask follows the colour table and the colour rows; both run bottom-up, each row
        // padded to 4 bytes. A set bit is a clear pixel, every other pixel is opaque.
        const std::uint32_t used = le(bytes, offset + 32, 4);
        const std::uint64_t colours = bits <= 8 ? (used != 0 ? used : 1u << bits) : 0;
        const std::uint64_t w = static_cast<std::uint64_t>(image.width());
        const std::uint64_t h = static_cast<std::uint64_t>(image.height());
        const std::uint64_t maskAt =
            offset + le(bytes, offset, 4) + colours * 4 + (w * bits + 31) / 32 * 4 * h;
        const std::uint64_t maskStride = (w + 31) / 32 * 4;
        check(maskAt + maskStride * h <= static_cast<std::uint64_t>(bytes.size()));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const auto at = static_cast<qsizetype>(
                    maskAt + maskStride * (h - 1 - static_cast<std::uint64_t>(y)) +
                    static_cast<std::uint64_t>(x) / 8);
                const bool clear = (static_cast<std::uint8_t>(bytes[at]) >> (7 - x % 8)) & 1;
                check(qAlpha(image.pixel(x, y)) == (clear ? 0 : 255));
            }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QImage> images = forms::decodeIcon(bytes);
    checkIcon(bytes, images);

    const forms::Picture picture = forms::Picture::fromBytes(bytes);
    using Kind = forms::Picture::Kind;
    if (startsWith(bytes, "BM", 2)) {
        check(picture.kind() == Kind::Bitmap || picture.isNull());
        // A whole uncompressed 24-bit bitmap, read without Qt's readers, must come out as Qt's
        // BMP reader reads it. (For a file cut short Qt leaves rows unwritten: no comparison.)
        if (completeBitmap24(bytes)) {
            const QImage qt = QImage::fromData(bytes, "BMP");
            check(picture.kind() == Kind::Bitmap);
            if (!qt.isNull())
                check(picture.image().convertToFormat(QImage::Format_RGB32) ==
                      qt.convertToFormat(QImage::Format_RGB32));
        }
    } else if (startsWith(bytes, "\xD7\xCD\xC6\x9A", 4))
        check(picture.kind() == Kind::Metafile || picture.isNull());
    else if (startsWith(bytes, "\0\0\1\0", 4))
        check(picture.kind() == (images.isEmpty() ? Kind::None : Kind::Icon));
    else
        check(picture.isNull());
    if (picture.kind() == Kind::Icon) {
        check(picture.iconImages() == images);
        check(picture.image() == images.front());
        (void)picture.icon();
    }
    if (picture.isNull())
        return 0;
    check(!picture.sizePixels().isEmpty() || picture.kind() == Kind::Metafile);
    QImage target(48, 32, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter painter(&target);
    forms::drawPicture(painter, picture, QRect(0, 0, 48, 32));
    forms::drawPictureAt(painter, picture, QPoint(-4, -4));
    return 0;
}

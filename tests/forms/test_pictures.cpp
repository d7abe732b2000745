// The metafile player on small metafiles made here, the program's picture files as the resources
// hold them, and the picture controls as they appear on screen.
#include "forms/metafile.h"
#include "forms/picture_controls.h"
#include "forms/pictures.h"

#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <cstdint>
#include <initializer_list>

using forms::Metafile;
using forms::Picture;

// The control tests hand Picture values from their data tables to QFETCH, which carries them
// through Qt's meta-type system; the declaration has to stand at global scope, ahead of that use.
Q_DECLARE_METATYPE(forms::Picture)

namespace {

// Builds a placeable metafile record by record, written from the format's own description.
class WmfBuilder {
public:
    // Header values, read only when bytes() runs, so a test may set them before or after it adds
    // records. With this default box of 100 x 100 units played onto 100 x 100 pixels, one unit is
    // one pixel.
    int left = 0, top = 0, right = 100, bottom = 100;
    int unitsPerInch = 1440;
    int objects = 8;

    // The size that opens a record counts 16-bit words and includes the record's own three words
    // of header: a rectangle with four parameters says 7. Parameters go out in the order given,
    // each cut to its low 16 bits, so -50 is stored as 0xFFCE.
    WmfBuilder& record(unsigned function, std::initializer_list<int> words) {
        put32(records_, static_cast<std::uint32_t>(3 + words.size()));
        put16(records_, function);
        for (int word : words)
            put16(records_, static_cast<unsigned>(word));
        return *this;
    }
    // Appends bytes with no size worked out for them, which lets a test put in records whose
    // stated size is wrong. The length should be even, since bytes() counts the records in whole
    // words.
    WmfBuilder& raw(const QByteArray& bytes) {
        records_.append(bytes);
        return *this;
    }
    // The format stores parameters last first, so y stands before x here, and a box is written
    // bottom, right, top, left in rectangle() and ellipse().
    WmfBuilder& windowOrg(int x, int y) { return record(0x020B, {y, x}); }
    WmfBuilder& windowExt(int x, int y) { return record(0x020C, {y, x}); }
    // A pen that draws nothing still takes a place in the object table. Created first it is object
    // 0, and the next brush is object 1.
    WmfBuilder& nullPen() { return record(0x02FA, {5, 0, 0, 0, 0}); }
    WmfBuilder& pen(int width, QRgb c) { return record(0x02FA, {0, width, 0, low(c), high(c)}); }
    WmfBuilder& brush(QRgb c) { return record(0x02FC, {0, low(c), high(c), 0}); }
    // Pens, brushes and fonts share one table and one select record; the index is the place an
    // object took when it was created, counted from 0.
    WmfBuilder& select(int index) { return record(0x012D, {index}); }
    WmfBuilder& remove(int index) { return record(0x01F0, {index}); }
    WmfBuilder& rectangle(int l, int t, int r, int b) { return record(0x041B, {b, r, t, l}); }
    WmfBuilder& ellipse(int l, int t, int r, int b) { return record(0x0418, {b, r, t, l}); }
    // Three words with no parameters. A stream without this record is still accepted by fromBytes,
    // but play then reports that it did not complete.
    WmfBuilder& end() { return record(0x0000, {}); }

    // Puts 22 bytes of placeable header and 18 bytes of metafile header before the records. It
    // changes nothing in the builder, so a copy with one field altered gives a file that is
    // consistent in all its other values.
    QByteArray bytes() const {
        QByteArray out;
        put32(out, 0x9AC6CDD7);
        put16(out, 0);
        put16(out, static_cast<unsigned>(left));
        put16(out, static_cast<unsigned>(top));
        put16(out, static_cast<unsigned>(right));
        put16(out, static_cast<unsigned>(bottom));
        put16(out, static_cast<unsigned>(unitsPerInch));
        put32(out, 0);
        // The checksum is the XOR of the ten words before it, bytes 0 to 19, so those must all be
        // in place before it is worked out and appended at byte 20.
        unsigned checksum = 0;
        for (int i = 0; i < 20; i += 2)
            checksum ^= word(out, i);
        put16(out, checksum);
        put16(out, 1);
        put16(out, 9);
        put16(out, 0x0300);
        // The size is in words and leaves out the 22 placeable bytes: 9 words of header plus the
        // records. An end record alone is 6 bytes, which gives 9 + 3 = 12.
        put32(out, static_cast<std::uint32_t>(9 + records_.size() / 2));
        put16(out, static_cast<unsigned>(objects));
        put32(out, 100);
        put16(out, 0);
        return out + records_;
    }

    // Reads a little-endian word. The bytes pass through an unsigned type first, because a plain
    // char of 0xD7 may be negative and would fill the upper bits with ones. The range is not
    // checked, so callers compare the size of the data beforehand.
    static unsigned word(const QByteArray& b, qsizetype at) {
        return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
    }

private:
    // A colour takes two words, red in the low byte of the first, green in its high byte, and blue
    // in the second. Green is thus 0xFF00 and 0, Blue is 0 and 0x00FF.
    static int low(QRgb c) { return qRed(c) | qGreen(c) << 8; }
    static int high(QRgb c) { return qBlue(c); }
    static void put16(QByteArray& b, unsigned v) {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>((v >> 8) & 0xFF));
    }
    // Low word first, so with put16 the whole value is little-endian: 0x9AC6CDD7 becomes the bytes
    // D7 CD C6 9A.
    static void put32(QByteArray& b, std::uint32_t v) {
        put16(b, v & 0xFFFF);
        put16(b, v >> 16);
    }
    QByteArray records_;
};

// Opaque QRgb values, to be compared directly with the pixels of an RGB32 image. The controls take
// their colours as forms::Blue and the like, whose red and blue bytes are the other way round.
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);

// Plays the metafile onto a white image of the given size; `complete` receives play's result.
QImage played(const QByteArray& bytes, QSize size, QRectF target, bool* complete = nullptr) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(White);
    // Refused bytes give a null image and leave `complete` untouched. Tests therefore start
    // `complete` at the opposite of what they expect, so that a call that did not play cannot
    // pass.
    const std::optional<Metafile> metafile = Metafile::fromBytes(bytes);
    if (!metafile)
        return {};
    QPainter painter(&image);
    const bool result = metafile->play(painter, target);
    if (complete)
        *complete = result;
    return image;
}

// Suits the builder's default box: coordinates in the records are then pixel coordinates in the
// image.
QImage played(const QByteArray& bytes, bool* complete = nullptr) {
    return played(bytes, QSize(100, 100), QRectF(0, 0, 100, 100), complete);
}

// Joins two little-endian words, low one first. word() returns an unsigned value, so moving the
// upper half up by 16 bits cannot overflow a signed int.
quint32 u32(const QByteArray& b, qsizetype at) {
    return WmfBuilder::word(b, at) | WmfBuilder::word(b, at + 2) << 16;
}

// A file that cannot be opened gives an empty array, not an error. The tests check the size first,
// and a failed check returns from the test before any byte is indexed.
QByteArray resource(const QString& name) {
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A white container to put controls in and photograph.
std::unique_ptr<QWidget> whiteContainer(QSize size) {
    auto widget = std::make_unique<QWidget>();
    widget->resize(size);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    // With the fill on, the container paints its Window colour itself, so a pixel that a control
    // leaves alone shows up as that colour in a grab.
    widget->setAutoFillBackground(true);
    return widget;
}

// Left half red, right half green, 4 x 2 pixels at its own size.
Picture halvesBitmap() {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Red);
    // Columns 2 and 3 are overwritten with green, columns 0 and 1 keep the red fill.
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            image.setPixel(x, y, Green);
    return Picture::fromImage(image);
}

// The vector counterpart of halvesBitmap(), with the same size and the same colours on the same
// pixels, so one set of checks serves both kinds.
Picture halvesMetafile() {
    WmfBuilder wmf;
    wmf.right = 60; // twips: 4 x 2 pixels
    wmf.bottom = 30;
    // Objects take places 0, 1 and 2: pen, red brush, green brush. At 15 twips a pixel the halves
    // meet at 30 twips, which is pixel column 2; without a pen there is no outline over the seam.
    wmf.nullPen().select(0).brush(Red).select(1).rectangle(0, 0, 30, 30);
    wmf.brush(Green).select(2).rectangle(30, 0, 60, 30).end();
    return Picture::fromMetafile(*Metafile::fromBytes(wmf.bytes()));
}

// Left half red, right half left unpainted, 4 x 2 pixels at its own size.
Picture leftHalfMetafile() {
    WmfBuilder wmf;
    // The box stays 60 twips wide though only 30 are painted. The picture therefore has the size
    // of halvesMetafile(), and one can replace the other without moving any pixel.
    wmf.right = 60;
    wmf.bottom = 30;
    wmf.nullPen().select(0).brush(Red).select(1).rectangle(0, 0, 30, 30).end();
    return Picture::fromMetafile(*Metafile::fromBytes(wmf.bytes()));
}

// Makes the image in the container at 8 x 4 pixels, its picture stretched over it.
void stretchOver(forms::Image& image, QWidget* container, const Picture& picture) {
    image.create(container);
    // An Image that does not stretch takes its picture's size, so stretching is turned on before
    // the picture is set. The 4 x 2 picture is then doubled to 8 x 4 pixels, with its first colour
    // on columns 0 to 3 and the rest on 4 to 7.
    image.setStretch(true);
    image.setPicture(picture);
    image.resize(120, 60);
}

} // namespace

// Three groups of tests: metafiles from WmfBuilder, the bytes and decoding of the resource files,
// and grabs of the picture controls. A slot whose name ends in _data fills the table for the slot
// of the same name, which runs once for each row. The class holds no state, so the tests do not
// depend on their order.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // ---- The metafile player ----

    void fillsFiguresOnTheirPixels() {
        WmfBuilder wmf;
        // The pen is object 0 and the brushes 1 and 2. The red brush stays selected until the blue
        // one takes over, so each figure has its own colour.
        wmf.nullPen().select(0).brush(Red).select(1).rectangle(10, 20, 50, 60);
        wmf.brush(Blue).select(2).ellipse(60, 60, 100, 100).end();
        bool complete = false;
        const QImage image = played(wmf.bytes(), &complete);
        QVERIFY(complete);
        // A rectangle covers its left and top edges but not its right and bottom ones.
        QCOMPARE(image.pixel(10, 20), Red);
        // Right and bottom are left out: 10 to 50 covers columns 10 to 49, and 20 to 60 covers
        // rows 20 to 59.
        QCOMPARE(image.pixel(49, 59), Red);
        QCOMPARE(image.pixel(9, 20), White);
        QCOMPARE(image.pixel(10, 19), White);
        QCOMPARE(image.pixel(50, 40), White);
        QCOMPARE(image.pixel(30, 60), White);
        // The ellipse fills its middle and its edges' midpoints, not its box's corners.
        QCOMPARE(image.pixel(80, 80), Blue);
        // Two pixels in from the box's edge at 60, so the check does not hang on how the curve is
        // rounded at its outermost pixel.
        QCOMPARE(image.pixel(62, 80), Blue);
        QCOMPARE(image.pixel(80, 97), Blue);
        QCOMPARE(image.pixel(62, 62), White);
        QCOMPARE(image.pixel(98, 98), White);
    }

    void outlinesFiguresInsideTheirBox() {
        WmfBuilder wmf;
        wmf.pen(1, qRgb(0, 0, 0)).select(0).brush(Red).select(1).rectangle(10, 10, 30, 30).end();
        const QImage image = played(wmf.bytes());
        // The one-pixel outline lies on the outermost pixels of the box, columns and rows 10 and
        // 29. The fill starts at 11, and 30 is already outside.
        QCOMPARE(image.pixel(10, 10), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(29, 20), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(20, 29), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(11, 11), Red);
        QCOMPARE(image.pixel(30, 20), White);
    }

    void mapsItsWindowOntoTheTarget_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRect>("filled"); // the pixels the rectangle must cover exactly

        WmfBuilder box; // no window records: the bounding box is the window
        // The axes scale separately: 1000 units over 100 pixels is ten to a pixel, 500 is five. So
        // 250 to 500 becomes columns 25 to 49, and 100 to 300 becomes rows 20 to 59.
        box.right = 1000;
        box.bottom = 500;
        box.nullPen().select(0).brush(Red).select(1).rectangle(250, 100, 500, 300).end();
        QTest::newRow("bounding box")
            << box.bytes() << QRectF(0, 0, 100, 100) << QRect(25, 20, 25, 40);

        WmfBuilder window;
        // The header's box is still 0 to 100 here, so the window records must take its place. The
        // rectangle starts at the window's origin and covers half of its extent, hence 50 of 100
        // pixels each way.
        window.windowOrg(100, 100).windowExt(200, 200);
        window.nullPen().select(0).brush(Red).select(1).rectangle(100, 100, 200, 200).end();
        QTest::newRow("window extent")
            << window.bytes() << QRectF(0, 0, 100, 100) << QRect(0, 0, 50, 50);
        // The same file on a target 40 wide and 60 high at (20, 30): half of each is 20 x 30
        // pixels, starting at the target's own corner.
        QTest::newRow("offset target")
            << window.bytes() << QRectF(20, 30, 40, 60) << QRect(20, 30, 20, 30);

        WmfBuilder flipped; // a negative extent turns the picture upside down
        // Here y = 100 is the top of the target and y = 0 its bottom. The rectangle from y = 0 to
        // 10 thus lands on rows 90 to 99.
        flipped.windowOrg(0, 100).windowExt(100, -100);
        flipped.nullPen().select(0).brush(Red).select(1).rectangle(0, 0, 10, 10).end();
        QTest::newRow("upside down")
            << flipped.bytes() << QRectF(0, 0, 100, 100) << QRect(0, 90, 10, 10);
    }

    void mapsItsWindowOntoTheTarget() {
        QFETCH(QByteArray, bytes);
        QFETCH(QRectF, target);
        QFETCH(QRect, filled);
        bool complete = false;
        const QImage image = played(bytes, QSize(100, 100), target, &complete);
        QVERIFY(complete);
        QCOMPARE(image.pixel(filled.topLeft()), Red);
        // QRect's bottomRight() is the last pixel inside, (49, 49) for a 50 x 50 rectangle at the
        // origin, so both corners must be red.
        QCOMPARE(image.pixel(filled.bottomRight()), Red);
        // Tries the pixels diagonally next to those two corners. Where the rectangle touches the
        // image's edge such a point is (-1, -1) or the like, which pixel() cannot read, so it is
        // passed over.
        for (QPoint outside :
             {filled.topLeft() - QPoint(1, 1), filled.bottomRight() + QPoint(1, 1)})
            if (image.rect().contains(outside))
                QCOMPARE(image.pixel(outside), White);
    }

    void cutsOffAtTheTargetEdge() {
        WmfBuilder wmf;
        // The box's 100 units fall on 50 pixels, so the rectangle would reach from pixel -15 to
        // 110. Only the target's columns and rows, 10 to 59, may take colour.
        wmf.nullPen().select(0).brush(Red).select(1).rectangle(-50, -50, 200, 200).end();
        const QImage image = played(wmf.bytes(), QSize(100, 100), QRectF(10, 10, 50, 50));
        QCOMPARE(image.pixel(10, 10), Red);
        QCOMPARE(image.pixel(59, 59), Red);
        QCOMPARE(image.pixel(9, 30), White);
        QCOMPARE(image.pixel(60, 30), White);
    }

    void keepsTheObjectTable() {
        // Objects take the lowest free place: after deleting 1, the next brush takes place 1.
        WmfBuilder wmf;
        // The pen is 0, red 1 and green 2; removing 1 frees the place that blue then takes. If
        // blue went to the end of the table instead, select(1) would meet a free place, which
        // stops the playing.
        wmf.nullPen().select(0).brush(Red).brush(Green).remove(1).brush(Blue);
        wmf.select(1).rectangle(0, 0, 50, 50).select(2).rectangle(50, 0, 100, 50).end();
        bool complete = false;
        const QImage image = played(wmf.bytes(), &complete);
        QVERIFY(complete);
        QCOMPARE(image.pixel(25, 25), Blue);
        QCOMPARE(image.pixel(75, 25), Green);
    }

    void skipsRecordsItDoesNotDraw() {
        WmfBuilder wmf;
        // A record the player does not draw is passed over by its stated size and is no fault:
        // play still returns true. Contrast playsUpToAFault, where a broken record ends the
        // playing.
        wmf.record(0x0F00, {1, 2, 3}).record(0x0103, {8}); // an unknown record, SetMapMode
        wmf.nullPen().select(0).brush(Red).select(1).rectangle(0, 0, 10, 10).end();
        bool complete = false;
        const QImage image = played(wmf.bytes(), &complete);
        QVERIFY(complete);
        QCOMPARE(image.pixel(5, 5), Red);
    }

    void drawsTextInItsColour() {
        WmfBuilder wmf;
        // The font asks for a height of 20 units and a weight of 700. The face name is packed two
        // characters to a word, first character in the low byte; the empty high byte after the
        // final 'l' ends it.
        wmf.record(0x02FB, {-20, 0, 0, 0, 700, 0, 0, 0, 0, 'A' | 'r' << 8, 'i' | 'a' << 8, 'l'});
        wmf.select(0).record(0x0102, {1}).record(0x0209, {0xFF, 0});
        // The text record holds the length, the characters two to a word, then y before x: four
        // letters from the point (10, 40).
        wmf.record(0x0521, {4, 'M' | 'M' << 8, 'M' | 'M' << 8, 40, 10}).end();
        bool complete = false;
        const QImage image = played(wmf.bytes(), &complete);
        QVERIFY(complete);
        // The text hangs from its reference point (top-left alignment) and is red.
        int inside = 0, outside = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                // Only strongly red pixels count, since smoothed edges blend into the white. The
                // expected area starts one pixel before the reference point and runs from row 39
                // to 61, enough for a height of 20.
                if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 80)
                    (x >= 9 && y >= 39 && y < 62 ? inside : outside)++;
            }
        // A lower bound and not an exact count, because the shapes of the letters depend on the
        // fonts installed.
        QVERIFY(inside > 40);
        QCOMPARE(outside, 0);
    }

    void givesItsSizeInTwips_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("unitsPerInch");
        QTest::addColumn<QSizeF>("twips");
        QTest::addColumn<QSize>("pixels");
        // Units are turned into twips by 1440 / unitsPerInch, and 15 twips make a pixel. For the
        // 576 row, 1632 * 1440 / 576 = 4080 twips, and 4080 / 15 = 272 pixels.
        QTest::newRow("twips") << 2520 << 1800 << 1440 << QSizeF(2520, 1800) << QSize(168, 120);
        QTest::newRow("576 per inch")
            << 1632 << 1056 << 576 << QSizeF(4080, 2640) << QSize(272, 176);
        QTest::newRow("pixels at 96 dpi")
            << 408 << 264 << 96 << QSizeF(6120, 3960) << QSize(408, 264);
    }

    void givesItsSizeInTwips() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, unitsPerInch);
        WmfBuilder wmf;
        wmf.right = width;
        wmf.bottom = height;
        wmf.unitsPerInch = unitsPerInch;
        // An end record is enough, as the size comes from the header alone.
        wmf.end();
        const std::optional<Metafile> metafile = Metafile::fromBytes(wmf.bytes());
        QVERIFY(metafile);
        QTEST(metafile->sizeTwips(), "twips");
        QTEST(metafile->sizePixels(), "pixels");
    }

    void refusesAMalformedOrTruncatedFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        WmfBuilder wmf;
        wmf.nullPen().select(0).rectangle(0, 0, 10, 10).end();
        const QByteArray good = wmf.bytes();
        // Each damaged row below starts from this file or its builder, so the undamaged file must
        // be accepted; otherwise a refusal would prove nothing about the damage.
        QVERIFY(Metafile::fromBytes(good));

        QByteArray badKey = good;
        badKey[0] = 0;
        // Clearing the key's first byte, 0xD7, changes the XOR of the header by just that value.
        // The same change to the checksum leaves the key as the only fault.
        badKey[20] = static_cast<char>(badKey[20] ^ 0xD7); // keep the checksum right
        QTest::newRow("key") << badKey;
        QByteArray badSum = good;
        badSum[20] = static_cast<char>(badSum[20] ^ 1);
        QTest::newRow("checksum") << badSum;

        // A copy of the builder works out its checksum anew, so the zero is the one thing wrong.
        WmfBuilder noInch = wmf;
        noInch.unitsPerInch = 0;
        QTest::newRow("no units per inch") << noInch.bytes();
        WmfBuilder empty = wmf;
        empty.right = empty.left;
        QTest::newRow("empty bounding box") << empty.bytes();

        QByteArray headerSize = good;
        // The metafile header starts at byte 22, beyond the bytes the checksum covers, so these
        // three changes need no correction elsewhere: the type is at 22, the header's size at 24,
        // the version at 26 and 27.
        headerSize[24] = 8;
        QTest::newRow("metafile header size") << headerSize;
        QByteArray type = good;
        type[22] = 3;
        QTest::newRow("metafile type") << type;
        QByteArray version = good;
        version[27] = 2;
        QTest::newRow("version") << version;

        QTest::newRow("nothing") << QByteArray();
        // The two headers end at bytes 22 and 40, so 12 and 30 each cut inside one of them.
        QTest::newRow("cut in the placeable header") << good.left(12);
        QTest::newRow("cut in the metafile header") << good.left(30);
        // Takes four of the end record's six bytes, which leaves the file shorter than the size
        // its header states. That is caught on reading; a fault within records of the right total
        // length shows only in play.
        QTest::newRow("cut in the records") << good.left(good.size() - 4);
    }

    void refusesAMalformedOrTruncatedFile() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!Metafile::fromBytes(bytes));
    }

    void playsUpToAFault_data() {
        QTest::addColumn<QByteArray>("fault");
        // Raw records: the size in words (two words), the function, the parameters.
        auto record = [](std::initializer_list<int> words) {
            // Unlike WmfBuilder::record this writes the words as given, size included, so a row
            // can state a size that does not fit.
            QByteArray out;
            for (int w : words) {
                out.append(static_cast<char>(w & 0xFF));
                out.append(static_cast<char>((w >> 8) & 0xFF));
            }
            return out;
        };
        // The least possible size is 3, the header itself; a player that stepped on by a smaller
        // one would lose its place in the stream.
        QTest::newRow("record shorter than its header") << record({2, 0, 0x041B});
        QTest::newRow("record longer than the file") << record({200, 0, 0x041B, 0, 0, 0, 0});
        QTest::newRow("rectangle without its box") << record({5, 0, 0x041B, 60, 60});
        // The count says 50 points, but the record has room for only three more words, less than
        // two points. The next row's -1 must likewise be refused and not be taken for 65535.
        QTest::newRow("polygon with too many points") << record({6, 0, 0x0324, 50, 0, 0, 10});
        QTest::newRow("negative point count") << record({6, 0, 0x0324, -1, 0, 0, 10});
        QTest::newRow("text longer than its record") << record({7, 0, 0x0521, 40, 'a', 0, 0});
        // Place 5 lies within the table of eight, but nothing was created there; being in range is
        // not enough.
        QTest::newRow("selecting a free place") << record({4, 0, 0x012D, 5});
        QTest::newRow("deleting a free place") << record({4, 0, 0x01F0, 7});
        // The header allows eight objects; two are in use.
        QByteArray full;
        // The pen and the red brush hold places 0 and 1, so six of these brushes fill places 2 to
        // 7 and the seventh finds none.
        for (int i = 0; i < 7; ++i)
            full += record({7, 0, 0x02FC, 0, 0, 0, 0});
        QTest::newRow("object table full") << full;
    }

    void playsUpToAFault() {
        QFETCH(QByteArray, fault);
        WmfBuilder wmf;
        wmf.nullPen().select(0).brush(Red).select(1).rectangle(0, 0, 10, 10);
        // A good rectangle follows the fault with the red brush still selected. If the player
        // skipped the fault and went on, pixel (55, 55) would be red.
        wmf.raw(fault).rectangle(50, 50, 60, 60).end();
        bool complete = true;
        const QImage image = played(wmf.bytes(), &complete);
        // A null image would mean that fromBytes had refused the file; these faults must get past
        // reading and be met while playing.
        QVERIFY(!image.isNull());
        QVERIFY(!complete);
        QCOMPARE(image.pixel(5, 5), Red);
        QCOMPARE(image.pixel(55, 55), White);
    }

    void reportsAStreamWithoutItsEnd() {
        WmfBuilder wmf;
        // The header states just the size of the records present, so reading succeeds and the
        // rectangle is drawn. Only play's result tells that the end record is absent.
        wmf.nullPen().select(0).brush(Red).select(1).rectangle(0, 0, 10, 10);
        bool complete = true;
        const QImage image = played(wmf.bytes(), &complete);
        QVERIFY(!complete);
        QCOMPARE(image.pixel(5, 5), Red);
    }

    // ---- The program's picture files ----

    void bitmapFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fileSize");
        // 350 pixels of 3 bytes make rows of 1050, padded to 1052.
        QTest::newRow("banner") << "banner.bmp" << 350 << 100 << 54 + 1052 * 100;
        // Rows of 464 pixels take 1392 bytes, already a multiple of four, so there is no padding:
        // 54 + 1392 * 267 = 371718.
        QTest::newRow("victory") << "victory.bmp" << 464 << 267 << 371718;
    }

    void bitmapFiles() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, fileSize);
        const QByteArray b = resource(name);
        // This must come first: a resource that could not be read is empty, and the failed
        // comparison returns before the header is indexed.
        QCOMPARE(b.size(), fileSize);
        QCOMPARE(b.left(2), QByteArray("BM"));
        QCOMPARE(u32(b, 2), quint32(fileSize));
        QCOMPARE(u32(b, 10), 54u); // pixel data offset
        QCOMPARE(u32(b, 14), 40u); // BITMAPINFOHEADER
        QCOMPARE(u32(b, 18), quint32(width));
        QCOMPARE(u32(b, 22), quint32(height));  // positive: bottom-up
        QCOMPARE(WmfBuilder::word(b, 26), 1u);  // planes
        QCOMPARE(WmfBuilder::word(b, 28), 24u); // bits per pixel
        QCOMPARE(u32(b, 30), 0u);               // no compression
        QCOMPARE(u32(b, 34), 0u);               // image size left to the reader
        for (int at = 38; at < 54; at += 4)
            QCOMPARE(u32(b, at), 0u); // resolutions and colour counts

        const Picture& picture = forms::picture(QStringLiteral(":/pictures/") + name);
        QCOMPARE(picture.kind(), Picture::Kind::Bitmap);
        QCOMPARE(picture.sizePixels(), QSize(width, height));
        QCOMPARE(picture.sizeTwips(), QSizeF(width * 15, height * 15));
        // The file's first pixel row is the picture's bottom row.
        const QRgb bottomLeft =
            qRgb(static_cast<std::uint8_t>(b[56]), static_cast<std::uint8_t>(b[55]),
                 static_cast<std::uint8_t>(b[54]));
        // The file stores a pixel as blue, green, red, which is why red was taken from byte 56 and
        // blue from 54. The alpha bits are set so that the comparison is of colours only, as qRgb
        // gives opaque values.
        QCOMPARE(picture.image().pixel(0, height - 1) | 0xFF000000u, bottomLeft);
    }

    // Uncompressed 24-bit bitmaps are read without Qt's image readers; they must come out as
    // Qt's own BMP reader reads them. Three pixels across need a row padded by three bytes. A
    // file whose rows are said to start inside its headers is no such bitmap, and is left to Qt.
    void readsBitmapsAsQtDoes_data() {
        QTest::addColumn<int>("height"); // negative: rows stored top-down
        QTest::addColumn<quint32>("rowsAt");
        QTest::newRow("bottom-up") << 2 << 54u;
        QTest::newRow("top-down") << -2 << 54u;
        QTest::newRow("rows said to start inside the headers") << 2 << 40u;
    }

    void readsBitmapsAsQtDoes() {
        QFETCH(int, height);
        QFETCH(quint32, rowsAt);
        QByteArray b("BM", 2);
        const int rows = std::abs(height);
        // Three pixels take 9 bytes, padded to 12, after 54 bytes of headers: two rows make a file
        // of 78 bytes.
        const quint32 size = 54 + 12 * rows;
        // In file order: file size, reserved, start of the rows, size of the info header, width,
        // height. The cast keeps a negative height as its two's complement pattern, which is how
        // the format marks rows stored top-down.
        for (quint32 v : {size, 0u, rowsAt, 40u, 3u, static_cast<quint32>(height)})
            b.append(reinterpret_cast<const char*>(&v), 4); // little-endian, as the format is
        for (int v : {1, 24}) {
            b.append(static_cast<char>(v));
            b.append('\0');
        }
        // Fills the rest of the headers with zeros: 2 + 24 + 4 + 24 = 54.
        b.append(QByteArray(24, '\0'));
        // The colour bytes vary from byte to byte, cut to 8 bits, so rows in the wrong order or
        // swapped colours would show. The last three bytes of each 12 are the padding.
        for (int i = 0; i < 12 * rows; ++i)
            b.append(static_cast<char>(i % 12 < 9 ? 20 * i + 7 : 0));
        QCOMPARE(b.size(), qsizetype(size));

        const Picture picture = Picture::fromBytes(b);
        // QImage's comparison needs both images in one format, so Qt's result is brought to the
        // RGB32 that Picture gives.
        const QImage expected = QImage::fromData(b, "BMP").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        QCOMPARE(picture.kind(), Picture::Kind::Bitmap);
        QCOMPARE(picture.image().format(), QImage::Format_RGB32);
        QCOMPARE(picture.image(), expected);
        // A file cut short is judged as Qt's reader judges it.
        const QByteArray cut = b.left(b.size() - 1);
        QCOMPARE(Picture::fromBytes(cut).isNull(), QImage::fromData(cut, "BMP").isNull());
    }

    void iconFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("depths");
        QTest::newRow("program") << "numora.ico" << QList<int>{4};
        // One number for each image, in the order of the file's directory.
        QTest::newRow("about box") << "about.ico" << QList<int>{4, 4, 1};
    }

    void iconFiles() {
        QFETCH(QString, name);
        QFETCH(QList<int>, depths);
        const QByteArray b = resource(name);
        QVERIFY(b.size() > 6);
        QCOMPARE(WmfBuilder::word(b, 0), 0u);
        QCOMPARE(WmfBuilder::word(b, 2), 1u); // an icon
        QCOMPARE(qsizetype(WmfBuilder::word(b, 4)), depths.size());
        // The first image starts right after the 6-byte header and the 16-byte directory entries,
        // at byte 54 for three images. Each further one must start where the one before it ends,
        // so gaps and overlaps fail.
        qsizetype expectedOffset = 6 + 16 * depths.size();
        for (qsizetype i = 0; i < depths.size(); ++i) {
            const qsizetype e = 6 + 16 * i;
            const int bits = depths[i];
            QCOMPARE(static_cast<std::uint8_t>(b[e]), 32);     // width
            QCOMPARE(static_cast<std::uint8_t>(b[e + 1]), 32); // height
            // The number of colours: 16 at 4 bits, 2 at 1 bit.
            QCOMPARE(static_cast<std::uint8_t>(b[e + 2]), 1 << bits);
            QCOMPARE(WmfBuilder::word(b, e + 6), quint32(bits));
            const quint32 length = u32(b, e + 8);
            const quint32 offset = u32(b, e + 12);
            QCOMPARE(qsizetype(offset), expectedOffset);
            // Header, colour table, colour rows of 32 pixels and mask rows of 32 bits.
            const quint32 xorRow = (32 * bits + 31) / 32 * 4;
            // For 4 bits this is 40 + 64 + 512 + 128 = 744 bytes, for 1 bit 40 + 8 + 128 + 128 =
            // 304.
            QCOMPARE(length, 40 + 4 * (1u << bits) + 32 * xorRow + 32 * 4);
            // Has to hold before the image's own header is read at that offset.
            QVERIFY(offset + length <= quint32(b.size()));
            QCOMPARE(u32(b, offset), 40u);
            QCOMPARE(u32(b, offset + 4), 32u);
            QCOMPARE(u32(b, offset + 8), 64u); // colour and mask together
            QCOMPARE(WmfBuilder::word(b, offset + 14), quint32(bits));
            QCOMPARE(u32(b, offset + 16), 0u);
            expectedOffset += length;
        }
        // Nothing may follow the last image. With one 4-bit image the file is 6 + 16 + 744 = 766
        // bytes.
        QCOMPARE(qsizetype(b.size()), expectedOffset);

        const Picture& picture = forms::picture(QStringLiteral(":/pictures/") + name);
        QCOMPARE(picture.kind(), Picture::Kind::Icon);
        QCOMPARE(picture.iconImages().size(), depths.size());
        QCOMPARE(picture.sizePixels(), QSize(32, 32));
        for (const QImage& image : picture.iconImages()) {
            QCOMPARE(image.size(), QSize(32, 32));
            // The corners are see-through, the middle is not.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            // The mask decides what is see-through, so these two pixels show that it was applied,
            // and the right way round.
            QCOMPARE(qAlpha(image.pixel(16, 16)), 255);
        }
        QVERIFY(!picture.icon().isNull());
    }

    void metafileFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSizeF>("twips");
        QTest::newRow("window") << "form1.wmf" << QSizeF(2520, 1800);
        QTest::newRow("status") << "status.wmf" << QSizeF(2520, 1800);
        QTest::newRow("board") << "board.wmf" << QSizeF(6120, 3960);
    }

    void metafileFiles() {
        QFETCH(QString, name);
        QFETCH(QSizeF, twips);
        const QByteArray b = resource(name);
        // Both headers together are 40 bytes; the checks below index no further than that.
        QVERIFY(b.size() > 40);
        QCOMPARE(u32(b, 0), 0x9AC6CDD7u);
        unsigned checksum = 0;
        for (int i = 0; i < 20; i += 2)
            checksum ^= WmfBuilder::word(b, i);
        QCOMPARE(WmfBuilder::word(b, 20), checksum);
        // word() gives an unsigned value, but the box's coordinates are signed: 0xFFFF has to
        // count as -1, not as 65535.
        const auto s16 = [&](int at) { return static_cast<std::int16_t>(WmfBuilder::word(b, at)); };
        const double inch = WmfBuilder::word(b, 14);
        QCOMPARE(QSizeF((s16(10) - s16(6)) * 1440 / inch, (s16(12) - s16(8)) * 1440 / inch), twips);
        QCOMPARE(qsizetype(u32(b, 28)) * 2 + 22, b.size()); // the header gives the file's size

        const Picture& picture = forms::picture(QStringLiteral(":/pictures/") + name);
        QCOMPARE(picture.kind(), Picture::Kind::Metafile);
        QCOMPARE(picture.sizeTwips(), twips);
        QImage image(picture.sizePixels(), QImage::Format_RGB32);
        // Black stands for "not painted" in the check at the end, which works as long as the
        // picture has no pure black at the three points tried.
        image.fill(Qt::black);
        QPainter painter(&image);
        QVERIFY(picture.metafile()->play(painter, image.rect()));
        painter.end();
        // The picture covers its whole box.
        for (QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1),
                         QPoint(image.width() / 2, image.height() / 2)})
            QVERIFY(image.pixel(p) != qRgb(0, 0, 0));
    }

    void unknownPictureIsEmpty() {
        const Picture& picture = forms::picture(":/pictures/none.bmp");
        QVERIFY(picture.isNull());
        // Compares addresses, not contents: both calls must return the same kept object, also for
        // a file that does not exist.
        QCOMPARE(&forms::picture(":/pictures/none.bmp"), &picture); // decoded once, then kept
        // Starts with a bitmap's two letters but has no usable headers, so the letters alone must
        // not pass.
        QVERIFY(Picture::fromBytes("BM not a bitmap").isNull());
        // The first 100 bytes hold the directory and 78 of the image's 744 bytes; a cut image
        // gives an empty list.
        QVERIFY(forms::decodeIcon(resource("numora.ico").left(100)).isEmpty());
    }

    // ---- The picture controls ----

    void imageShowsItsPicture_data() {
        QTest::addColumn<Picture>("picture");
        QTest::newRow("bitmap") << halvesBitmap();
        QTest::newRow("metafile") << halvesMetafile();
    }

    void imageShowsItsPicture() {
        QFETCH(Picture, picture);
        // Declared before the control and so destroyed after it; the other control tests keep this
        // order too.
        auto container = whiteContainer(QSize(200, 120));
        forms::Image image;
        image.create(container.get());
        image.move(150, 300); // 10, 20 pixels
        image.setPicture(picture);
        // At its own size the control takes the picture's size.
        QCOMPARE(image.width(), 60.0);
        // 4 x 2 pixels at 15 twips each are 60 x 30 twips.
        QCOMPARE(image.height(), 30.0);
        QImage shot = container->grab().toImage();
        QCOMPARE(shot.pixel(10, 20), Red);
        QCOMPARE(shot.pixel(13, 21), Green);
        QCOMPARE(shot.pixel(14, 21), White);
        QCOMPARE(shot.pixel(10, 22), White);

        image.setStretch(true);
        image.resize(2145, 1080); // 143 x 72 pixels
        shot = container->grab().toImage();
        QCOMPARE(shot.pixel(10 + 5, 20 + 5), Red);
        // The halves meet at 71.5 of the 143 columns. Columns 68 and 74 stay clear of the seam,
        // where scaling a bitmap may mix the colours.
        QCOMPARE(shot.pixel(10 + 68, 20 + 70), Red);
        QCOMPARE(shot.pixel(10 + 74, 20 + 1), Green);
        QCOMPARE(shot.pixel(10 + 142, 20 + 71), Green);
        // Column 143 of the control is the first one outside it.
        QCOMPARE(shot.pixel(10 + 143, 20 + 30), White);
    }

    void shapeOutlinesItsBox() {
        auto container = whiteContainer(QSize(100, 100));
        // Made before the shape and as large as the container, so that it lies under the shape. It
        // is hidden for the grab, which needs white inside the outline, and shown again for the
        // click check.
        auto* button = new QPushButton(container.get());
        button->setGeometry(0, 0, 100, 100);
        forms::Shape shape;
        shape.create(container.get());
        shape.move(150, 150);   // 10, 10 pixels
        shape.resize(450, 300); // 30 x 20 pixels
        shape.setBorderColor(forms::Blue);
        // The border grows inwards: the box covers columns 10 to 39 and rows 10 to 29, so three
        // pixels take columns 10 to 12 and 37 to 39, and white starts again at 13 and 36.
        shape.setBorderWidth(3);
        button->hide();
        const QImage shot = container->grab().toImage();
        for (QPoint p : {QPoint(10, 10), QPoint(12, 12), QPoint(39, 29), QPoint(37, 27),
                         QPoint(25, 11), QPoint(11, 20)})
            QCOMPARE(shot.pixel(p), Blue);
        for (QPoint p :
             {QPoint(13, 13), QPoint(36, 26), QPoint(25, 20), QPoint(40, 30), QPoint(9, 9)})
            QCOMPARE(shot.pixel(p), White);
        // A click on the shape reaches what lies under it.
        button->show();
        // The point lies on the shape's own border. childAt passes over hidden children and those
        // that let the mouse through, so the button has to be visible and the shape has to let
        // clicks pass.
        QCOMPARE(container->childAt(11, 11), button);
    }

    void lineRunsBetweenItsEnds_data() {
        // The rectangle only carries four numbers. Built from two points, it gives the second one
        // back unchanged through right() and bottom().
        QTest::addColumn<QRect>("ends");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPoint>>("drawn");
        QTest::addColumn<QList<QPoint>>("clear");
        // Ends in twips as (x1, y1) and (x2, y2); the end point itself is left out.
        QTest::newRow("level") << QRect(QPoint(120, 2280), QPoint(5684, 2280)) << 1
                               << QList<QPoint>{{8, 152}, {200, 152}, {378, 152}}
                               << QList<QPoint>{{7, 152}, {379, 152}, {200, 151}, {200, 153}};
        // Three wide is centred on column 300 / 15 = 20, so it covers 19 to 21. It runs from row
        // 10 to 99, as 1500 / 15 = 100 is the end that is left out. In the row above, 5684 twips
        // round to column 379, so 378 is the last one drawn.
        QTest::newRow("upright, three wide")
            << QRect(QPoint(300, 150), QPoint(300, 1500)) << 3
            << QList<QPoint>{{19, 10}, {20, 50}, {21, 99}}
            << QList<QPoint>{{18, 50}, {22, 50}, {20, 9}, {20, 100}};
    }

    void lineRunsBetweenItsEnds() {
        QFETCH(QRect, ends);
        QFETCH(int, width);
        QFETCH(QList<QPoint>, drawn);
        QFETCH(QList<QPoint>, clear);
        auto container = whiteContainer(QSize(400, 200));
        forms::Line line;
        line.create(container.get());
        line.setBorderColor(forms::MidGrey);
        line.setBorderWidth(width);
        line.setEnds(ends.left(), ends.top(), ends.right(), ends.bottom());
        const QImage shot = container->grab().toImage();
        for (QPoint p : drawn)
            QCOMPARE(shot.pixel(p), qRgb(128, 128, 128));
        for (QPoint p : clear)
            QCOMPARE(shot.pixel(p), White);
    }

    // A metafile is played at its first paint and drawn from a pixmap afterwards: later paints
    // must show the same pixels, and a new size must not show the old size's pixmap.
    void repaintsShowThePictureAsPlayed() {
        auto container = whiteContainer(QSize(20, 10));
        forms::Image image;
        stretchOver(image, container.get(), halvesMetafile());
        const QImage first = container->grab().toImage();
        QCOMPARE(first.pixel(3, 3), Red);
        QCOMPARE(first.pixel(4, 0), Green);
        QCOMPARE(first.pixel(8, 0), White);
        // The first grab played the metafile; these two must match it pixel for pixel when the
        // picture comes from the pixmap.
        for (int paint = 2; paint <= 3; ++paint)
            QCOMPARE(container->grab().toImage(), first);

        // At 12 columns the halves meet at 6. The old 8 x 4 pixmap, drawn as it was, would not
        // reach row 5, so pixel (5, 5) would not be red.
        image.resize(180, 90); // 12 x 6 pixels
        for (int paint = 1; paint <= 2; ++paint) {
            const QImage shot = container->grab().toImage();
            QCOMPARE(shot.pixel(5, 5), Red);
            QCOMPARE(shot.pixel(6, 5), Green);
            QCOMPARE(shot.pixel(11, 5), Green);
            QCOMPARE(shot.pixel(12, 5), White);
        }
    }

    // Where a picture paints nothing its container shows, at every repaint, also after the
    // picture has come from its pixmap: only a picture that covers its view hides what lies
    // under it. Read from the window's own pixels, as the player sees them.
    void repaintsShowWhatLiesUnderThePicture_data() {
        QTest::addColumn<Picture>("picture");
        // What column 7 must show once the container has turned blue: the picture's green where it
        // paints, the new background where it does not.
        QTest::addColumn<QRgb>("rightHalf");
        QTest::newRow("covering its view") << halvesMetafile() << Green;
        QTest::newRow("leaving its right half") << leftHalfMetafile() << Blue;
    }
    void repaintsShowWhatLiesUnderThePicture() {
        QFETCH(Picture, picture);
        QFETCH(QRgb, rightHalf);
        auto container = whiteContainer(QSize(20, 10));
        forms::Image image;
        stretchOver(image, container.get(), picture);
        container->show();
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));
        image.widget()->repaint(); // from the pixmap on

        // The background changes only after the pixmap is in use. A picture that had kept the old
        // background with it, or was wrongly taken to cover its view, would still show white in
        // its right half.
        QPalette palette = container->palette();
        palette.setColor(QPalette::Window, QColor(Blue));
        container->setPalette(palette);
        container->repaint();
        // Reads the pixels the window really holds. container->grab() would paint all widgets
        // afresh into a new image and so hide a stale area.
        const QImage shot = container->screen()->grabWindow(container->winId()).toImage();
        QCOMPARE(shot.pixel(3, 3), Red);
        QCOMPARE(shot.pixel(7, 3), rightHalf);
        // Lies beside the 8-pixel control, and so shows that the container itself was repainted in
        // blue.
        QCOMPARE(shot.pixel(12, 3), Blue);
    }

    // A new picture that leaves pixels unpainted shows the container there at once, though the
    // picture before covered the view.
    void aNewPictureShowsWhatLiesUnderIt() {
        auto container = whiteContainer(QSize(20, 10));
        forms::Image image;
        stretchOver(image, container.get(), halvesMetafile());
        container->show();
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));
        image.widget()->repaint(); // from the pixmap on

        // The picture before covered the whole view. If that finding were kept for the new one,
        // the container would not be painted beneath it and column 7 could still be green.
        image.setPicture(leftHalfMetafile());
        container->repaint();
        const QImage shot = container->screen()->grabWindow(container->winId()).toImage();
        QCOMPARE(shot.pixel(3, 3), Red);
        QCOMPARE(shot.pixel(7, 3), White);
    }

    void backgroundPictureLiesUnderTheChildren() {
        auto container = whiteContainer(QSize(100, 100));
        WmfBuilder wmf;
        // 600 twips are 40 pixels. The ellipse would span pixels 20 to 80 and cover (45, 45), so
        // white there shows that the picture is cut off at its box.
        wmf.right = 600; // 40 x 40 pixels, and an ellipse reaching past the box
        wmf.bottom = 600;
        wmf.nullPen().select(0).brush(Red).select(1).rectangle(0, 0, 600, 600);
        wmf.ellipse(300, 300, 1200, 1200).end();
        auto* child = new QWidget(container.get());
        child->setGeometry(0, 0, 10, 10);
        // The child paints its own green, so the pixel at (5, 5) tells whether the background
        // picture stays beneath it.
        child->setAutoFillBackground(true);
        QPalette palette = child->palette();
        palette.setColor(QPalette::Window, Qt::green);
        child->setPalette(palette);

        forms::setBackgroundPicture(container.get(),
                                    Picture::fromMetafile(*Metafile::fromBytes(wmf.bytes())));
        QImage shot = container->grab().toImage();
        QCOMPARE(shot.pixel(5, 5), Green);
        QCOMPARE(shot.pixel(20, 20), Red);
        QCOMPARE(shot.pixel(39, 39), Red);
        QCOMPARE(shot.pixel(45, 45), White);

        // The 4 x 2 bitmap now lies wholly under the child. Both points were red before and would
        // be coloured if the bitmap were tiled; white means that the old picture is gone and the
        // new one is drawn once.
        forms::setBackgroundPicture(container.get(), halvesBitmap());
        shot = container->grab().toImage();
        QCOMPARE(shot.pixel(3, 11), White);
        QCOMPARE(shot.pixel(20, 20), White);
        // An empty picture takes the background away. The child is hidden so that (0, 0), where
        // the bitmap lay, can be seen.
        forms::setBackgroundPicture(container.get(), Picture());
        child->hide();
        shot = container->grab().toImage();
        QCOMPARE(shot.pixel(0, 0), White);
    }
};

// Supplies main() with the application object that the widgets need. The moc output is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"

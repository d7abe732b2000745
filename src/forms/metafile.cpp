/*
 * Reads a placeable Windows metafile into a checked Metafile and draws its records onto a
 * QPainter. fromBytes validates both headers and copies out the record bytes; play then builds a
 * new Player, which walks those records in order and dispatches them by function number. Records
 * that set state or select objects change the Player's fields, and later drawing records read
 * them, so the result depends on record order. Coordinates stay in the picture's logical units
 * until map turns them into target pixels. A handler that returns false ends the playing, and what
 * was already drawn stays.
 */
#include "forms/metafile.h"

#include "forms/metafile_format.h"

#include "forms/units.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace forms {

namespace {

using namespace wmf;

// Sizes past these only cost time: no picture of the designs comes near them.
constexpr double MaxPenPixels = 1024;
constexpr double MaxFontPixels = 1024;

// Little-endian fields of a byte range whose every read has been bounds-checked by the caller.
class Bytes {
public:
    Bytes(const char* data, qsizetype size) : data_(data), size_(size) {}
    qsizetype size() const { return size_; }
    // The length is compared with what is left after offset, not added to offset, so a huge length
    // cannot overflow the sum. A zero length at the very end is accepted.
    bool has(qsizetype offset, qsizetype length) const {
        return offset >= 0 && length >= 0 && offset <= size_ && length <= size_ - offset;
    }
    // The cast keeps bytes from 0x80 up positive; a signed char would spread its sign into the
    // wider values built from it.
    std::uint8_t u8(qsizetype at) const { return static_cast<std::uint8_t>(data_[at]); }
    std::uint16_t u16(qsizetype at) const {
        return static_cast<std::uint16_t>(u8(at) | u8(at + 1) << 8);
    }
    std::int16_t s16(qsizetype at) const { return static_cast<std::int16_t>(u16(at)); }
    // The upper half is widened to unsigned before the shift, because shifting a promoted int with
    // its top bit set by 16 would overflow it. The bytes 78 56 34 12 read as 0x12345678.
    std::uint32_t u32(qsizetype at) const {
        return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    }
    const char* at(qsizetype offset) const { return data_ + offset; }

private:
    const char* data_;
    qsizetype size_;
};

struct PenSpec {
    int style = PenSolid;
    int width = 0; // logical units; 0 is one pixel whatever the scale
    QColor color = Qt::black;
};

struct BrushSpec {
    int style = BrushSolid;
    int hatch = HatchHorizontal;
    QColor color = Qt::white;
};

struct FontSpec {
    int height = 0; // negative: the character height; positive: the cell height; 0: a default
    // Tenths of a degree, counterclockwise: 900 makes the text run straight up.
    int escapement = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString face;
};

// One place in the object table. The kind says which one of the three specs counts. Empty marks a
// place that can be reused, and Other marks an object that holds its place but changes nothing
// when selected.
struct GdiObject {
    enum class Kind { Empty, Pen, Brush, Font, Other };
    Kind kind = Kind::Empty;
    PenSpec pen;
    BrushSpec brush;
    FontSpec font;
};

// One playing of a record stream: the device context's state and the object table.
class Player {
public:
    // The window starts as the picture's bounding box, so a stream that never sets a window still
    // fills the target. The scale can only be worked out once the extent is set.
    Player(QPainter& painter, const QRectF& target, const QRect& bounds, int objectLimit)
        : painter_(painter), target_(target), objectLimit_(objectLimit) {
        windowOrg_ = bounds.topLeft();
        windowExt_ = bounds.size();
        updateScale();
    }

    // Sizes count 16-bit words and include the six header bytes, so 3 is the least a record can
    // have. Each accepted record therefore moves pos forward by at least 6 bytes, and the loop
    // must end.
    bool run(const Bytes& records) {
        qsizetype pos = 0;
        while (true) {
            if (!records.has(pos, 6))
                return false; // the stream ended without its end record
            const std::uint32_t words = records.u32(pos);
            const std::uint16_t function = records.u16(pos + 4);
            // Dividing the remaining bytes, rather than doubling words, keeps the test free of
            // overflow. Once it passes, the doubled length below fits inside the stream.
            if (words < 3 || words > static_cast<std::uint64_t>(records.size() - pos) / 2)
                return false;
            if (function == EndOfFile)
                return true;
            const qsizetype length = static_cast<qsizetype>(words) * 2;
            // The handler sees only the record's parameters, numbered from 0. A MoveTo of 5 words
            // is 10 bytes long and hands on 4, so a handler's bounds checks cannot reach into the
            // next record.
            if (!record(function, Bytes(records.at(pos + 6), length - 6)))
                return false;
            pos += length;
        }
    }

private:
    // Returns false only for a fault that must stop the playing. Parameters come last argument
    // first, which is why y is read at offset 0 and x at offset 2 in the point records.
    bool record(std::uint16_t function, const Bytes& p) {
        switch (function) {
        case SetBkColor:
            if (!p.has(0, 4))
                return false;
            bkColor_ = toQColor(p.u32(0));
            return true;
        case SetBkMode:
            if (!p.has(0, 2))
                return false;
            opaqueBk_ = p.u16(0) == BackgroundOpaque;
            return true;
        case SetPolyFillMode:
            if (!p.has(0, 2))
                return false;
            fillRule_ = p.u16(0) == FillWinding ? Qt::WindingFill : Qt::OddEvenFill;
            return true;
        case SetTextAlign:
            if (!p.has(0, 2))
                return false;
            textAlign_ = p.u16(0);
            return true;
        case SetTextColor:
            if (!p.has(0, 4))
                return false;
            textColor_ = toQColor(p.u32(0));
            return true;
        case SetWindowOrg:
            if (!p.has(0, 4))
                return false;
            windowOrg_ = QPoint(p.s16(2), p.s16(0));
            updateScale();
            return true;
        case SetWindowExt:
            if (!p.has(0, 4))
                return false;
            // An empty extent would map the picture onto nothing; such a request is ignored.
            if (p.s16(0) != 0 && p.s16(2) != 0) {
                // A negative extent is kept and gives a negative scale, which mirrors that axis.
                // Code that needs a size rather than a position therefore takes the absolute
                // value.
                windowExt_ = QSize(p.s16(2), p.s16(0));
                updateScale();
            }
            return true;
        case MoveTo:
            if (!p.has(0, 4))
                return false;
            current_ = QPointF(p.s16(2), p.s16(0));
            return true;
        case LineTo:
            return lineTo(p);
        case Rectangle:
        case Ellipse:
            return boxFigure(function, p);
        case RoundRect:
            return roundRect(p);
        case Polygon:
        case Polyline:
            return poly(function, p);
        case TextOut:
            return textOut(p);
        case SelectObject:
            return selectObject(p);
        case DeleteObject:
            return deleteObject(p);
        case CreatePenIndirect:
            return createPen(p);
        case CreateBrushIndirect:
            return createBrush(p);
        case CreateFontIndirect:
            return createFont(p);
        case CreatePalette:
        case CreatePatternBrush:
        case DibCreatePatternBrush:
        case CreateRegion:
            // The place must be taken even though nothing is drawn with the object: later records
            // name objects by index, and a missing entry would shift the ones created after it.
            return addObject(GdiObject{GdiObject::Kind::Other, {}, {}, {}});
        default:
            return true; // not drawn by this player: skipped by its size
        }
    }

    // Must run after each change of windowExt_, whose sides must not be 0. A target 200 pixels
    // wide over an extent of 1000 gives 0.2 pixels per unit, so a point 500 units from the origin
    // lands 100 pixels from the target's left edge.
    void updateScale() {
        scaleX_ = target_.width() / windowExt_.width();
        scaleY_ = target_.height() / windowExt_.height();
    }

    QPointF map(double x, double y) const {
        return QPointF(target_.left() + (x - windowOrg_.x()) * scaleX_,
                       target_.top() + (y - windowOrg_.y()) * scaleY_);
    }

    // Normalizing matters when a record swaps its corners or an axis is mirrored; closedFigure
    // needs a width and height that are not negative to inset the box correctly. The caller checks
    // that 8 bytes are there.
    QRectF mapBox(const Bytes& p, qsizetype at) const {
        // Boxes are stored bottom, right, top, left.
        return QRectF(map(p.s16(at + 6), p.s16(at + 4)), map(p.s16(at + 2), p.s16(at)))
            .normalized();
    }

    // The pen in device pixels; a width of 0 is the thinnest line the device draws.
    double penPixels() const {
        if (pen_.width <= 0)
            return 1.0;
        // Only the horizontal scale counts, so a pen is equally thick in both directions. At 0.2
        // pixels per unit a width of 30 becomes 6 pixels, and a width of 2 becomes 0.4 and is
        // raised to 1.
        return std::clamp(std::abs(pen_.width * scaleX_), 1.0, MaxPenPixels);
    }

    bool penVisible() const { return (pen_.style & PenStyleMask) != PenNull; }

    QPen qpen() const {
        if (!penVisible())
            return Qt::NoPen;
        QPen pen(pen_.color, penPixels());
        switch (pen_.style & PenStyleMask) {
        case PenDash:
            pen.setStyle(Qt::DashLine);
            break;
        case PenDot:
            pen.setStyle(Qt::DotLine);
            break;
        case PenDashDot:
            pen.setStyle(Qt::DashDotLine);
            break;
        case PenDashDotDot:
            pen.setStyle(Qt::DashDotDotLine);
            break;
        // PenInsideFrame and style numbers not listed above are drawn solid.
        default:
            pen.setStyle(Qt::SolidLine);
            break;
        }
        // Flat caps end a line at its end points and mitred joins keep corners sharp.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    }

    bool brushVisible() const { return brush_.style != BrushNull; }

    void fill(const QPainterPath& path) {
        if (!brushVisible())
            return;
        if (brush_.style == BrushHatched) {
            // Indexed by the format's hatch styles.
            static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                         Qt::FDiagPattern, Qt::BDiagPattern,
                                                         Qt::CrossPattern, Qt::DiagCrossPattern};
            // A hatch paints only its lines, so in opaque mode the background colour has to go
            // down first. In transparent mode the gaps show what was drawn before.
            if (opaqueBk_)
                painter_.fillPath(path, bkColor_);
            // The hatch comes straight from the record as any 16-bit number, so it is checked
            // before it indexes the array.
            const int hatch = brush_.hatch >= HatchHorizontal && brush_.hatch <= HatchDiagonalCross
                                  ? brush_.hatch
                                  : HatchHorizontal;
            painter_.fillPath(path, QBrush(brush_.color, hatches[hatch]));
            return;
        }
        painter_.fillPath(path, brush_.color);
    }

    void stroke(const QPainterPath& path) {
        if (penVisible())
            painter_.strokePath(path, qpen());
    }

    // A closed figure is filled over its whole box and outlined just inside it, so that a picture
    // never spills past the boxes its records give. A solid outline is filled as the ring between
    // the figure and the figure shrunk by the pen's width, which lands on whole pixels where the
    // figure's box does.
    template <class Shape> void closedFigure(const QRectF& box, Shape&& shapeIn) {
        // shapeIn must append its figure to the path it is given, fitted to the box, with corner
        // radii reduced by the last argument. The ring below depends on appending, since it starts
        // as a copy of the filled figure.
        QPainterPath filled;
        shapeIn(filled, box, 0.0);
        fill(filled);
        if (!penVisible())
            return;
        const double width = penPixels();
        const QRectF inner = box.adjusted(width, width, -width, -width);
        // The pen is too thick to leave a hole: a box 6 pixels high with a 4-pixel pen would have
        // an inner height of -2. The whole figure then takes the pen's colour, whatever the pen's
        // style.
        if (inner.width() <= 0 || inner.height() <= 0) {
            painter_.fillPath(filled, pen_.color);
            return;
        }
        const int style = pen_.style & PenStyleMask;
        // For a box of 100 by 50 and a 4-pixel pen the inner figure is 92 by 42, and the odd-even
        // rule leaves it out of the fill.
        if (style == PenSolid || style == PenInsideFrame) {
            QPainterPath ring = filled;
            shapeIn(ring, inner, width);
            ring.setFillRule(Qt::OddEvenFill);
            painter_.fillPath(ring, pen_.color);
            return;
        }
        // Dashes need a real stroke, which spreads half its width to each side. Insetting the path
        // by that half keeps the outer edge on the box.
        QPainterPath outline;
        shapeIn(outline, box.adjusted(width / 2, width / 2, -width / 2, -width / 2), width / 2);
        stroke(outline);
    }

    bool boxFigure(std::uint16_t function, const Bytes& p) {
        if (!p.has(0, 8))
            return false;
        const QRectF box = mapBox(p, 0);
        if (function == Rectangle)
            closedFigure(box, [](QPainterPath& path, const QRectF& r, double) { path.addRect(r); });
        else
            closedFigure(box,
                         [](QPainterPath& path, const QRectF& r, double) { path.addEllipse(r); });
        return true;
    }

    bool roundRect(const Bytes& p) {
        if (!p.has(0, 12))
            return false;
        // The corner ellipse comes first: height, then width.
        const double rx = std::abs(p.s16(2) * scaleX_) / 2;
        const double ry = std::abs(p.s16(0) * scaleY_) / 2;
        const QRectF box = mapBox(p, 4);
        // Taking the inset off the radii keeps inner and outer corners concentric: a radius of 10
        // becomes 6 inside a 4-pixel solid outline. The upper bound is half a side, and
        // closedFigure never passes a box with a negative side, as std::clamp needs its bounds in
        // order.
        closedFigure(box, [rx, ry](QPainterPath& path, const QRectF& r, double shrink) {
            path.addRoundedRect(r, std::clamp(rx - shrink, 0.0, r.width() / 2),
                                std::clamp(ry - shrink, 0.0, r.height() / 2));
        });
        return true;
    }

    bool poly(std::uint16_t function, const Bytes& p) {
        if (!p.has(0, 2))
            return false;
        // The count is signed, and its byte length is worked out in qsizetype before any point is
        // read. Unlike the other records, points here are stored x first, then y.
        const int count = p.s16(0);
        if (count < 0 || !p.has(2, static_cast<qsizetype>(count) * 4))
            return false;
        QPolygonF points;
        points.reserve(count);
        for (int i = 0; i < count; ++i)
            points << map(p.s16(2 + i * 4), p.s16(4 + i * 4));
        QPainterPath path;
        path.setFillRule(fillRule_);
        path.addPolygon(points);
        // Only a polygon is closed and filled; a polyline stays open and is just stroked. Neither
        // moves the current point.
        if (function == Polygon) {
            path.closeSubpath();
            fill(path);
        }
        stroke(path);
        return true;
    }

    bool lineTo(const Bytes& p) {
        if (!p.has(0, 4))
            return false;
        const QPointF to(p.s16(2), p.s16(0));
        QPainterPath path(map(current_.x(), current_.y()));
        path.lineTo(map(to.x(), to.y()));
        stroke(path);
        // The current point is kept in logical units and moves even when the pen is invisible, so
        // the next LineTo continues from here under whatever window is then set.
        current_ = to;
        return true;
    }

    QFont qfont() const {
        QFont font(font_.face.isEmpty() ? QStringLiteral("Sans Serif") : fontFamilyFor(font_.face));
        // Used when the height is 0, whatever the scale. At 0.1 pixels per unit a height of -200
        // gives 20 pixels, while 200 gives 17.4, rounded to 17.
        double pixels = 12;
        if (font_.height < 0)
            pixels = -font_.height * std::abs(scaleY_);
        else if (font_.height > 0)
            pixels = font_.height * std::abs(scaleY_) * 0.87; // the cell holds some leading
        font.setPixelSize(static_cast<int>(std::lround(std::clamp(pixels, 1.0, MaxFontPixels))));
        font.setWeight(static_cast<QFont::Weight>(
            std::clamp(font_.weight <= 0 ? 400 : font_.weight, 100, 900)));
        font.setItalic(font_.italic);
        font.setUnderline(font_.underline);
        font.setStrikeOut(font_.strikeOut);
        return font;
    }

    bool textOut(const Bytes& p) {
        if (!p.has(0, 2))
            return false;
        const int length = p.s16(0);
        if (length < 0)
            return false;
        // The text is padded to an even length, with y and then x after it. Five characters take 6
        // bytes, so y is at offset 8, x at 10, and the parameters need 12 bytes.
        const qsizetype padded = (static_cast<qsizetype>(length) + 1) / 2 * 2;
        if (!p.has(2, padded + 4))
            return false;
        const QString text = QString::fromLatin1(p.at(2), length);
        const QPointF origin = map(p.s16(2 + padded + 2), p.s16(2 + padded));
        if (text.isEmpty())
            return true;

        const QFont font = qfont();
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(text);
        double dx = 0;
        // The masked value is compared whole because the flags overlap: AlignCenter contains the
        // bit of AlignRight, and AlignBaseline that of AlignBottom.
        if ((textAlign_ & AlignHorizontalMask) == AlignCenter)
            dx = -width / 2;
        else if ((textAlign_ & AlignHorizontalMask) == AlignRight)
            dx = -width;
        double top = 0; // from the reference point to the top of the text
        if ((textAlign_ & AlignVerticalMask) == AlignBaseline)
            top = -metrics.ascent();
        else if ((textAlign_ & AlignVerticalMask) == AlignBottom)
            top = -metrics.height();

        // Moving the origin to the reference point before turning makes the text rotate about that
        // point, with dx and top measured along the turned axes. Qt turns clockwise for positive
        // angles, hence the minus sign. The restore keeps this transform, font and pen out of
        // later records.
        painter_.save();
        painter_.translate(origin);
        if (font_.escapement != 0)
            painter_.rotate(-font_.escapement / 10.0);
        if (opaqueBk_)
            painter_.fillRect(QRectF(dx, top, width, metrics.height()), bkColor_);
        painter_.setFont(font);
        painter_.setPen(textColor_);
        // drawText wants the baseline, so the ascent is added back to the top. For baseline
        // alignment the two cancel and the text sits exactly on the reference point.
        painter_.drawText(QPointF(dx, top + metrics.ascent()), text);
        painter_.restore();
        return true;
    }

    bool addObject(const GdiObject& object) {
        // A new object takes the lowest free place in the table.
        for (GdiObject& slot : objects_) {
            if (slot.kind == GdiObject::Kind::Empty) {
                slot = object;
                return true;
            }
        }
        // The table grows only up to the object count in the metafile header; a create record
        // beyond that stops the playing. After objects 0, 1 and 2 are made and 1 is deleted, the
        // next one becomes 1 again.
        if (static_cast<int>(objects_.size()) >= objectLimit_)
            return false;
        objects_.push_back(object);
        return true;
    }

    // Null for a short record, an index past the table or an empty place. The pointer is good only
    // until addObject next grows the vector, so callers use it at once and do not keep it.
    GdiObject* objectAt(const Bytes& p) {
        if (!p.has(0, 2))
            return nullptr;
        const std::size_t index = p.u16(0);
        if (index >= objects_.size() || objects_[index].kind == GdiObject::Kind::Empty)
            return nullptr;
        return &objects_[index];
    }

    bool selectObject(const Bytes& p) {
        const GdiObject* object = objectAt(p);
        if (!object)
            return false;
        // The spec is copied, not referred to, so the table entry can be deleted or replaced
        // without touching the current pen, brush or font.
        switch (object->kind) {
        case GdiObject::Kind::Pen:
            pen_ = object->pen;
            break;
        case GdiObject::Kind::Brush:
            brush_ = object->brush;
            break;
        case GdiObject::Kind::Font:
            font_ = object->font;
            break;
        default:
            break;
        }
        return true;
    }

    bool deleteObject(const Bytes& p) {
        GdiObject* object = objectAt(p);
        if (!object)
            return false;
        // What was selected stays in effect until something else is selected.
        *object = GdiObject{};
        return true;
    }

    bool createPen(const Bytes& p) {
        if (!p.has(0, 10))
            return false;
        GdiObject object;
        object.kind = GdiObject::Kind::Pen;
        object.pen.style = p.u16(0);
        object.pen.width = p.s16(2);
        object.pen.color = toQColor(p.u32(6));
        return addObject(object);
    }

    bool createBrush(const Bytes& p) {
        if (!p.has(0, 8))
            return false;
        GdiObject object;
        object.kind = GdiObject::Kind::Brush;
        object.brush.style = p.u16(0);
        object.brush.color = toQColor(p.u32(2));
        object.brush.hatch = p.u16(6);
        return addObject(object);
    }

    bool createFont(const Bytes& p) {
        if (!p.has(0, 18))
            return false;
        GdiObject object;
        object.kind = GdiObject::Kind::Font;
        FontSpec& font = object.font;
        font.height = p.s16(0);
        font.escapement = p.s16(4);
        font.weight = p.s16(8);
        font.italic = p.u8(10) != 0;
        font.underline = p.u8(11) != 0;
        font.strikeOut = p.u8(12) != 0;
        // The face name follows 18 fixed bytes and ends at a zero, after 32 bytes or at the end of
        // the record, whichever comes first. With no name the face stays empty and qfont picks its
        // default family.
        qsizetype end = 18;
        while (end < p.size() && end < 18 + 32 && p.u8(end) != 0)
            ++end;
        font.face = QString::fromLatin1(p.at(18), end - 18);
        return addObject(object);
    }

    // Borrowed from the caller of play, and must outlive the Player.
    QPainter& painter_;
    QRectF target_;
    int objectLimit_;
    // Places are emptied but never removed, so the indices of the remaining objects hold.
    std::vector<GdiObject> objects_;

    QPoint windowOrg_;
    QSize windowExt_;
    // Pixels per logical unit, negative on a mirrored axis. Derived from target_ and windowExt_,
    // so set them only through updateScale.
    double scaleX_ = 1, scaleY_ = 1;

    PenSpec pen_;
    BrushSpec brush_;
    FontSpec font_;
    QColor textColor_ = Qt::black;
    QColor bkColor_ = Qt::white;
    bool opaqueBk_ = true; // the format's default background mode is opaque
    Qt::FillRule fillRule_ = Qt::OddEvenFill;
    int textAlign_ = AlignLeft | AlignTop;
    QPointF current_;
};

} // namespace

std::optional<Metafile> Metafile::fromBytes(QByteArrayView data) {
    const Bytes bytes(data.data(), data.size());
    // This one check covers every header read below, 22 + 18 = 40 bytes in all.
    if (!bytes.has(0, PlaceableHeaderBytes + MetaHeaderBytes))
        return std::nullopt;

    // The placeable header: key, handle, bounding box, units per inch, reserved, checksum.
    if (bytes.u32(0) != PlaceableKey)
        return std::nullopt;
    // The checksum is the exclusive-or of the ten words before it, bytes 0 to 19.
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= bytes.u16(i * 2);
    if (checksum != bytes.u16(20))
        return std::nullopt;
    const int left = bytes.s16(6), top = bytes.s16(8), right = bytes.s16(10),
              bottom = bytes.s16(12);
    const int inch = bytes.u16(14);
    // An empty box would make updateScale divide by 0, and 0 units per inch would do the same in
    // sizeTwips.
    if (right <= left || bottom <= top || inch == 0)
        return std::nullopt;

    // The metafile header: type, header size in words, version, file size in words, objects.
    const qsizetype h = PlaceableHeaderBytes;
    const std::uint16_t type = bytes.u16(h);
    const std::uint16_t headerWords = bytes.u16(h + 2);
    const std::uint16_t version = bytes.u16(h + 4);
    const std::uint32_t fileWords = bytes.u32(h + 6);
    if ((type != MemoryMetafile && type != DiskMetafile) || headerWords != MetaHeaderBytes / 2 ||
        (version != Version100 && version != Version300))
        return std::nullopt;
    // The size counts from the metafile header, without the placeable one. In a file of 140 bytes
    // it may be at most (140 - 22) / 2 = 59 words, which leaves 59 * 2 - 18 = 100 bytes of
    // records. Anything after them is dropped.
    if (fileWords < MetaHeaderBytes / 2 ||
        fileWords > static_cast<std::uint64_t>(bytes.size() - h) / 2)
        return std::nullopt;

    Metafile metafile;
    // QRect takes a width and height here, so bounds_.width() is exactly right - left, while
    // QRect's own right() is one less than the file's value.
    metafile.bounds_ = QRect(left, top, right - left, bottom - top);
    metafile.unitsPerInch_ = inch;
    metafile.objectCount_ = bytes.u16(h + 10);
    const qsizetype first = h + MetaHeaderBytes;
    // QByteArray copies the bytes, so the caller's data need not outlive the Metafile.
    metafile.records_ =
        QByteArray(data.data() + first, static_cast<qsizetype>(fileWords) * 2 - MetaHeaderBytes);
    return metafile;
}

QSizeF Metafile::sizeTwips() const {
    // The ratio stays a double so that fractions of a twip survive. At 1440 twips per inch, 2000
    // units at 1000 per inch are 2880 twips, or 192 pixels at 15 twips each.
    const double twipsPerUnit = static_cast<double>(TwipsPerInch) / unitsPerInch_;
    return QSizeF(bounds_.width() * twipsPerUnit, bounds_.height() * twipsPerUnit);
}

QSize Metafile::sizePixels() const {
    const QSizeF twips = sizeTwips();
    return QSize(twipsToPixels(twips.width()), twipsToPixels(twips.height()));
}

bool Metafile::play(QPainter& painter, const QRectF& target) const {
    painter.save();
    // The bounding box is the picture: figures reaching past it are cut off at its edge.
    painter.setClipRect(target, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // State starts afresh for each playing, so the const Metafile can be played repeatedly and at
    // different sizes. A clip the caller has set is narrowed rather than replaced, and comes back
    // with restore even after a fault.
    Player player(painter, target, bounds_, objectCount_);
    const bool complete = player.run(Bytes(records_.constData(), records_.size()));
    painter.restore();
    return complete;
}

} // namespace forms

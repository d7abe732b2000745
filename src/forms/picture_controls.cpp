#include "forms/picture_controls.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace forms {

namespace {

// Draws a picture into its target. A metafile is played at its first paint; from the next paint
// at the same size and pixel ratio on it comes from a pixmap of that playing, so a repaint of a
// small part (the clock's label over a picture, every second) does not replay every record.
// Start-up pays only for the first playing; a new size or scale plays afresh.
class PictureSurface {
public:
    void setPicture(const Picture& picture) {
        picture_ = picture;
        pixmap_ = QPixmap();
        opaque_ = false;
        drawnSize_ = QSize();
    }
    const Picture& picture() const { return picture_; }

    void draw(QPainter& painter, const QRect& target) {
        if (picture_.kind() != Picture::Kind::Metafile) {
            drawPicture(painter, picture_, target);
            return;
        }
        const qreal ratio = painter.device()->devicePixelRatioF();
        if (target.size() != drawnSize_ || ratio != drawnRatio_) {
            pixmap_ = QPixmap();
            opaque_ = false;
            drawnSize_ = target.size();
            drawnRatio_ = ratio;
            drawPicture(painter, picture_, target);
            return;
        }
        if (pixmap_.isNull()) {
            QPixmap pixmap(target.size() * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter onPixmap(&pixmap);
            drawPicture(onPixmap, picture_, QRect(QPoint(0, 0), target.size()));
            onPixmap.end();
            pixmap_ = pixmap;
            opaque_ = coversEveryPixel(pixmap_.toImage());
        }
        painter.drawPixmap(target.topLeft(), pixmap_);
    }

    // Whether the last drawing, from the pixmap, left no pixel of its target to what lies below.
    bool opaque() const { return opaque_; }

private:
    static bool coversEveryPixel(const QImage& image) {
        if (!image.hasAlphaChannel())
            return true;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            if (!std::all_of(row, row + image.width(), [](QRgb p) { return qAlpha(p) == 255; }))
                return false;
        }
        return true;
    }

    Picture picture_;
    QPixmap pixmap_;
    QSize drawnSize_;
    qreal drawnRatio_ = 0;
    bool opaque_ = false;
};

} // namespace

// ---- Image ---------------------------------------------------------------------------------

namespace {

class ImageView final : public QWidget {
public:
    explicit ImageView(QWidget* parent) : QWidget(parent) {}

    PictureSurface surface;
    bool stretch = false;

    // A new picture or way of drawing it may leave pixels to the container again.
    void redraw() {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect target = stretch ? rect() : QRect(QPoint(0, 0), surface.picture().sizePixels());
        surface.draw(painter, target);
        // A picture that covers the whole view from its pixmap hides its container there, so
        // that a repaint of a label over it (the clock, every second) need not paint the
        // container first.
        const bool opaque = surface.opaque() && target.contains(rect());
        if (testAttribute(Qt::WA_OpaquePaintEvent) && !opaque) {
            // Drawn afresh (at a new scale, say) over a container that was not painted first.
            redraw();
            return;
        }
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    }

    void resizeEvent(QResizeEvent*) override { setAttribute(Qt::WA_OpaquePaintEvent, false); }
};

} // namespace

void Image::create(QWidget* parent) {
    attach(new ImageView(parent));
}

const Picture& Image::picture() const {
    return static_cast<ImageView*>(widget())->surface.picture();
}

void Image::setPicture(const Picture& picture) {
    auto* view = static_cast<ImageView*>(widget());
    view->surface.setPicture(picture);
    if (!view->stretch && !picture.isNull()) {
        const QSize size = picture.sizePixels();
        resize(pixelsToTwips(size.width()), pixelsToTwips(size.height()));
    }
    view->redraw();
}

bool Image::stretch() const {
    return static_cast<ImageView*>(widget())->stretch;
}

void Image::setStretch(bool stretch) {
    auto* view = static_cast<ImageView*>(widget());
    view->stretch = stretch;
    view->redraw();
}

// ---- Shape ---------------------------------------------------------------------------------

namespace {

class ShapeView final : public QWidget {
public:
    explicit ShapeView(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    ColorValue borderColor = Black;
    int borderWidth = 1;

protected:
    void paintEvent(QPaintEvent* event) override {
        const int w = std::min({borderWidth, width() / 2 + 1, height() / 2 + 1});
        const QRect r = rect();
        // A repaint inside the outline (the clock's label, every second) has nothing to draw.
        if (w <= 0 || r.adjusted(w, w, -w, -w).contains(event->rect()))
            return;
        QPainter painter(this);
        const QColor c = toQColor(borderColor);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), w), c);
        painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), c);
        painter.fillRect(QRect(r.left(), r.top(), w, r.height()), c);
        painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), c);
    }
};

} // namespace

void Shape::create(QWidget* parent) {
    attach(new ShapeView(parent));
}

ColorValue Shape::borderColor() const {
    return static_cast<ShapeView*>(widget())->borderColor;
}

void Shape::setBorderColor(ColorValue color) {
    auto* view = static_cast<ShapeView*>(widget());
    view->borderColor = color;
    view->update();
}

int Shape::borderWidth() const {
    return static_cast<ShapeView*>(widget())->borderWidth;
}

void Shape::setBorderWidth(int pixels) {
    auto* view = static_cast<ShapeView*>(widget());
    view->borderWidth = std::max(0, pixels);
    view->update();
}

// ---- Line ----------------------------------------------------------------------------------

namespace {

class LineView final : public QWidget {
public:
    explicit LineView(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    ColorValue borderColor = Black;
    int borderWidth = 1;
    QPoint from, to; // in the view's own pixels

protected:
    void paintEvent(QPaintEvent*) override {
        const int thickness = borderWidth;
        if (thickness <= 0 || from == to)
            return;
        QPainter painter(this);
        const QColor c = toQColor(borderColor);
        // As a pen draws a line, the end point itself is left out. A wide level or upright line is
        // centred on its ends' row or column; an even width puts its odd row above (or left).
        const int before = thickness / 2;
        if (from.y() == to.y()) {
            const int left = from.x() < to.x() ? from.x() : to.x() + 1;
            painter.fillRect(QRect(left, from.y() - before, std::abs(to.x() - from.x()), thickness),
                             c);
        } else if (from.x() == to.x()) {
            const int top = from.y() < to.y() ? from.y() : to.y() + 1;
            painter.fillRect(QRect(from.x() - before, top, thickness, std::abs(to.y() - from.y())),
                             c);
        } else {
            painter.setRenderHint(QPainter::Antialiasing);
            QPen pen(c, thickness);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
        }
    }
};

} // namespace

void Line::create(QWidget* parent) {
    attach(new LineView(parent));
    x1_ = y1_ = x2_ = y2_ = 0;
    place();
}

void Line::setEnds(double x1Twips, double y1Twips, double x2Twips, double y2Twips) {
    x1_ = x1Twips;
    y1_ = y1Twips;
    x2_ = x2Twips;
    y2_ = y2Twips;
    place();
}

void Line::place() {
    auto* view = static_cast<LineView*>(widget());
    const QPoint a(twipsToPixels(x1_), twipsToPixels(y1_));
    const QPoint b(twipsToPixels(x2_), twipsToPixels(y2_));
    // The view reaches a line's width past both ends on every side, so wide pens are not cut.
    const int margin = std::max(1, view->borderWidth);
    const QPoint origin(std::min(a.x(), b.x()) - margin, std::min(a.y(), b.y()) - margin);
    view->from = a - origin;
    view->to = b - origin;
    move(pixelsToTwips(origin.x()), pixelsToTwips(origin.y()));
    resize(pixelsToTwips(std::abs(b.x() - a.x()) + 2 * margin + 1),
           pixelsToTwips(std::abs(b.y() - a.y()) + 2 * margin + 1));
    view->update();
}

ColorValue Line::borderColor() const {
    return static_cast<LineView*>(widget())->borderColor;
}

void Line::setBorderColor(ColorValue color) {
    auto* view = static_cast<LineView*>(widget());
    view->borderColor = color;
    view->update();
}

int Line::borderWidth() const {
    return static_cast<LineView*>(widget())->borderWidth;
}

void Line::setBorderWidth(int pixels) {
    static_cast<LineView*>(widget())->borderWidth = std::max(0, pixels);
    place();
}

// ---- Background pictures -------------------------------------------------------------------

namespace {

// Paints during the widget's own paint event, after its background colour and before the
// widget itself and its children.
class BackgroundPainter final : public QObject {
public:
    BackgroundPainter(QWidget* widget, const Picture& picture) : QObject(widget) {
        setPicture(picture);
    }

    void setPicture(const Picture& picture) { surface_.setPicture(picture); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            auto* widget = static_cast<QWidget*>(watched);
            QPainter painter(widget);
            painter.setClipRect(static_cast<QPaintEvent*>(event)->rect());
            surface_.draw(painter, QRect(QPoint(0, 0), surface_.picture().sizePixels()));
        }
        return false;
    }

private:
    PictureSurface surface_;
};

} // namespace

void setBackgroundPicture(QWidget* widget, const Picture& picture) {
    // The painter has no meta-object of its own, so it is told apart from the other children by
    // its C++ type.
    BackgroundPainter* painter = nullptr;
    for (QObject* child : widget->children()) {
        if (auto* found = dynamic_cast<BackgroundPainter*>(child))
            painter = found;
    }
    if (picture.isNull()) {
        if (painter) {
            widget->removeEventFilter(painter);
            delete painter;
        }
    } else if (painter) {
        painter->setPicture(picture);
    } else {
        widget->installEventFilter(new BackgroundPainter(widget, picture));
    }
    widget->update();
}

} // namespace forms

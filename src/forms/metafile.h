// Placeable Windows metafiles, the vector pictures of the window designs: the file is checked once
// when it is read, and its drawing records are played onto a QPainter, scaled from the picture's
// own units to a target rectangle in pixels.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <optional>

class QPainter;

namespace forms {

class Metafile {
public:
    // Nothing when the placeable header or the metafile header is malformed, or when the file is
    // shorter than its header says. The record stream is not judged here: play() stops at a fault.
    static std::optional<Metafile> fromBytes(QByteArrayView bytes);

    // The bounding box in the picture's own units, and how many of those units make an inch.
    QRect bounds() const { return bounds_; }
    int unitsPerInch() const { return unitsPerInch_; }
    QSizeF sizeTwips() const;
    // The size at the designs' 15 twips per pixel.
    QSize sizePixels() const;

    // Plays the records with the picture's logical window (its window origin and extent, or else
    // its bounding box) mapped onto target, and cut off at target's edge. Playing stops at the
    // first faulty record; the result is true when the end record was reached with no fault on the
    // way.
    bool play(QPainter& painter, const QRectF& target) const;

private:
    Metafile() = default;

    QByteArray records_; // from the first record to the end the metafile header gives
    QRect bounds_;
    int unitsPerInch_ = 0;
    int objectCount_ = 0;
};

} // namespace forms

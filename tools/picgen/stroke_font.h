// A small stroke font of the generator's own: each glyph is a few lines and curves on a grid
// seven units high from the top of a capital to the baseline, stroked with a round pen.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace picgen {

// The centre lines of the text, its top-left corner (the capitals' top) at origin, one grid
// unit being `unit` pixels. Letters the font lacks are left out.
QPainterPath strokeText(const QString& text, QPointF origin, double unit);
double strokeTextWidth(const QString& text, double unit);

} // namespace picgen

/*
 * Lays out text as one QPainterPath of centre lines and measures its width. A constant table gives
 * each character an advance and a path string; the string is parsed every time the letter is
 * drawn, scaled by the unit and shifted to the current x. Measuring walks the text by the same
 * spacing rules without building a path, so a spacing change in one loop must be made in the
 * other, or measured and drawn widths will differ.
 */
#include "stroke_font.h"

#include <QStringList>
#include <map>

namespace picgen {

namespace {

// Coordinates are in grid units with y growing downwards, so capitals span 0 to 7 and the tails of
// g and q reach 9.6. The advance leaves out the gap between letters, which is why a lone upright
// such as l has 0.
struct Glyph {
    double advance;
    const char* path; // M x,y  L x,y  Q cx,cy x,y  E cx,cy,rx,ry  D x,y (a dot)
};

// Built on the first call and kept until the program ends, so iterators and references into it
// stay valid.
const std::map<QChar, Glyph>& glyphs() {
    static const std::map<QChar, Glyph> font = {
        {'N', {4, "M0,7 L0,0 L4,7 L4,0"}},
        {'Y', {4, "M0,0 L2,3.6 L4,0 M2,3.6 L2,7"}},
        {'W', {6, "M0,0 L1.4,7 L3,1.8 L4.6,7 L6,0"}},
        {'a', {4, "E2,5,2,2 M4,3 L4,7"}},
        {'c', {3.6, "M3.6,3.7 Q3,3 2,3 Q0,3 0,5 Q0,7 2,7 Q3,7 3.6,6.3"}},
        {'d', {4, "E2,5,2,2 M4,0 L4,7"}},
        {'e', {4, "M0.1,5 L4,5 Q4,3 2,3 Q0,3 0,5 Q0,7 2,7 Q3.2,7 3.8,6.3"}},
        {'g', {4, "E2,5,2,2 M4,3 L4,8 Q4,9.6 2,9.6 Q0.9,9.6 0.3,9"}},
        {'i', {0, "M0,3 L0,7 D0,1.1"}},
        {'l', {0, "M0,0 L0,7"}},
        {'m', {6, "M0,3 L0,7 M0,4.6 Q0,3 1.5,3 Q3,3 3,4.6 L3,7 M3,4.6 Q3,3 4.5,3 Q6,3 6,4.6 L6,7"}},
        {'n', {4, "M0,3 L0,7 M0,5 Q0,3 2,3 Q4,3 4,5 L4,7"}},
        {'o', {4, "E2,5,2,2"}},
        {'q', {4, "E2,5,2,2 M4,3 L4,9.6"}},
        {'r', {2.6, "M0,3 L0,7 M0,5.2 Q0,3 2.6,3"}},
        {'s',
         {3.6, "M3.5,3.6 Q3,3 1.8,3 Q0.1,3 0.1,4 Q0.1,5 1.8,5 Q3.6,5 3.6,6 Q3.6,7 1.8,7 "
               "Q0.6,7 0,6.4"}},
        {'u', {4, "M0,3 L0,5 Q0,7 2,7 Q4,7 4,5 M4,3 L4,7"}},
        {'w', {5.4, "M0,3 L1.3,7 L2.7,3.6 L4.1,7 L5.4,3"}},
        {'!', {0, "M0,0 L0,4.8 D0,7"}},
        {'0', {4, "E2,3.5,2,3.5"}},
        {'1', {4, "M0.8,1.4 L2.4,0 L2.4,7 M0.6,7 L4,7"}},
        {'2', {4, "M0.2,1.4 Q0.6,0 2,0 Q4,0 4,2 Q4,3.4 0,7 L4,7"}},
        {'3',
         {4, "M0.2,1 Q0.9,0 2,0 Q3.9,0 3.9,1.75 Q3.9,3.4 1.6,3.4 Q4,3.4 4,5.2 Q4,7 2,7 "
             "Q0.8,7 0,6"}},
        {'4', {4, "M3,7 L3,0 L0,4.8 L4,4.8"}},
        {'5', {4, "M3.8,0 L0.6,0 L0.3,3.1 Q1,2.6 2,2.6 Q4,2.6 4,4.8 Q4,7 2,7 Q0.8,7 0,6.2"}},
        {'6', {4, "M3.6,0.7 Q3,0 2,0 Q0,0 0,4 Q0,7 2,7 Q4,7 4,5 Q4,3 2,3 Q0,3 0,5"}},
        {'7', {4, "M0,0 L4,0 L1.4,7"}},
        {'8', {4, "E2,1.7,1.75,1.7 E2,5.15,2,1.85"}},
        {'9', {4, "M0.4,6.3 Q1,7 2,7 Q4,7 4,3 Q4,0 2,0 Q0,0 0,2 Q0,4 2,4 Q4,4 4,2"}},
    };
    return font;
}

// Each glyph adds Gap after itself while a space adds only Space, so from the start of an N across
// a space to the next letter is 4 + 1.6 + 2.6 = 8.2 units.
constexpr double Gap = 1.6; // between letters
constexpr double Space = 2.6;

QPointF point(const QString& text, QPointF origin, double unit) {
    const QStringList parts = text.split(',');
    return origin + QPointF(parts.value(0).toDouble() * unit, parts.value(1).toDouble() * unit);
}

// Splits the path string at spaces; the first character of a token is the command and the rest its
// numbers. Commas must therefore have no space after them.
void addGlyph(QPainterPath& path, const Glyph& glyph, QPointF origin, double unit) {
    const QStringList tokens = QString::fromLatin1(glyph.path).split(' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens[i];
        const QChar command = token.front();
        const QString args = token.mid(1);
        if (command == 'M') {
            path.moveTo(point(args, origin, unit));
        } else if (command == 'L') {
            path.lineTo(point(args, origin, unit));
        } else if (command == 'Q' && i + 1 < tokens.size()) {
            // A curve takes two tokens, the control point attached to the Q and then the bare end
            // point, so the index moves on here to keep the end point from being read as a
            // command.
            path.quadTo(point(args, origin, unit), point(tokens[++i], origin, unit));
        } else if (command == 'E') {
            const QStringList v = args.split(',');
            // Centre, then radii: E2,5,2,2 at unit 3 is a circle of radius 6 centred 6 right of
            // and 15 below the glyph's origin. The ellipse is a closed figure of its own, so a
            // stroke after it starts with M.
            path.addEllipse(origin + QPointF(v.value(0).toDouble(), v.value(1).toDouble()) * unit,
                            v.value(2).toDouble() * unit, v.value(3).toDouble() * unit);
        } else if (command == 'D') {
            // A tiny ring, which the round pen turns into a dot.
            path.addEllipse(point(args, origin, unit), 0.02 * unit, 0.02 * unit);
        }
    }
}

} // namespace

QPainterPath strokeText(const QString& text, QPointF origin, double unit) {
    QPainterPath path;
    double x = origin.x();
    for (QChar c : text) {
        if (c == ' ') {
            x += Space * unit;
            continue;
        }
        const auto found = glyphs().find(c);
        // An unknown character adds neither advance nor gap, so its neighbours close up as if it
        // were not there.
        if (found == glyphs().end())
            continue;
        addGlyph(path, found->second, QPointF(x, origin.y()), unit);
        x += (found->second.advance + Gap) * unit;
    }
    return path;
}

double strokeTextWidth(const QString& text, double unit) {
    double width = 0;
    for (QChar c : text) {
        if (c == ' ') {
            width += Space * unit;
            continue;
        }
        const auto found = glyphs().find(c);
        if (found != glyphs().end())
            width += (found->second.advance + Gap) * unit;
    }
    // The loop adds a gap after the last letter too, and it is taken off here: No at unit 1 is 5.6
    // + 5.6 - 1.6 = 9.6. Empty text has no such gap to remove. The pen's thickness is not
    // included.
    return text.isEmpty() ? 0 : width - Gap * unit;
}

} // namespace picgen

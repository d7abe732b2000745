#include "forms/units.h"

#include <QFontDatabase>
#include <cmath>

namespace forms {

int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

double pixelsToTwips(int pixels) {
    return static_cast<double>(pixels) * TwipsPerPixel;
}

QColor toQColor(ColorValue value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

namespace {

const QString& designFamily() {
    // Looked up once: the answer does not change while the program runs.
    // Liberation Sans and Arial come closest to the design face's widths, so captions fit.
    static const QString family = [] {
        for (const char* wanted : {"MS Sans Serif", "Liberation Sans", "Arial"}) {
            const QString name = QString::fromLatin1(wanted);
            if (QFontDatabase::hasFamily(name))
                return name;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

} // namespace

QFont designFont(double points, bool bold) {
    QFont font(designFamily());
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

} // namespace forms

#include "forms/units.h"

#include <QApplication>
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

ColorValue toColorValue(const QColor& color) {
    return static_cast<ColorValue>(color.red()) | static_cast<ColorValue>(color.green()) << 8 |
           static_cast<ColorValue>(color.blue()) << 16;
}

namespace {

// One look at the list of installed families serves every question below: asking for each
// missing face by name would run fontconfig's substitution for every one of them.
bool listed(const QStringList& families, const char* family) {
    return families.contains(QString::fromLatin1(family), Qt::CaseInsensitive);
}

const QStringList& installedFamilies() {
    static const QStringList families = [] {
        QStringList found = QFontDatabase::families();
        // Without either face the captions would outgrow their places, so the program brings
        // its own copy of Liberation Sans; where either is installed it costs nothing.
        if (!listed(found, "Liberation Sans") && !listed(found, "Arial")) {
            const int regular = QFontDatabase::addApplicationFont(
                QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
            const int bold = QFontDatabase::addApplicationFont(
                QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
            if (regular >= 0 || bold >= 0)
                found = QFontDatabase::families();
        }
        return found;
    }();
    return families;
}

bool installed(const QString& family) {
    return installedFamilies().contains(family, Qt::CaseInsensitive);
}

const QString& designFamily() {
    // Liberation Sans and Arial come closest to the design face's widths, so captions fit.
    static const QString family = [] {
        for (const char* wanted : {"MS Sans Serif", "Liberation Sans", "Arial"}) {
            const QString name = QString::fromLatin1(wanted);
            if (installed(name))
                return name;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

} // namespace

DefaultFontScope::DefaultFontScope(const QFont& font) : previous_(QApplication::font()) {
    QApplication::setFont(font);
}

DefaultFontScope::~DefaultFontScope() {
    QApplication::setFont(previous_);
}

QString fontFamilyFor(const QString& face) {
    // Arial and Liberation Sans share their metrics; naming the one that is here spares the
    // font lookup its search for a substitute.
    static const QString arial = QStringLiteral("Arial");
    static const QString liberation = QStringLiteral("Liberation Sans");
    if (face.compare(arial, Qt::CaseInsensitive) == 0 && !installed(arial) && installed(liberation))
        return liberation;
    return face;
}

QFont designFont(double points, bool bold) {
    QFont font(designFamily());
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

} // namespace forms

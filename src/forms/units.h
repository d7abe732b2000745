// Places in twips and colours as &H00BBGGRR values, the units the window designs are written in,
// and the design fonts. Every conversion to Qt's pixels, QColor and QFont happens here.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace forms {

// 1/1440 inch; the designs assume 96 dots per inch.
inline constexpr int TwipsPerInch = 1440;
inline constexpr int TwipsPerPixel = 15;

// Rounds to the nearest pixel, as the designs' places are all whole multiples of a pixel or close.
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

// A colour value holds red in its lowest byte, green in the next, blue in the third.
using ColorValue = std::uint32_t;
QColor toQColor(ColorValue value);
ColorValue toColorValue(const QColor& color);

inline constexpr ColorValue Black = 0x000000;
inline constexpr ColorValue White = 0xFFFFFF;
inline constexpr ColorValue Red = 0x0000FF;
inline constexpr ColorValue Blue = 0xFF0000;
inline constexpr ColorValue LightGrey = 0xC0C0C0;
inline constexpr ColorValue MidGrey = 0x808080;

// The design's fonts are "MS Sans Serif" at a point size; where that face is missing a sans-serif
// of similar widths stands in, chosen once. Sizes become pixel sizes at 96 dpi, so layouts do not
// depend on the screen's reported density.
QFont designFont(double points, bool bold);
// While it lives, the application's default font is the one given: widgets made meanwhile lay
// their text out in it from the start, rather than first in a font their window never shows.
// Widgets that keep a font of their own are not touched when it ends.
class DefaultFontScope {
public:
    explicit DefaultFontScope(const QFont& font);
    ~DefaultFontScope();
    DefaultFontScope(const DefaultFontScope&) = delete;
    DefaultFontScope& operator=(const DefaultFontScope&) = delete;

private:
    QFont previous_;
};

// The installed family that draws a face a picture names: the face itself, or its metric twin
// where only that is installed.
QString fontFamilyFor(const QString& face);

} // namespace forms

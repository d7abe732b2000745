// The pictures of the window designs (bitmaps, placeable metafiles and icons), read from the
// program's resources, decoded once, measured in twips and drawn in pixels.
#pragma once

#include "forms/metafile.h"

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

class QPainter;

namespace forms {

class Picture {
public:
    enum class Kind { None, Bitmap, Metafile, Icon };

    Picture() = default;
    static Picture fromImage(const QImage& image);
    static Picture fromMetafile(const Metafile& metafile);
    // The first of the icon's images is the one drawn.
    static Picture fromIconImages(const QList<QImage>& images);
    // Tells a bitmap, a metafile and an icon apart by their first bytes; a picture that does not
    // decode is an empty one.
    static Picture fromBytes(const QByteArray& bytes);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::None; }
    QSize sizePixels() const;
    QSizeF sizeTwips() const;

    // The bitmap, or the icon's image that is drawn; a null image for the other kinds.
    const QImage& image() const { return image_; }
    const QList<QImage>& iconImages() const { return iconImages_; }
    // Every image of an icon, or the bitmap, as a window icon.
    QIcon icon() const;
    const std::optional<Metafile>& metafile() const { return metafile_; }

private:
    Kind kind_ = Kind::None;
    QImage image_;
    QList<QImage> iconImages_;
    std::optional<Metafile> metafile_;
};

// The picture at a resource path such as ":/pictures/banner.bmp", decoded on the first call and
// kept for the rest of the run. A missing or undecodable file gives an empty picture.
const Picture& picture(const QString& resourcePath);

// Draws the picture stretched to fill the target rectangle.
void drawPicture(QPainter& painter, const Picture& picture, const QRect& targetPixels);
// Draws the picture at its own size with its top-left corner at topLeft.
void drawPictureAt(QPainter& painter, const Picture& picture, const QPoint& topLeft);

// The icon images of an ICO file, each converted to 32-bit ARGB with its mask applied; empty
// when the file is malformed.
QList<QImage> decodeIcon(const QByteArray& bytes);

} // namespace forms

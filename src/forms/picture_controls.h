// The picture controls of the window designs (image, shape, line) in the wrapper style of the
// other controls, and background pictures for windows and picture boxes.
#pragma once

#include "forms/controls.h"
#include "forms/pictures.h"

namespace forms {

// Shows a picture: at its own size from the top-left corner, or stretched to fill the control.
class Image : public Control {
public:
    void create(QWidget* parent);

    const Picture& picture() const;
    // Without stretching the control takes the size of its picture; a later resize still holds,
    // and the picture is then cut off at the control's edge.
    void setPicture(const Picture& picture);
    bool stretch() const;
    void setStretch(bool stretch);
};

// A rectangle outline drawn inside the control's bounds; the inside shows what lies behind it,
// and clicks pass through to whatever lies below.
class Shape : public Control {
public:
    void create(QWidget* parent);

    ColorValue borderColor() const;
    void setBorderColor(ColorValue color);
    int borderWidth() const; // pixels
    void setBorderWidth(int pixels);
};

// A straight line between two points of its container, given in twips. The control's own place
// and size follow from the ends and the width; like a shape it lets clicks through.
class Line : public Control {
public:
    void create(QWidget* parent);

    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void setEnds(double x1Twips, double y1Twips, double x2Twips, double y2Twips);
    ColorValue borderColor() const;
    void setBorderColor(ColorValue color);
    int borderWidth() const; // pixels
    void setBorderWidth(int pixels);

private:
    void place();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// Paints the picture at its own size from the top-left corner of the widget, under the widget's
// children and cut off at its edge, over the widget's background colour. Suits a window or a
// plain container; a second call replaces the picture, an empty picture removes it.
void setBackgroundPicture(QWidget* widget, const Picture& picture);

} // namespace forms

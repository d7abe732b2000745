// Checks of a window against its design table: one Qt Test data row per control, holding what
// the design gives it (place and size in pixels, caption, font, colours, tool tip, visibility and
// enabled state at start) and a few words on its look.
#pragma once

#include "forms/units.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace testing::design {

// A colour the design does not set: the toolkit's default stands.
inline constexpr qint64 NoColor = -1;

// What the design gives one control, written as a chain: Row().in("Frame1").at(8, 24, 89, 33)
// .text("&Start Game", 8.25).tip("Let's Get it on...").
struct Row {
    QString container;
    // Pixels in the container. An empty size stands for an auto-size label, which takes the size
    // of its caption in its font.
    QRect rect;
    QString caption;   // null: the design leaves the wording open
    double points = 0; // 0: a control that shows no text
    bool bold = false;
    qint64 fore = NoColor;
    qint64 back = NoColor;
    QString toolTip;
    bool visible = true;
    bool enabled = true;
    QStringList looks;

    Row& in(const char* name) { return container = QString::fromLatin1(name), *this; }
    Row& at(int left, int top, int width = 0, int height = 0) {
        return rect = QRect(left, top, width, height), *this;
    }
    Row& text(const QString& text, double fontPoints, bool isBold = false) {
        caption = text;
        return font(fontPoints, isBold);
    }
    Row& font(double fontPoints, bool isBold = false) {
        points = fontPoints;
        bold = isBold;
        return *this;
    }
    Row& colors(qint64 foreColor, qint64 backColor) {
        fore = foreColor;
        back = backColor;
        return *this;
    }
    Row& tip(const QString& text) { return toolTip = text, *this; }
    Row& disabled() { return enabled = false, *this; }
    Row& look(const QStringList& words) { return looks = words, *this; }
};

inline void addDesignColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<qint64>("fore");
    QTest::addColumn<qint64>("back");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("look");
}

inline void row(const QString& name, const Row& r) {
    QTest::newRow(qPrintable(name))
        << name << r.container << r.rect << r.caption << r.points << r.bold << r.fore << r.back
        << r.toolTip << r.visible << r.enabled << r.looks;
}

// The face the design's "MS Sans Serif" comes out as: the face itself where it is installed,
// else one of the faces with its widths. Every control shows the same one.
inline QString designFace(const QWidget* window) {
    return QFontInfo(window->font()).family();
}

inline bool isDesignFace(const QString& family) {
    return family == QLatin1String("MS Sans Serif") || family == QLatin1String("Liberation Sans") ||
           family == QLatin1String("Arial");
}

// The font as asked for and as shown: the design face at the design's size (points at 96 dots
// per inch), bold or regular, and nothing else.
inline void checkFont(const QWidget* widget, const QString& face, double points, bool bold) {
    const QFont font = widget->font();
    QVERIFY2(isDesignFace(face), qPrintable(face));
    QCOMPARE(font.family(), face);
    QCOMPARE(QFontInfo(font).family(), face);
    QCOMPARE(font.pixelSize(), qRound(points * 96 / 72));
    QCOMPARE(font.weight(), bold ? QFont::Bold : QFont::Normal);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
}

inline QString captionOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    return {};
}

// The size of the row: the design's, or for an auto-size label its caption's extent on one line
// in its font and its border around that, with no margin or indent. Qt's metrics round that
// extent either way, so a pixel of rounding is allowed.
inline void checkSize(const QWidget* widget, const QRect& rect) {
    if (!rect.size().isEmpty()) {
        QCOMPARE(widget->size(), rect.size());
        return;
    }
    const QFontMetrics metrics(widget->font());
    const int advance = metrics.horizontalAdvance(captionOf(widget));
    const auto* frame = qobject_cast<const QFrame*>(widget);
    const int border = frame ? 2 * frame->frameWidth() : 0;
    const QSize size = widget->size().shrunkBy({border / 2, border / 2, border / 2, border / 2});
    QVERIFY2(size.width() >= advance && size.width() <= advance + 1 &&
                 size.height() >= metrics.height() && size.height() <= metrics.lineSpacing() + 1,
             qPrintable(QStringLiteral("%1 × %2 for a caption of %3 × %4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(advance)
                            .arg(metrics.height())));
}

// The colours of the row on the widget's palette, where the control shows them: a text box its
// text and back colour, a button its face, a label its text and, unless it is see-through, its
// background. A colour the design leaves unset is the toolkit's.
inline void checkColors(const QWidget* widget, qint64 fore, qint64 back) {
    QPalette::ColorRole foreRole = QPalette::WindowText;
    QPalette::ColorRole backRole = QPalette::Window;
    if (qobject_cast<const QLineEdit*>(widget)) {
        foreRole = QPalette::Text;
        backRole = QPalette::Base;
    } else if (qobject_cast<const QAbstractButton*>(widget)) {
        foreRole = QPalette::ButtonText;
        backRole = QPalette::Button;
    }
    const QPalette defaults = QApplication::palette(widget);
    const auto expected = [&](qint64 value, QPalette::ColorRole role) {
        return value == NoColor ? defaults.color(QPalette::Active, role)
                                : forms::toQColor(static_cast<forms::ColorValue>(value));
    };
    QCOMPARE(widget->palette().color(QPalette::Active, foreRole), expected(fore, foreRole));
    // A see-through label shows no back colour of its own.
    if (qobject_cast<const QLabel*>(widget) && !widget->autoFillBackground())
        return;
    QCOMPARE(widget->palette().color(QPalette::Active, backRole), expected(back, backRole));
}

// Caption, font, colours, tool tip, visibility and enabled state of the current row.
inline void checkDesignRow(const QWidget* widget, const QString& face) {
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(qint64, fore);
    QFETCH(qint64, back);
    QFETCH(QString, tip);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    if (!caption.isNull())
        QCOMPARE(captionOf(widget), caption);
    if (points > 0) {
        checkFont(widget, face, points, bold);
        if (QTest::currentTestFailed())
            return;
    }
    checkColors(widget, fore, back);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(widget->toolTip(), tip);
    QCOMPARE(!widget->isHidden(), visible);
    QCOMPARE(widget->isEnabled(), enabled);
}

// A label's background: see-through, or filled with its back colour; its border.
inline void checkLabelLook(const QWidget* widget, const QString& look) {
    auto* label = qobject_cast<const QLabel*>(widget);
    QVERIFY2(label, qPrintable(look));
    if (look == QLatin1String("transparent"))
        QVERIFY(!label->autoFillBackground());
    else if (look == QLatin1String("opaque"))
        QVERIFY(label->autoFillBackground());
    else if (look == QLatin1String("border")) {
        // The fixed single border is the runtime's sunken edge, two pixels wide.
        QCOMPARE(label->frameShape(), QFrame::WinPanel);
        QCOMPARE(label->frameShadow(), QFrame::Sunken);
        QCOMPARE(label->frameWidth(), 2);
    } else if (look == QLatin1String("word wrap"))
        QVERIFY(label->wordWrap());
    else if (look != QLatin1String("auto-size"))
        QFAIL(qPrintable(QStringLiteral("unknown look: ") + look));
}

// A rectangle outline of the given width in pixels, drawn inside rect: the ring is the colour,
// the pixel just inside it is not.
inline void checkOutline(const QImage& image, const QRect& rect, int width, const QColor& color) {
    const QPoint middle = rect.center();
    for (int inset = 0; inset <= width; ++inset) {
        const bool inRing = inset < width;
        const QPoint points[] = {{middle.x(), rect.top() + inset},
                                 {middle.x(), rect.bottom() - inset},
                                 {rect.left() + inset, middle.y()},
                                 {rect.right() - inset, middle.y()}};
        for (const QPoint& p : points) {
            const bool isColor = image.pixelColor(p) == color;
            QVERIFY2(isColor == inRing,
                     qPrintable(QStringLiteral("outline at %1, %2").arg(p.x()).arg(p.y())));
        }
    }
}

} // namespace testing::design

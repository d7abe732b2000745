#include "forms/controls.h"

#include "forms/form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>
#include <algorithm>

namespace forms {

// ---- Control -------------------------------------------------------------------------------

void Control::attach(QWidget* widget) {
    widget_ = widget;
    left_ = top_ = width_ = height_ = 0;
    colorsSet_ = false;
    applyGeometry();
}

void Control::applyGeometry() {
    if (widget_)
        widget_->setGeometry(twipsToPixels(left_), twipsToPixels(top_), twipsToPixels(width_),
                             twipsToPixels(height_));
}

void Control::setLeft(double twips) {
    left_ = twips;
    applyGeometry();
}

void Control::setTop(double twips) {
    top_ = twips;
    applyGeometry();
}

void Control::move(double leftTwips, double topTwips) {
    left_ = leftTwips;
    top_ = topTwips;
    applyGeometry();
}

void Control::resize(double widthTwips, double heightTwips) {
    width_ = widthTwips;
    height_ = heightTwips;
    applyGeometry();
}

bool Control::visible() const {
    // The control's own setting, whether or not its window is on the screen yet.
    return widget_ && !widget_->isHidden();
}

void Control::setVisible(bool visible) {
    widget_->setVisible(visible);
}

bool Control::enabled() const {
    // The control's own setting, not whether a disabled container greys it out.
    return widget_ && !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void Control::setEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

void Control::setToolTipText(const QString& text) {
    widget_->setToolTip(text);
}

void Control::setForeColor(ColorValue color) {
    foreColor_ = color;
    colorsSet_ = true;
    applyColors();
}

void Control::setBackColor(ColorValue color) {
    backColor_ = color;
    colorsSet_ = true;
    applyColors();
}

void Control::setFont(const QFont& font) {
    widget_->setFont(font);
}

void Control::applyColors() {
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, toQColor(foreColor_));
    palette.setColor(QPalette::Window, toQColor(backColor_));
    widget_->setPalette(palette);
}

// ---- Clicks --------------------------------------------------------------------------------

namespace {

// The runtime's clicks on a label, an option or a text box, read from its widget's mouse events:
// a press and a release of the left button over the control raise Click; the second press of a
// double-click raises DblClick, and its release no Click, so a double-click gives one Click and
// one DblClick. A widget that raises Click itself (an option) never sees that second press.
class ClickSequence final : public QObject {
public:
    ClickSequence(QWidget* widget, const Event* click, const Event& dblClick)
        : QObject(widget), widget_(widget), click_(click), dblClick_(&dblClick) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched != widget_ ||
            (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
             type != QEvent::MouseButtonRelease))
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (type == QEvent::MouseButtonPress) {
            pressed_ = true;
            return false;
        }
        if (type == QEvent::MouseButtonDblClick) {
            pressed_ = true;
            secondOfDouble_ = true;
            if (*dblClick_)
                (*dblClick_)();
            return !click_;
        }
        if (!pressed_)
            return false;
        pressed_ = false;
        if (secondOfDouble_) {
            secondOfDouble_ = false;
            return false;
        }
        if (click_ && *click_ && widget_->rect().contains(mouse->position().toPoint()))
            (*click_)();
        return false;
    }

private:
    QWidget* widget_;
    const Event* click_;
    const Event* dblClick_;
    bool pressed_ = false;
    bool secondOfDouble_ = false;
};

} // namespace

// ---- TextBox -------------------------------------------------------------------------------

namespace {

// Tells its box when the focus has moved away to another control of the program. The runtime
// raises the news once the focus change is over, so that a handler may open a message box and
// put the focus back without fighting Qt's own focus bookkeeping.
class BoxEdit final : public QLineEdit {
public:
    explicit BoxEdit(QWidget* parent, TextBox& owner) : QLineEdit(parent), owner_(&owner) {}

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        const Qt::FocusReason reason = event->reason();
        // Activation moving to another window (a message box opening, another program) is not
        // the player leaving the box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            Runtime::instance().puttingFocusBack())
            return;
        // Nor is a box being disabled or hidden under the focus: Qt then hands the focus on
        // through the boxes that follow, which were never entered.
        if (!isEnabled() || isHidden())
            return;
        TextBox* owner = owner_;
        Runtime::instance().boxLeft(this, [owner] {
            if (owner->LostFocus)
                owner->LostFocus();
        });
    }

private:
    TextBox* owner_;
};

} // namespace

namespace {

// A disabled box keeps its back colour and writes in the desktop's grey for disabled text.
void putTextBoxColors(QPalette& palette, ColorValue fore, ColorValue back) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, toQColor(back));
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, toQColor(fore));
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     QApplication::palette().color(QPalette::Disabled, QPalette::Text));
}

} // namespace

void TextBox::create(QWidget* parent) {
    auto* edit = new BoxEdit(parent, *this);
    attach(edit);
    new ClickSequence(edit, &Click, DblClick);
    // The colours its container gave it.
    foreColor_ = toColorValue(edit->palette().color(QPalette::Active, QPalette::Text));
    backColor_ = toColorValue(edit->palette().color(QPalette::Base));
    // A line edit starts with no limit beyond its own 32767 characters.
    // Direct connection: the handler runs inside setText, before it returns.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
        if (Change)
            Change();
    });
}

QLineEdit* TextBox::edit() const {
    return static_cast<QLineEdit*>(widget());
}

QString TextBox::text() const {
    return edit()->text();
}

void TextBox::setText(const QString& text) {
    edit()->setText(text);
}

int TextBox::maxLength() const {
    const int length = edit()->maxLength();
    return length >= 32767 ? 0 : length;
}

void TextBox::setMaxLength(int length) {
    // Setting the limit a box already has still lays its text out anew.
    const int limit = length <= 0 ? 32767 : length;
    if (edit()->maxLength() != limit)
        edit()->setMaxLength(limit);
}

void TextBox::setCentered() {
    edit()->setAlignment(Qt::AlignCenter);
}

void TextBox::SetFocus() {
    Runtime::instance().putFocusBack(edit());
}

bool TextBox::hasFocus() const {
    return edit()->hasFocus();
}

void TextBox::applyColors() {
    QPalette palette = edit()->palette();
    putTextBoxColors(palette, foreColor_, backColor_);
    edit()->setPalette(palette);
}

// ---- Label ---------------------------------------------------------------------------------

namespace {

// A label that lays a one-line caption out once, for its size and for its paint alike. The clock's
// label takes a new caption every second, and Qt's label would lay it out four times over: three
// times for its size hint and once more to paint it.
class CaptionLabel final : public QLabel {
public:
    using QLabel::QLabel;

    // The caption's size in the label's font, with the label's border: what Qt's size hint gives.
    QSize captionSize() {
        if (!layOut())
            return sizeHint();
        const QTextLine line = layout_.lineAt(0);
        const QMargins edge = contentsMargins();
        const QSize text(qCeil(line.naturalTextWidth()), qCeil(line.height()));
        return (text + QSize(edge.left() + edge.right(), edge.top() + edge.bottom()))
            .expandedTo(minimumSize());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // What Qt's label does for plain text at the top left, with the glyphs already shaped.
        // A disabled label is etched by the style, so Qt paints that one.
        if (!isEnabled() || !laidOut()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        QStyleOption option;
        option.initFrom(this);
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        const QRect area = contentsRect();
        painter.setClipRect(area, Qt::IntersectClip);
        layout_.lineAt(0).draw(&painter, area.topLeft());
    }

private:
    // Only a caption of one plain line, read left to right, at the top left and with no margin or
    // indent, is laid out here; any other is left to Qt.
    bool plainLine() const {
        static const QChar breaks[] = {
            u'\n', u'\r', u'\t', u'&', QChar::LineSeparator, QChar::ParagraphSeparator};
        const QString caption = text();
        return !caption.isEmpty() && !caption.isRightToLeft() && textFormat() == Qt::PlainText &&
               !wordWrap() && margin() == 0 &&
               (indent() == 0 || (indent() < 0 && frameWidth() == 0)) &&
               alignment() == (Qt::AlignLeft | Qt::AlignTop) &&
               std::none_of(std::begin(breaks), std::end(breaks),
                            [&caption](QChar c) { return caption.contains(c); });
    }

    bool laidOut() const { return layoutText_ == text() && layoutFont_ == font() && plainLine(); }

    bool layOut() {
        if (laidOut())
            return true;
        layoutText_.clear();
        if (!plainLine())
            return false;
        layout_.clearLayout();
        layout_.setText(text());
        layout_.setFont(QFont(font(), this));
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
        layout_.beginLayout();
        QTextLine line = layout_.createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        layout_.endLayout();
        layoutText_ = text();
        layoutFont_ = font();
        return true;
    }

    QTextLayout layout_;
    QString layoutText_;
    QFont layoutFont_;
};

} // namespace

void Label::create(QWidget* parent) {
    auto* label = new CaptionLabel(parent);
    attach(label);
    new ClickSequence(label, &Click, DblClick);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    autoSize_ = false;
    transparent_ = false;
}

QLabel* Label::label() const {
    return static_cast<QLabel*>(widget());
}

QString Label::caption() const {
    return label()->text();
}

void Label::setCaption(const QString& caption) {
    label()->setText(caption);
    fit();
}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fit();
}

void Label::fit() {
    if (!autoSize_)
        return;
    const QSize size = static_cast<CaptionLabel*>(label())->captionSize();
    resize(pixelsToTwips(size.width()), pixelsToTwips(size.height()));
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    label()->setAutoFillBackground(!transparent);
}

void Label::setFixedSingleBorder(bool border) {
    // The runtime's fixed single border is its sunken edge, two pixels wide. Qt would indent the
    // text of a framed label by half an "x" more; the border is all there is.
    label()->setFrameStyle(border ? (QFrame::WinPanel | QFrame::Sunken) : QFrame::NoFrame);
    label()->setIndent(0);
    fit();
}

void Label::setWordWrap(bool wrap) {
    label()->setWordWrap(wrap);
}

void Label::applyColors() {
    Control::applyColors();
    label()->setAutoFillBackground(!transparent_);
}

// ---- CommandButton -------------------------------------------------------------------------

void CommandButton::create(QWidget* parent) {
    auto* button = new QPushButton(parent);
    attach(button);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        if (Click)
            Click();
    });
}

QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(widget());
}

QString CommandButton::caption() const {
    return button()->text();
}

void CommandButton::setCaption(const QString& caption) {
    button()->setText(caption);
}

void CommandButton::setDefault(bool isDefault) {
    button()->setDefault(isDefault);
}

void CommandButton::SetFocus() {
    button()->setFocus(Qt::OtherFocusReason);
}

void CommandButton::applyColors() {
    QPalette palette = button()->palette();
    palette.setColor(QPalette::Button, toQColor(backColor_));
    button()->setPalette(palette);
}

// ---- OptionButton --------------------------------------------------------------------------

void OptionButton::create(QWidget* parent) {
    auto* radio = new QRadioButton(parent);
    attach(radio);
    // Qt would take the second press of a double-click as one more click.
    new ClickSequence(radio, nullptr, DblClick);
    // Tab enters a group of options at the selected one; the arrow keys move within it.
    radio->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(radio, &QRadioButton::toggled, radio, [radio](bool checked) {
        radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    QObject::connect(radio, &QRadioButton::clicked, radio, [this] {
        if (Click)
            Click();
    });
}

QRadioButton* OptionButton::radio() const {
    return static_cast<QRadioButton*>(widget());
}

QString OptionButton::caption() const {
    return radio()->text();
}

void OptionButton::setCaption(const QString& caption) {
    radio()->setText(caption);
}

bool OptionButton::value() const {
    return radio()->isChecked();
}

void OptionButton::setValue(bool selected) {
    radio()->setChecked(selected);
}

// ---- Frame ---------------------------------------------------------------------------------

void Frame::create(QWidget* parent) {
    attach(new QGroupBox(parent));
}

QGroupBox* Frame::box() const {
    return static_cast<QGroupBox*>(widget());
}

QString Frame::caption() const {
    return box()->title();
}

void Frame::setCaption(const QString& caption) {
    box()->setTitle(caption);
}

void Frame::setCaptionFont(const QFont& font) {
    // Controls inside that were given a font of their own keep it.
    box()->setFont(font);
}

// ---- PictureBox ----------------------------------------------------------------------------

void PictureBox::create(QWidget* parent) {
    attach(new QWidget(parent));
}

void PictureBox::setTextBoxColors(ColorValue fore, ColorValue back) {
    QPalette palette = widget()->palette();
    putTextBoxColors(palette, fore, back);
    widget()->setPalette(palette);
}

// ---- Timer ---------------------------------------------------------------------------------

void Timer::create(QObject* parent) {
    timer_ = new QTimer(parent);
    interval_ = 0;
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
        if (Tick)
            Tick();
    });
}

int Timer::interval() const {
    return interval_;
}

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    timer_->setInterval(milliseconds);
}

bool Timer::enabled() const {
    return timer_ && timer_->isActive();
}

void Timer::setEnabled(bool enabled) {
    if (enabled && !timer_->isActive())
        timer_->start();
    else if (!enabled)
        timer_->stop();
}

} // namespace forms

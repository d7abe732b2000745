#include "forms/controls.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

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

// ---- TextBox -------------------------------------------------------------------------------

namespace {

// Set while code puts the focus back into a box: the control that gives it up was not left by
// the player. Without this, two boxes holding the same number would each take the focus back
// from the other for ever.
bool focusPutBack = false;

// Tells its box when the focus has moved away to another control of the program. The news is
// posted rather than raised inside the focus change, so that a handler may open a message box
// and put the focus back without fighting Qt's own focus bookkeeping.
class BoxEdit final : public QLineEdit {
public:
    explicit BoxEdit(QWidget* parent, TextBox& owner) : QLineEdit(parent), owner_(&owner) {}

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        const Qt::FocusReason reason = event->reason();
        // Activation moving to another window (a message box opening, another program) is not
        // the player leaving the box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || focusPutBack)
            return;
        // Nor is a box being disabled or hidden under the focus: Qt then hands the focus on
        // through the boxes that follow, which were never entered.
        if (!isEnabled() || isHidden())
            return;
        QPointer<BoxEdit> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self && self->owner_->LostFocus)
                    self->owner_->LostFocus();
            },
            Qt::QueuedConnection);
    }

private:
    TextBox* owner_;
};

} // namespace

namespace {

void putTextBoxColors(QPalette& palette, ColorValue fore, ColorValue back) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, toQColor(fore));
        palette.setColor(group, QPalette::Base, toQColor(back));
    }
}

} // namespace

void TextBox::create(QWidget* parent) {
    auto* edit = new BoxEdit(parent, *this);
    attach(edit);
    // The colours its container gave it.
    foreColor_ = toColorValue(edit->palette().color(QPalette::Text));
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
    const QScopedValueRollback<bool> putBack(focusPutBack, true);
    edit()->setFocus(Qt::OtherFocusReason);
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

class ClickLabel final : public QLabel {
public:
    ClickLabel(QWidget* parent, Label& owner) : QLabel(parent), owner_(&owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            owner_->Click)
            owner_->Click();
    }

private:
    Label* owner_;
};

} // namespace

void Label::create(QWidget* parent) {
    auto* label = new ClickLabel(parent, *this);
    attach(label);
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
    const QSize size = label()->sizeHint();
    resize(pixelsToTwips(size.width()), pixelsToTwips(size.height()));
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    label()->setAutoFillBackground(!transparent);
}

void Label::setFixedSingleBorder(bool border) {
    label()->setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    label()->setLineWidth(1);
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

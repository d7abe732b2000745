// The intrinsic controls the windows are designed with, each a thin wrapper over one Qt widget.
// Settings are in twips and colour values, as the designs give them; events are plain callbacks
// raised synchronously on the window thread. A wrapper is empty until create() gives it its widget
// inside a window, so a window can be built afresh from its design at every load.
#pragma once

#include "forms/units.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <stdexcept>

class QLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QTimer;

namespace forms {

// What the runtime raises for an index outside a control array or a fixed array.
class SubscriptOutOfRange : public std::out_of_range {
public:
    SubscriptOutOfRange() : std::out_of_range("Subscript out of range") {}
};

using Event = std::function<void()>;

// Place, size, visibility and the enabled state, common to every visible control.
class Control {
public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    bool exists() const { return !widget_.isNull(); }
    QWidget* widget() const { return widget_.data(); }

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double twips);
    void setTop(double twips);
    void move(double leftTwips, double topTwips);
    void resize(double widthTwips, double heightTwips);

    bool visible() const;
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);
    void setToolTipText(const QString& text);

    void setForeColor(ColorValue color);
    void setBackColor(ColorValue color);
    ColorValue foreColor() const { return foreColor_; }
    ColorValue backColor() const { return backColor_; }
    void setFont(const QFont& font);

protected:
    // Takes the freshly made widget and gives it the control's remembered geometry reset to zero.
    void attach(QWidget* widget);
    virtual void applyColors();

    ColorValue foreColor_ = Black;
    ColorValue backColor_ = White;
    bool colorsSet_ = false;

private:
    void applyGeometry();

    QPointer<QWidget> widget_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

class TextBox : public Control {
public:
    void create(QWidget* parent);

    QString text() const;
    // Raises Change at once, before it returns, also while the box is disabled.
    void setText(const QString& text);
    int maxLength() const;
    void setMaxLength(int length); // 0 means no limit
    void setCentered();
    void SetFocus();
    bool hasFocus() const;
    QLineEdit* edit() const;

    Event Change;
    // The focus moved from this box to another control (not the window losing activation).
    Event LostFocus;
    Event Click;
    // The second press of a double-click, which raises no Click of its own.
    Event DblClick;

protected:
    void applyColors() override;
};

class Label : public Control {
public:
    void create(QWidget* parent);

    QString caption() const;
    void setCaption(const QString& caption);
    // An auto-size label takes the size of its caption and keeps its top-left corner.
    void setAutoSize(bool autoSize);
    void setTransparent(bool transparent);
    void setFixedSingleBorder(bool border);
    void setWordWrap(bool wrap);
    QLabel* label() const;

    Event Click;
    // The second press of a double-click, which raises no Click of its own.
    Event DblClick;

protected:
    void applyColors() override;

private:
    void fit();
    bool autoSize_ = false;
    bool transparent_ = false;
};

class CommandButton : public Control {
public:
    void create(QWidget* parent);
    QString caption() const;
    // The letter after "&" is the access key.
    void setCaption(const QString& caption);
    void setDefault(bool isDefault);
    void SetFocus();
    QPushButton* button() const;

    // A button has no double-click: two quick clicks are two Clicks.
    Event Click;

protected:
    void applyColors() override;
};

class OptionButton : public Control {
public:
    void create(QWidget* parent);
    QString caption() const;
    void setCaption(const QString& caption);
    bool value() const;
    // Selecting from code deselects the others of its group and raises no Click.
    void setValue(bool selected);
    QRadioButton* radio() const;

    // The player selected it; the runtime has selected it before Click runs.
    Event Click;
    // The second press of a double-click, which raises no Click of its own.
    Event DblClick;
};

class Frame : public Control {
public:
    void create(QWidget* parent);
    QString caption() const;
    void setCaption(const QString& caption);
    void setCaptionFont(const QFont& font);
    QGroupBox* box() const;
};

// A plain container whose children are placed in twips from its top-left corner.
class PictureBox : public Control {
public:
    void create(QWidget* parent);
    // The colours of the text boxes made inside it afterwards, given once for all of them as a
    // font is: each box then starts with them and needs no palette of its own.
    void setTextBoxColors(ColorValue fore, ColorValue back);
};

class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void create(QObject* parent);
    int interval() const;
    void setInterval(int milliseconds);
    bool enabled() const;
    // Enabling a timer that already runs leaves its interval running as it was.
    void setEnabled(bool enabled);

    Event Tick;

private:
    QPointer<QTimer> timer_;
    int interval_ = 0;
};

// Controls of one kind that share a name and are told apart by an index from First to Last.
template <class T, int First, int Last> class ControlArray {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    T& operator[](int index) {
        if (index < First || index > Last)
            throw SubscriptOutOfRange();
        return items_[static_cast<std::size_t>(index - First)];
    }
    const T& operator[](int index) const { return const_cast<ControlArray&>(*this)[index]; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::array<T, Last - First + 1> items_;
};

} // namespace forms

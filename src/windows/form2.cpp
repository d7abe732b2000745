#include "windows/form2.h"

#include "forms/units.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace windows {

namespace {

class VictoryWindow final : public forms::FormWindow {
public:
    VictoryWindow(Form2& form)
        : forms::FormWindow(form, Qt::Tool | Qt::FramelessWindowHint), form_(&form) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // Decoded once for the whole run; every load shows the same picture.
        static const QPixmap picture(QStringLiteral(":/pictures/victory.bmp"));
        QPainter(this).drawPixmap(0, 0, picture);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            form_->Form_Click();
    }

private:
    Form2* form_;
};

} // namespace

Form2& Form2::instance() {
    static Form2 form;
    return form;
}

QWidget* Form2::buildWindow() {
    auto* window = new VictoryWindow(*this);
    window->setWindowTitle(QStringLiteral("Form2"));
    window->setFixedSize(forms::twipsToPixels(6960), forms::twipsToPixels(4005));
    return window;
}

void Form2::Form_Click() {
    Unload();
}

} // namespace windows

/*
 * Builds the victory picture window, where releasing the left button runs Form_Click and so
 * unloads the form.
 */
#include "windows/form2.h"

#include "forms/picture_controls.h"
#include "forms/units.h"

#include <QMouseEvent>

namespace windows {

namespace {

class VictoryWindow final : public forms::FormWindow {
public:
    VictoryWindow(Form2& form)
        : forms::FormWindow(form, Qt::Tool | Qt::FramelessWindowHint), form_(&form) {}

protected:
    // The click counts on release, wherever the pointer is by then; other buttons do nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            form_->Form_Click();
    }

private:
    Form2* form_;
};

} // namespace

Form2& Form2::instance() {
    // Constructed on the first call and kept until the program exits, so the reference outlives
    // each window.
    static Form2 form;
    return form;
}

QWidget* Form2::buildWindow() {
    auto* window = new VictoryWindow(*this);
    window->setWindowTitle(QStringLiteral("Form2"));
    window->setFixedSize(forms::twipsToPixels(6960), forms::twipsToPixels(4005));
    forms::setBackgroundPicture(window, forms::picture(QStringLiteral(":/pictures/victory.bmp")));
    return window;
}

void Form2::Form_Click() {
    Unload();
}

} // namespace windows

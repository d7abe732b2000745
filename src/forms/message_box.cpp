#include "forms/message_box.h"

#include "forms/form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <utility>

namespace forms {

namespace {

QString& title() {
    static QString programTitle;
    return programTitle;
}

MessageBoxScript& script() {
    static MessageBoxScript installed;
    return installed;
}

// The style's button icons would crowd a plain message box.
void plainButtons(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
}

// A box centred by its frame on its owner, or on the screen without one.
class OwnedBox final : public QMessageBox {
public:
    explicit OwnedBox(QWidget* owner) : QMessageBox(owner) {
        whenFramed(*this, [this] { centre(); });
    }

protected:
    // The box knows its size only now, before it goes on the screen.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        centre();
    }

private:
    void centre() {
        centreFrame(*this, parentWidget() ? parentWidget()->window()->frameGeometry() : QRect());
    }
};

Answer showReal(const MessageBoxCall& call) {
    // The box belongs to the window active when it opens: it stays above that window, goes
    // down with it, opens centred on it and gives it the keyboard back when it closes.
    const QPointer<QWidget> owner = QApplication::activeWindow();
    // Made on the heap: should its owner go while the box is open, the box goes with it.
    const QPointer<QMessageBox> box = new OwnedBox(owner);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(call.caption);
    box->setText(call.text);
    if (call.buttons == Buttons::OK) {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    } else {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        // Closing the box with its close button or Esc means No, as a Yes/No box has no Cancel.
        box->setEscapeButton(QMessageBox::No);
    }
    plainButtons(*box);
    const int chosen = box->exec();
    delete box.data();
    if (owner && owner->isVisible())
        owner->activateWindow();
    if (call.buttons == Buttons::OK)
        return Answer::OK;
    return chosen == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace

QString applicationTitle() {
    return title().isEmpty() ? QCoreApplication::applicationName() : title();
}

void setApplicationTitle(const QString& programTitle) {
    title() = programTitle;
}

Answer MsgBox(const QString& text, Buttons buttons, const QString& caption) {
    const MessageBoxCall call{text, buttons, caption.isEmpty() ? applicationTitle() : caption};
    if (script())
        return script()(call);
    return showReal(call);
}

void setMessageBoxScript(MessageBoxScript installed) {
    script() = std::move(installed);
}

} // namespace forms

#include "forms/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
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

Answer showReal(const MessageBoxCall& call) {
    QMessageBox box;
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(call.caption);
    box.setText(call.text);
    if (call.buttons == Buttons::OK) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        plainButtons(box);
        box.exec();
        return Answer::OK;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box with its close button or Esc means No, as a Yes/No box has no Cancel.
    box.setEscapeButton(QMessageBox::No);
    plainButtons(box);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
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

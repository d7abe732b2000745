#include "forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QSet>

namespace forms {

namespace {

QSet<Form*>& loadedForms() {
    static QSet<Form*> forms;
    return forms;
}

bool& messageLoopRunning() {
    static bool running = false;
    return running;
}

void quitMessageLoop() {
    // Outside RunProgram there is no loop to leave; asking Qt to quit then would make the next
    // modal box return at once.
    if (messageLoopRunning())
        QCoreApplication::exit(0);
}

} // namespace

Form::Form() {
    // Made before the first form, the list outlives every form, the single instances in
    // function statics included; and windows still open when the application goes are given up
    // while Qt can still destroy them.
    static const bool ready = [] {
        loadedForms();
        qAddPostRoutine(&Form::releaseWindows);
        return true;
    }();
    (void)ready;
}

void Form::releaseWindows() {
    const auto forms = loadedForms().values();
    loadedForms().clear();
    for (Form* form : forms) {
        QWidget* window = form->window_.data();
        form->window_.clear();
        delete window;
    }
}

Form::~Form() {
    loadedForms().remove(this);
    delete window_.data();
}

void Form::Show() {
    if (!window_) {
        window_ = buildWindow();
        loadedForms().insert(this);
        Load();
        place(*window_);
    }
    if (window_->isVisible()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    window_->show();
}

void Form::Unload() {
    if (!window_)
        return;
    QWidget* window = window_.data();
    window_.clear();
    loadedForms().remove(this);
    window->hide();
    // The unload may come from inside one of the window's own event handlers.
    window->deleteLater();
    if (loadedForms().isEmpty())
        quitMessageLoop();
}

void Form::place(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(available.center());
    window.move(frame.topLeft());
}

FormWindow::FormWindow(Form& form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(&form) {
    // Unload decides the program's end itself.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    form_->Unload();
}

int RunProgram() {
    QApplication::setQuitOnLastWindowClosed(false);
    messageLoopRunning() = true;
    const int code = QApplication::exec();
    messageLoopRunning() = false;
    return code;
}

void EndProgram() {
    const auto forms = loadedForms().values();
    for (Form* form : forms) {
        if (QWidget* window = form->window())
            window->hide();
    }
    for (Form* form : forms)
        form->Unload();
    quitMessageLoop();
}

int loadedFormCount() {
    return static_cast<int>(loadedForms().size());
}

} // namespace forms

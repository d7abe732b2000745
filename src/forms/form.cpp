#include "forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <utility>

namespace forms {

namespace {

void quitMessageLoop() {
    // Outside RunProgram there is no loop to leave; asking Qt to quit then would make the next
    // modal box return at once.
    if (Runtime::instance().messageLoopRunning())
        QCoreApplication::exit(0);
}

// Runs its task at the first move, paint or activation that finds the window inside a frame.
class FrameWatch final : public QObject {
public:
    FrameWatch(QWidget& window, std::function<void()> framed)
        : QObject(&window), window_(&window), framed_(std::move(framed)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == window_ &&
            (type == QEvent::Move || type == QEvent::Paint || type == QEvent::WindowActivate) &&
            window_->frameGeometry() != window_->geometry()) {
            window_->removeEventFilter(this);
            deleteLater();
            framed_();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> framed_;
};

} // namespace

// ---- Runtime -------------------------------------------------------------------------------

Runtime& Runtime::instance() {
    static Runtime runtime;
    return runtime;
}

void Runtime::putFocusBack(QWidget* widget) {
    const QScopedValueRollback<bool> putBack(puttingFocusBack_, true);
    widget->setFocus(Qt::OtherFocusReason);
}

void Runtime::boxLeft(QWidget* box, std::function<void()> lostFocus) {
    if (!watchingInput_ && qApp) {
        qApp->installEventFilter(this);
        watchingInput_ = true;
    }
    left_.push_back({box, std::move(lostFocus)});
    // With no input waiting, the handler runs as soon as the focus change is over.
    QMetaObject::invokeMethod(
        this, [this] { raiseLostFocus(); }, Qt::QueuedConnection);
}

void Runtime::raiseLostFocus() {
    while (!left_.empty()) {
        // Taken off first: the handler may open a message box, whose own input comes here too.
        const Left next = std::move(left_.front());
        left_.pop_front();
        if (next.box && next.lostFocus)
            next.lostFocus();
    }
}

bool Runtime::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool keyPress = type == QEvent::KeyPress;
    if (!keyPress && type != QEvent::ShortcutOverride && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick)
        return false;
    if (keyPress && lateKey_) {
        const bool late = static_cast<QKeyEvent*>(event)->timestamp() == *lateKey_;
        lateKey_.reset();
        if (late)
            return true;
    }
    if (left_.empty())
        return false;
    const QPointer<QWidget> focus = QApplication::focusWidget();
    raiseLostFocus();
    if (QApplication::focusWidget() == focus)
        return false;
    // The handler moved the focus (a repeated number, its message and the focus put back): the
    // input typed ahead of its message box was meant for a control the player can no longer be
    // in, and a message box takes no such input.
    if (type == QEvent::ShortcutOverride) {
        // Taken as the box's own key, so that no shortcut fires; the key press follows.
        event->accept();
        lateKey_ = static_cast<QKeyEvent*>(event)->timestamp();
    }
    return true;
}

// ---- Form ----------------------------------------------------------------------------------

Form::Form() {
    // Made before the first form, the list outlives every form, the single instances in
    // function statics included; and windows still open when the application goes are given up
    // while Qt can still destroy them.
    static const bool ready = [] {
        Runtime::instance();
        qAddPostRoutine(&Form::releaseWindows);
        return true;
    }();
    (void)ready;
}

void Form::releaseWindows() {
    const auto forms = Runtime::instance().loadedForms().values();
    Runtime::instance().loadedForms().clear();
    for (Form* form : forms) {
        QWidget* window = form->window_.data();
        form->window_.clear();
        delete window;
    }
}

Form::~Form() {
    Runtime::instance().loadedForms().remove(this);
    delete window_.data();
}

void Form::Show() {
    if (!window_) {
        window_ = buildWindow();
        Runtime::instance().loadedForms().insert(this);
        Load();
        placeOnceFramed(*window_);
    }
    if (!window_->isVisible())
        window_->show();
    window_->raise();
    // The window shown takes the keyboard, with the focus on its first control.
    window_->activateWindow();
}

void Form::placeOnceFramed(QWidget& window) {
    place(window);
    whenFramed(window, [this, &window] { place(window); });
}

void Form::Unload() {
    if (!window_)
        return;
    QWidget* window = window_.data();
    window_.clear();
    Runtime::instance().loadedForms().remove(this);
    window->hide();
    // The unload may come from inside one of the window's own event handlers.
    window->deleteLater();
    if (Runtime::instance().loadedForms().isEmpty())
        quitMessageLoop();
}

void Form::place(QWidget& window) {
    centreFrame(window, QRect());
}

void whenFramed(QWidget& window, std::function<void()> framed) {
    if (!window.windowFlags().testFlag(Qt::FramelessWindowHint))
        new FrameWatch(window, std::move(framed));
}

namespace {

QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The frame a window is about to get: its own once known, else that of a window of the program
// already framed, as a window manager frames them alike.
QMargins expectedFrame(const QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (!frameOf(window).isNull())
        return frameOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() &&
            !other->windowFlags().testFlag(Qt::FramelessWindowHint) && !frameOf(*other).isNull())
            return frameOf(*other);
    }
    return {};
}

} // namespace

void centreFrame(QWidget& window, const QRect& area) {
    QRect target = area;
    if (target.isEmpty()) {
        const QScreen* screen =
            window.screen() ? window.screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        target = screen->availableGeometry();
    }
    QRect frame = window.geometry().marginsAdded(expectedFrame(window));
    frame.moveCenter(target.center());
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
    Runtime::instance().setMessageLoopRunning(true);
    const int code = QApplication::exec();
    Runtime::instance().setMessageLoopRunning(false);
    return code;
}

void EndProgram() {
    const auto forms = Runtime::instance().loadedForms().values();
    for (Form* form : forms) {
        if (QWidget* window = form->window())
            window->hide();
    }
    for (Form* form : forms)
        form->Unload();
    quitMessageLoop();
}

int loadedFormCount() {
    return static_cast<int>(Runtime::instance().loadedForms().size());
}

} // namespace forms

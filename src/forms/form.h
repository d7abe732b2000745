// Windows of the program: each has a single instance that builds its on-screen window from its
// design when it is loaded and gives it up when it is unloaded. The program ends when its last
// loaded window unloads, or at once through EndProgram. The runtime object keeps what belongs to
// no single window: the loaded windows and the focus bookkeeping of the text boxes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>

namespace forms {

class Form;

// The forms runtime's own state, one for the program.
class Runtime final : public QObject {
public:
    static Runtime& instance();

    QSet<Form*>& loadedForms() { return loadedForms_; }
    bool messageLoopRunning() const { return messageLoopRunning_; }
    void setMessageLoopRunning(bool running) { messageLoopRunning_ = running; }

    // Moves the focus to the widget from code. The control that gives the focus up was not left
    // by the player: without this, two boxes holding the same number would each take the focus
    // back from the other for ever.
    void putFocusBack(QWidget* widget);
    bool puttingFocusBack() const { return puttingFocusBack_; }

    // A box was left: its LostFocus is raised once the focus change is over, and before the
    // program takes any later key or mouse press, so that input typed ahead never reaches the
    // next control before the handler of the one left has run. Nothing is raised if the widget
    // has gone by then.
    void boxLeft(QWidget* box, std::function<void()> lostFocus);
    // Raises every LostFocus still waiting, in the order the boxes were left.
    void raiseLostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Runtime() = default;

    struct Left {
        QPointer<QWidget> box;
        std::function<void()> lostFocus;
    };

    QSet<Form*> loadedForms_;
    bool messageLoopRunning_ = false;
    bool puttingFocusBack_ = false;
    bool watchingInput_ = false;
    // The time of a key whose shortcut check already ran the waiting handlers and found it came
    // too late: its key press, which follows, is not taken either.
    std::optional<quint64> lateKey_;
    std::deque<Left> left_;
};

class Form {
public:
    Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    // Loads the window if it is not loaded (building it from its design and raising Load), then
    // shows it modeless with no owner, active, and returns at once. Showing a shown window brings
    // it to the front.
    void Show();
    // Closes the on-screen window; the instance stays and can be shown again.
    void Unload();

    bool loaded() const { return !window_.isNull(); }
    // The on-screen window, or null while the form is not loaded.
    QWidget* window() const { return window_.data(); }

protected:
    // Makes the top-level widget with the design's window settings and builds the controls into
    // it. Called at every load.
    virtual QWidget* buildWindow() = 0;
    // The Load event: once per load, after the design is built, before the window is shown.
    virtual void Load() {}
    // Where the window is put when it is first shown; the default centres its frame on the
    // screen's available area. Under a window manager the frame is known only once the window is
    // on the screen, so this runs again then.
    virtual void place(QWidget& window);

private:
    static void releaseWindows();
    void placeOnceFramed(QWidget& window);

    QPointer<QWidget> window_;
};

// A top-level widget that tells its form when the player closes it.
class FormWindow : public QWidget {
public:
    FormWindow(Form& form, Qt::WindowFlags flags);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Form* form_;
};

// Under a window manager a window gets its frame only once it is on the screen: this runs a task
// then, once, so that the window can be placed by its frame.
void whenFramed(QWidget& window, std::function<void()> framed);
// Moves a window so that its frame is centred on an area of the screen; an empty area stands for
// the free area of the window's screen.
void centreFrame(QWidget& window, const QRect& area);

// Runs the message loop until the program ends; returns the program's exit code.
int RunProgram();
// Ends the program at once: every window closes and the message loop returns.
void EndProgram();
// How many windows are loaded now.
int loadedFormCount();

} // namespace forms

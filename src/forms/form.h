// Windows of the program: each has a single instance that builds its on-screen window from its
// design when it is loaded and gives it up when it is unloaded. The program ends when its last
// loaded window unloads, or at once through EndProgram.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace forms {

class Form {
public:
    Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    // Loads the window if it is not loaded (building it from its design and raising Load), then
    // shows it modeless with no owner and returns at once. Showing a shown window brings it to
    // the front.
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
    // Where the window is put when it is first shown; the default centres it on the screen.
    virtual void place(QWidget& window);

private:
    static void releaseWindows();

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

// Runs the message loop until the program ends; returns the program's exit code.
int RunProgram();
// Ends the program at once: every window closes and the message loop returns.
void EndProgram();
// How many windows are loaded now.
int loadedFormCount();

} // namespace forms

// What both start-up programs share, so that they are measured the same way: the window is shown,
// its first frame is painted from the event loop, and then the program quits from the event loop.
// Given a count as the first argument, the program first runs that many clock ticks, each with
// the repaint it causes, so that the cost of one tick is the difference between two counts.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>

namespace bench {

class FirstFrame final : public QObject {
public:
    FirstFrame(QWidget* window, int ticks, std::function<void()> tick)
        : QObject(window), ticks_(ticks), tick_(std::move(tick)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Queued: the frame is finished and flushed before the ticks or the end.
            QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
        }
        return false;
    }

private:
    void afterFirstFrame() {
        for (int i = 0; i < ticks_; ++i) {
            tick_();
            QCoreApplication::processEvents();
        }
        QCoreApplication::exit(0);
    }

    bool painted_ = false;
    int ticks_;
    std::function<void()> tick_;
};

inline int tickCount(int argc, char* argv[]) {
    return argc > 1 ? std::atoi(argv[1]) : 0;
}

} // namespace bench

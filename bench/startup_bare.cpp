// A plain Qt window of the game window's size and shape: 64 line edits holding "00", the seven
// labels, five push buttons, five radio buttons in two group boxes. What any Qt program of this
// shape pays to start, measured as the game window is (see bench_run.h).
#include "bench_run.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(536, 460);
    for (int k = 0; k < 64; ++k) {
        auto* edit = new QLineEdit(QStringLiteral("00"), &window);
        edit->setGeometry(8 + 48 * (k % 8), 112 + 40 * (k / 8), 41, 33);
    }
    QLabel* clock = nullptr;
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(QStringLiteral("00:00:00"), &window);
        label->move(368, 16 + 16 * i);
        if (i == 1)
            clock = label;
    }
    auto* menu = new QGroupBox(QStringLiteral("Menu..."), &window);
    menu->setGeometry(408, 104, 105, 185);
    for (int i = 0; i < 4; ++i)
        (new QPushButton(QStringLiteral("Button"), menu))->setGeometry(8, 24 + 40 * i, 89, 33);
    (new QPushButton(QStringLiteral("&Hint"), &window))->setGeometry(464, 56, 41, 25);
    auto* sizes = new QGroupBox(QStringLiteral("Size"), &window);
    sizes->setGeometry(408, 296, 105, 145);
    for (int i = 0; i < 5; ++i)
        (new QRadioButton(QStringLiteral("Option"), sizes))->setGeometry(8, 16 + 24 * i, 89, 25);
    window.show();
    int seconds = 0;
    new bench::FirstFrame(&window, bench::tickCount(argc, argv), [clock, &seconds] {
        ++seconds;
        clock->setText(QStringLiteral("00:%1:%2")
                           .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                           .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    });
    return QApplication::exec();
}

// A plain Qt window of the game window's size with 64 line edits, 7 labels, 5 push buttons, 5
// radio buttons and 2 group boxes: what any Qt program of this shape pays to start.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(536, 460);
    for (int k = 0; k < 64; ++k) {
        auto* edit = new QLineEdit(QStringLiteral("00"), &window);
        edit->setGeometry(8 + 48 * (k % 8), 112 + 40 * (k / 8), 41, 33);
    }
    for (int i = 0; i < 7; ++i)
        (new QLabel(QStringLiteral("Label"), &window))->move(368, 16 + 16 * i);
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
    window.repaint();
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}

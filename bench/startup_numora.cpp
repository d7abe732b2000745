// Opens the game window as the program does, and ends once it has been painted.
#include "forms/form.h"
#include "game/form1.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    game::Form1 form1;
    form1.Show();
    form1.window()->repaint();
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return forms::RunProgram();
}

// Numora: fill the board so that every row, column and diagonal reaches the same total.
#include "forms/form.h"
#include "game/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numora"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    game::Form1 form1;
    form1.Show();
    return forms::RunProgram();
}

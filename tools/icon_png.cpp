// Turns the program icon into the PNG that Linux desktops look for: numora_icon_png in.ico out.png
#include "forms/pictures.h"

#include <QFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s icon.ico out.png\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const QList<QImage> images = forms::decodeIcon(in.readAll());
    if (images.isEmpty() || !images.front().save(QString::fromLocal8Bit(argv[2]), "PNG"))
        return 1;
    return 0;
}

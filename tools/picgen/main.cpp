// numora_picgen DIRECTORY: writes every picture of the program into DIRECTORY.
#include "artwork.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: numora_picgen DIRECTORY\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the directory already exists, so the tool can be rerun over
    // earlier output; opening with WriteOnly then truncates each old file.
    if (!QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "numora_picgen: cannot make %s\n", argv[1]);
        return 1;
    }
    // Pairs each output name with the function that builds its bytes. The picture viewer looks up
    // these same seven names under :/pictures/, so a renamed entry has to change there too.
    const std::vector<std::pair<const char*, std::function<QByteArray()>>> files = {
        {"banner.bmp", picgen::bannerBitmap},  {"victory.bmp", picgen::victoryBitmap},
        {"form1.wmf", picgen::windowMetafile}, {"status.wmf", picgen::statusMetafile},
        {"board.wmf", picgen::boardMetafile},  {"numora.ico", picgen::programIcon},
        {"about.ico", picgen::aboutIcon},
    };
    for (const auto& [name, draw] : files) {
        const QString path = directory.filePath(QString::fromLatin1(name));
        QFile file(path);
        const QByteArray bytes = draw();
        // write returns -1 on error or the number of bytes taken, so comparing with the full size
        // catches both. The first failure ends the run, leaving files already written in place.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "numora_picgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s: %lld bytes\n", qPrintable(path), static_cast<long long>(bytes.size()));
    }
    return 0;
}

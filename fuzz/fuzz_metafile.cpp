// Feeds arbitrary bytes to the placeable-metafile reader and plays whatever it accepts, twice:
// onto the picture's own size and stretched onto a target of another shape.
#include "forms/metafile.h"

#include <QByteArrayView>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>

// Fontconfig keeps a few blocks for the life of the process that the leak checker cannot see;
// they are not the player's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Text needs a running application for its fonts; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_metafile";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto metafile = forms::Metafile::fromBytes(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!metafile)
        return 0;
    (void)metafile->sizeTwips();
    QImage image(96, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    metafile->play(painter, QRectF(0, 0, 96, 64));
    metafile->play(painter, QRectF(10, 50, 40, -30));
    return 0;
}

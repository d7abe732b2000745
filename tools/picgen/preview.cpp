// numora_picview DIRECTORY: renders every picture of the program's resources, through the
// program's own decoders and metafile player, to PNG files in DIRECTORY, with a sketch of the game
// window that puts them where the window does.
#include "forms/pictures.h"
#include "forms/units.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

// Gives the picture a canvas of size times zoom and hands drawPicture the whole of it as the
// target. The light grey fill comes first because a new QImage holds undefined pixels, and it
// shows wherever the picture paints nothing.
QImage render(const forms::Picture& picture, QSize size, int zoom = 1) {
    QImage image(size * zoom, QImage::Format_ARGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&image);
    forms::drawPicture(painter, picture, image.rect());
    return image;
}

// Where the game window puts its pictures, in pixels, with its boxes and labels roughed in.
QImage gameWindowSketch(int boardSize) {
    QImage image(536, 460, QImage::Format_ARGB32);
    image.fill(QColor(0xEF, 0xEF, 0xEF));
    QPainter painter(&image);
    // Later drawing covers earlier drawing, so the form's background goes first, then the banner
    // over its corner, then the board.
    forms::drawPictureAt(painter, forms::picture(":/pictures/form1.wmf"), QPoint(0, 0));
    forms::drawPictureAt(painter, forms::picture(":/pictures/banner.bmp"), QPoint(0, 0));

    // Eight columns fit this width: the last box starts at 8 + 48 * 7 = 344 and ends at 385,
    // leaving the same margin of 8 as on the left.
    const QRect board(0, 104, 393, 337);
    painter.fillRect(board, QColor(0xEF, 0xEF, 0xEF));
    // The clip keeps the board picture inside its rectangle. Without the restore it would also cut
    // off the status panel, which lies above the board's top edge at 104.
    painter.save();
    painter.setClipRect(board);
    forms::drawPictureAt(painter, forms::picture(":/pictures/board.wmf"), board.topLeft());
    painter.restore();
    painter.setFont(forms::designFont(18, true));
    // Boxes run row by row. With boardSize 8, k = 10 is column 2 of row 1, so its corner is at x =
    // 8 + 96 = 104 and y = 104 + 8 + 40 = 152.
    for (int k = 0; k < boardSize * boardSize; ++k) {
        const QRect box(board.left() + 8 + 48 * (k % boardSize),
                        board.top() + 8 + 40 * (k / boardSize), 41, 33);
        painter.fillRect(box, Qt::blue);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, "00");
    }

    forms::drawPicture(painter, forms::picture(":/pictures/status.wmf"), QRect(368, 16, 143, 72));
    painter.setPen(QPen(Qt::blue, 3));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offsets suit the pen of width 3: the left edge at 361.5 covers exactly 360 to
    // 363, so the frame falls on whole pixels.
    painter.drawRect(QRectF(361.5, 9.5, 158, 86));
    painter.setPen(Qt::black);
    painter.setFont(forms::designFont(8.25, false));
    painter.drawText(QPoint(368, 28), "Time :");
    painter.drawText(QPoint(368, 44), "Total :");
    painter.drawText(QPoint(368, 60), "Hint :");
    painter.setFont(forms::designFont(8.25, true));
    painter.drawText(QPoint(400, 29), "00:00:00");
    painter.drawText(QPoint(400, 44), "15");
    painter.drawText(QPoint(400, 60), "00");
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // QApplication takes argc by reference and removes the options Qt itself handles, so the count
    // is checked after it. It must also exist before any text is painted.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: numora_picview DIRECTORY\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const char* names[] = {"banner.bmp", "victory.bmp", "form1.wmf", "status.wmf",
                           "board.wmf",  "numora.ico",  "about.ico"};
    // A bad picture clears this flag and the loop carries on, so one run reports each faulty
    // picture and the exit status still tells of it.
    bool ok = true;
    for (const char* name : names) {
        const forms::Picture& picture = forms::picture(QStringLiteral(":/pictures/") + name);
        if (picture.isNull()) {
            std::fprintf(stderr, "%s: does not decode\n", name);
            ok = false;
            continue;
        }
        // The dot becomes an underscore so that the extension stays in the name: about.ico gives
        // about_ico0.png, about_ico1.png and so on, one file per image in the icon.
        const QString base = out.filePath(QString::fromLatin1(name).replace('.', '_'));
        if (picture.kind() == forms::Picture::Kind::Icon) {
            int i = 0;
            for (const QImage& image : picture.iconImages())
                render(forms::Picture::fromImage(image), image.size(), 8)
                    .save(base + QString::number(i++) + ".png");
        } else {
            render(picture, picture.sizePixels()).save(base + ".png");
        }
        // render gives back no playback result, so the metafile is played once more directly to
        // learn whether its records are sound. This second image is thrown away.
        if (picture.kind() == forms::Picture::Kind::Metafile) {
            QImage image(picture.sizePixels(), QImage::Format_ARGB32);
            QPainter painter(&image);
            if (!picture.metafile()->play(painter, image.rect())) {
                std::fprintf(stderr, "%s: the record stream has a fault\n", name);
                ok = false;
            }
        }
    }
    // The same 143 by 72 area the window sketch gives the status picture, enlarged to 429 by 216
    // to make the stretching easy to inspect.
    render(forms::picture(":/pictures/status.wmf"), QSize(143, 72), 3)
        .save(out.filePath("status_stretched.png"));
    gameWindowSketch(8).save(out.filePath("window_8.png"));
    gameWindowSketch(3).save(out.filePath("window_3.png"));
    return ok ? 0 : 1;
}

// Every picture among the program's resources decodes to the size its design gives it, and the
// resources hold exactly the pictures the windows ask for: a missing, extra or broken file fails.
#include "forms/pictures.h"

#include <QDir>
#include <QPainter>
#include <QtTest>

using forms::Picture;

Q_DECLARE_METATYPE(Picture::Kind)

namespace {

struct DesignPicture {
    const char* name;
    Picture::Kind kind;
    QSizeF twips;
    int images; // an icon's images
};

// The pictures of the designs: the window background, the banner, the board and the status
// picture of the game window, the program icon, the about box's own icon and the victory picture.
const DesignPicture designPictures[] = {
    {"form1.wmf", Picture::Kind::Metafile, {2520, 1800}, 0},
    {"banner.bmp", Picture::Kind::Bitmap, {5250, 1500}, 0},
    {"board.wmf", Picture::Kind::Metafile, {6120, 3960}, 0},
    {"status.wmf", Picture::Kind::Metafile, {2520, 1800}, 0},
    {"numora.ico", Picture::Kind::Icon, {480, 480}, 1},
    {"about.ico", Picture::Kind::Icon, {480, 480}, 3},
    {"victory.bmp", Picture::Kind::Bitmap, {6960, 4005}, 0},
};

} // namespace

class PictureResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void decodesToItsDesignSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Picture::Kind>("kind");
        QTest::addColumn<QSizeF>("twips");
        QTest::addColumn<int>("images");
        for (const DesignPicture& p : designPictures)
            QTest::newRow(p.name) << QString::fromLatin1(p.name) << p.kind << p.twips << p.images;
    }

    void decodesToItsDesignSize() {
        QFETCH(QString, name);
        QFETCH(Picture::Kind, kind);
        QFETCH(QSizeF, twips);
        QFETCH(int, images);
        const QString path = QStringLiteral(":/pictures/") + name;
        QVERIFY2(QFile::exists(path), qPrintable(path + " is missing"));
        const Picture& picture = forms::picture(path);
        QVERIFY2(!picture.isNull(), qPrintable(path + " does not decode"));
        QCOMPARE(picture.kind(), kind);
        QCOMPARE(picture.sizeTwips(), twips);
        QCOMPARE(picture.sizePixels(), (twips / 15).toSize());
        if (kind == Picture::Kind::Icon)
            QCOMPARE(picture.iconImages().size(), images);
        if (kind == Picture::Kind::Metafile) {
            // Every record plays, up to the end record.
            QImage image(picture.sizePixels(), QImage::Format_RGB32);
            QPainter painter(&image);
            QVERIFY(picture.metafile()->play(painter, image.rect()));
        }
    }

    void holdsExactlyTheDesignPictures() {
        QStringList expected;
        for (const DesignPicture& p : designPictures)
            expected << QString::fromLatin1(p.name);
        expected.sort();
        QCOMPARE(QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name), expected);
    }
};

QTEST_MAIN(PictureResourcesTest)
#include "test_picture_resources.moc"

// The windows as the player sees them, grabbed offscreen and compared pixel for pixel with the
// references under tests/reference: the start window, a 3 × 3 game, an 8 × 8 game paused after
// two hints, the about box and the victory window. A grab that differs is written into the build
// folder beside an image of the differences. With NUMORA_WRITE_REFERENCES set (the build target
// reference_grabs) the grabs become the new references.
#include "support/game_window_fixture.h"

#include "forms/random.h"
#include "forms/units.h"
#include "rules/magic_square.h"
#include "windows/frm_about.h"

#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QtTest>
#include <deque>

using testing::GameWindow;

namespace {

const QString ReferenceDir = QStringLiteral(NUMORA_REFERENCE_DIR);
const QString OutputDir = QStringLiteral(NUMORA_GRAB_OUTPUT_DIR);

bool writingReferences() {
    return qEnvironmentVariableIsSet("NUMORA_WRITE_REFERENCES");
}

// What the pixels depend on beyond the program: the Qt release and the design face's files
// (their revision and checksum). References drawn elsewhere are not compared here.
QString environment() {
    QStringList lines{QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()))};
    for (bool bold : {false, true}) {
        const QFont font = forms::designFont(8.25, bold);
        const QRawFont raw = QRawFont::fromFont(font);
        const QByteArray head = raw.fontTable("head");
        lines << QStringLiteral("%1 %2 head %3")
                     .arg(raw.familyName(), raw.styleName(),
                          QString::fromLatin1(head.mid(4, 8).toHex()));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Red where the grab differs, the grab faded elsewhere; and the box around the differences.
QImage differences(const QImage& actual, const QImage& reference, int& count, QRect& where) {
    QImage diff(actual.size(), QImage::Format_RGB32);
    count = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const bool same = reference.valid(x, y) && reference.pixel(x, y) == a;
            if (same) {
                const int grey = 128 + qGray(a) / 2;
                diff.setPixel(x, y, qRgb(grey, grey, grey));
            } else {
                diff.setPixel(x, y, qRgb(255, 0, 0));
                ++count;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    return diff;
}

void compareWithReference(QWidget* window, const QString& name) {
    QVERIFY(window);
    const QImage actual = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString referencePath = ReferenceDir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (writingReferences()) {
        QVERIFY(QDir().mkpath(ReferenceDir));
        QVERIFY(actual.save(referencePath));
        qInfo("wrote %s", qPrintable(referencePath));
        return;
    }
    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    if (actual == reference)
        return;
    QVERIFY(QDir().mkpath(OutputDir));
    const QString actualPath = OutputDir + QLatin1Char('/') + name + QStringLiteral(".png");
    const QString diffPath = OutputDir + QLatin1Char('/') + name + QStringLiteral("-diff.png");
    int count = 0;
    QRect where;
    actual.save(actualPath);
    differences(actual, reference, count, where).save(diffPath);
    QFAIL(qPrintable(QStringLiteral("%1 (%2 × %3) differs from %4 (%5 × %6) in %7 pixels within "
                                    "(%8, %9) %10 × %11; the grab: %12, the differences: %13")
                         .arg(name)
                         .arg(actual.width())
                         .arg(actual.height())
                         .arg(referencePath)
                         .arg(reference.width())
                         .arg(reference.height())
                         .arg(count)
                         .arg(where.x())
                         .arg(where.y())
                         .arg(where.width())
                         .arg(where.height())
                         .arg(actualPath, diffPath)));
}

// The clock has not ticked: the grab shows the time every run shows.
void checkClockStill(const game::Form1& f) {
    QCOMPARE(f.timelbl.caption(), QStringLiteral("00:00:00"));
}

} // namespace

class GrabsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString environmentPath = ReferenceDir + QStringLiteral("/environment.txt");
        if (writingReferences()) {
            QVERIFY(QDir().mkpath(ReferenceDir));
            QFile file(environmentPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(environment().toUtf8());
            return;
        }
        const QString drawnWith = readFile(environmentPath);
        if (drawnWith != environment())
            QSKIP(qPrintable(QStringLiteral("the references were drawn with\n%1and this machine "
                                            "has\n%2(the build target reference_grabs draws "
                                            "them anew)")
                                 .arg(drawnWith, environment())));
    }

    void cleanup() {
        forms::setRandomSource({});
        windows::frmAbout::instance().Unload();
    }

    void startWindow() {
        GameWindow w;
        compareWithReference(w.form->window(), QStringLiteral("start"));
    }

    void game3x3() {
        GameWindow w;
        game::Form1& f = *w.form;
        QTest::mouseClick(f.Option1[1].radio(), Qt::LeftButton);
        QCOMPARE(f.BoardSize, 3);
        checkClockStill(f);
        compareWithReference(f.window(), QStringLiteral("game-3x3"));
    }

    // The hints come from a fixed random sequence, so they fill the same two boxes every run.
    void game8x8PausedAfterTwoHints() {
        GameWindow w;
        game::Form1& f = *w.form;
        std::deque<float> numbers{0.1f, 0.6f};
        forms::setRandomSource([&numbers] {
            const float number = numbers.empty() ? 0.5f : numbers.front();
            if (!numbers.empty())
                numbers.pop_front();
            return number;
        });
        QTest::mouseClick(f.Command1.button(), Qt::LeftButton);
        QTest::mouseClick(f.Command5.button(), Qt::LeftButton);
        QTest::mouseClick(f.Command5.button(), Qt::LeftButton);
        QTest::mouseClick(f.Label3.widget(), Qt::LeftButton);
        QCOMPARE(f.hintlbl.caption(), QStringLiteral(" 2"));
        QCOMPARE(f.Label3.caption(), QStringLiteral("Pause"));
        checkClockStill(f);
        compareWithReference(f.window(), QStringLiteral("game-8x8-paused"));
    }

    void aboutBox() {
        GameWindow w;
        QTest::mouseClick(w.form->Command3.button(), Qt::LeftButton);
        compareWithReference(windows::frmAbout::instance().window(), QStringLiteral("about"));
    }

    void victoryWindow() {
        GameWindow w;
        game::Form1& f = *w.form;
        QTest::mouseClick(f.Option1[1].radio(), Qt::LeftButton);
        rules::Cells square;
        rules::buildReferenceSolution(3, square);
        for (int k = 1; k <= 9; ++k) {
            QTest::mouseClick(f.BOX[k].edit(), Qt::LeftButton);
            QTest::keyClicks(f.BOX[k].edit(), QString::number(square[k]));
        }
        QCOMPARE(w.messages.texts(), QStringList{QStringLiteral("You win !!")});
        compareWithReference(windows::Form2::instance().window(), QStringLiteral("victory"));
    }
};

QTEST_MAIN(GrabsTest)
#include "test_grabs.moc"

// On a desktop whose only fonts are DejaVu the game window keeps its design: the program brings
// Liberation Sans, the design face's metric twin, so every caption fits its place. Runs under a
// fontconfig setup that holds DejaVu alone (FONTCONFIG_FILE, given by the test's registration).
#include "support/game_window_fixture.h"

#include <QFontDatabase>
#include <QFontInfo>

class DesignFaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Before any window: the setup under test really lacks both faces.
        const QStringList families = QFontDatabase::families();
        QVERIFY2(families.contains(QStringLiteral("DejaVu Sans")), qPrintable(families.join(", ")));
        QVERIFY2(!families.contains(QStringLiteral("Liberation Sans")) &&
                     !families.contains(QStringLiteral("Arial")),
                 "FONTCONFIG_FILE does not hold DejaVu alone");
    }

    void captionsKeepTheirPlaces() {
        testing::GameWindow w;
        game::Form1& form = *w.form;
        // A caption label ends before the value beside it begins.
        const auto right = [](const forms::Label& label) {
            return label.widget()->geometry().right();
        };
        const auto left = [](const forms::Label& label) {
            return label.widget()->geometry().left();
        };
        QVERIFY2(right(form.Label1) < left(form.timelbl), "Label1 runs under timelbl");
        QVERIFY2(right(form.Label2) < left(form.jumlahlbl), "Label2 runs under jumlahlbl");
        QVERIFY2(right(form.Label4) < left(form.hintlbl), "Label4 runs under hintlbl");
        // Each size option shows its whole caption.
        for (int i = 1; i <= 5; ++i) {
            QRadioButton* radio = form.Option1[i].radio();
            QVERIFY2(radio->sizeHint().width() <= radio->width(), qPrintable(radio->text()));
        }
        // In the face the program brought.
        QCOMPARE(QFontInfo(form.Label1.label()->font()).family(),
                 QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(form.BOX[1].edit()->font()).family(), QStringLiteral("Liberation Sans"));
    }
};

QTEST_MAIN(DesignFaceTest)
#include "test_design_face.moc"

// The board for each size: the first n² boxes in an n-wide grid, the line total, the reference
// square, and the boxes a smaller board hides.
#include "support/game_window_fixture.h"

#include <QtTest>

using testing::GameWindow;

class BoardLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("firstReference");
        QTest::newRow("3") << 3 << "15" << 8;
        QTest::newRow("4") << 4 << "34" << 16;
        QTest::newRow("5") << 5 << "65" << 17;
        QTest::newRow("7") << 7 << "175" << 30;
        QTest::newRow("8") << 8 << "260" << 46;
    }
    // The first n² boxes in an n-wide grid from the board's top left, the rest hidden.
    void layout() {
        QFETCH(int, n);
        QFETCH(QString, total);
        QFETCH(int, firstReference);
        GameWindow w;
        w.start(n);
        auto& f = *w.form;
        QCOMPARE(f.jumlahlbl.caption(), total);
        for (int k = 1; k <= 64; ++k) {
            auto& box = f.BOX[k];
            if (k > n * n) {
                QVERIFY(!box.visible());
                continue;
            }
            QVERIFY(box.visible());
            QVERIFY(box.enabled());
            QCOMPARE(box.text(), QString());
            const int row = (k - 1) / n, column = (k - 1) % n;
            QCOMPARE(box.left(), 120.0 + 720 * column);
            QCOMPARE(box.top(), 120.0 + 600 * row);
            // 15 twips to a pixel: 8 px margin, 48 px across and 40 px down from box to box.
            QCOMPARE(box.widget()->geometry(), QRect(8 + 48 * column, 8 + 40 * row, 41, 33));
        }
        QVERIFY(f.Timer1.enabled());
        QCOMPARE(f.ReferenceSolution[1], rules::Cells::Value(firstReference));
    }

    void smallerBoardHidesBoxesWithTheirTexts() {
        GameWindow w;
        auto& f = *w.form;
        w.start(8);
        w.typeInto(10, QStringLiteral("7"));
        w.typeInto(64, QStringLiteral("9"));
        w.messages.answers = {forms::Answer::Yes};
        w.chooseSize(3);
        QCOMPARE(f.BoardSize, 3);
        QVERIFY(!f.BOX[10].visible());
        QCOMPARE(f.BOX[10].text(), QStringLiteral("7"));
        QCOMPARE(f.BOX[64].text(), QStringLiteral("9"));

        w.messages.answers = {forms::Answer::Yes};
        w.chooseSize(8);
        QCOMPARE(f.BoardSize, 8);
        QVERIFY(f.BOX[10].visible());
        QCOMPARE(f.BOX[10].text(), QString());
        QCOMPARE(f.BOX[64].left(), 120.0 + 720 * 7);
        QCOMPARE(f.BOX[64].top(), 120.0 + 600 * 7);
    }
};

QTEST_MAIN(BoardLayoutTest)
#include "test_board_layout.moc"

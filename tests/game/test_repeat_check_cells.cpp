// The repeat check on leaving a box compares only the cells of the board in play: numbers left
// in the boxes above n² by an earlier, larger game are no repeat.
#include "support/game_window_fixture.h"

#include <QtTest>

using testing::GameWindow;

namespace {

const QString Repeat = QStringLiteral("Don't fill with the same number");

// Types into a box as the player does: a click into it, the keys, then Tab out of it.
void typeAndLeave(game::Form1& f, int k, const QString& text) {
    QTest::mouseClick(f.BOX[k].edit(), Qt::LeftButton);
    QTest::keyClicks(f.BOX[k].edit(), text);
    QTest::keyClick(f.BOX[k].edit(), Qt::Key_Tab);
    // The runtime tells a box that it was left once the focus change is over.
    QCoreApplication::processEvents();
}

} // namespace

class RepeatCheckCellsTest : public QObject {
    Q_OBJECT

private slots:
    void cellsAboveTheBoardAreNoRepeat() {
        GameWindow w;
        game::Form1& f = *w.form;
        QTest::mouseClick(f.Command1.button(), Qt::LeftButton);
        QCOMPARE(f.BoardSize, 8);
        typeAndLeave(f, 10, "5");
        typeAndLeave(f, 64, "7");
        QCOMPARE(f.Entries[10], 5);
        QCOMPARE(f.Entries[64], 7);

        // Yes to the question: a 3 × 3 game, whose new game clears cells 1 to 9 only.
        QTest::mouseClick(f.Option1[1].radio(), Qt::LeftButton);
        QCOMPARE(f.BoardSize, 3);
        QCOMPARE(f.Entries[10], 5);
        w.messages.clear();

        typeAndLeave(f, 1, "5");
        typeAndLeave(f, 2, "7");
        QVERIFY2(!w.messages.texts().contains(Repeat), qPrintable(w.messages.texts().join('|')));
        QCOMPARE(f.BOX[1].text(), QStringLiteral("5"));
        QCOMPARE(f.BOX[2].text(), QStringLiteral("7"));

        // A 5 twice on the board itself is still a repeat.
        typeAndLeave(f, 3, "5");
        QCOMPARE(w.messages.texts(), QStringList{Repeat});
        QCOMPARE(f.BOX[3].text(), QString());
        QCOMPARE(f.Entries[3], 0);
    }
};

QTEST_MAIN(RepeatCheckCellsTest)
#include "test_repeat_check_cells.moc"

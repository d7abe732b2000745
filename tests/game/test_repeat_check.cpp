// The repeat check on leaving a box: it compares only the cells of the board in play, and once
// no game is in play it holds nobody. Hints write numbers with no repeat check, so a won board may
// hold a number twice; leaving such a box after the win must let the focus go on and leave Start
// Game within reach.
#include "support/game_window_fixture.h"

#include <QtTest>

using testing::click;
using testing::GameWindow;
using testing::settle;

namespace {

const QString Repeat = QStringLiteral("Hey Chicken Ass...|Don't fill with the same number");

} // namespace

class RepeatCheckTest : public QObject, testing::FreshGameWindow {
    Q_OBJECT

    QStringList boxTexts() const {
        QStringList texts;
        for (int k = 1; k <= 9; ++k)
            texts << form->BOX[k].text();
        return texts;
    }

    QList<int> entries() const {
        QList<int> list;
        for (int k = 1; k <= 9; ++k)
            list << form->Entries[k];
        return list;
    }

    // A board won with "You win !!" that holds repeats, 6 3 6 / 5 5 5 / 4 7 4: the player types
    // 6, 3, 7, 4, 5 into cells 1, 2, 8, 9, 6, hints fill cells 3, 5 and 7, and a 5 typed into
    // cell 4 wins. The victory window is then clicked away, and the focus is back in box 4.
    void winWithRepeatedNumbers() {
        w->start(3);
        const std::pair<int, const char*> typed[] = {
            {1, "6"}, {2, "3"}, {8, "7"}, {9, "4"}, {6, "5"}};
        for (const auto& [cell, text] : typed)
            w->typeInto(cell, QString::fromLatin1(text));
        for (int cell : {3, 5, 7})
            w->hintAt(cell);
        QCOMPARE(form->hintlbl.caption(), QStringLiteral(" 3"));
        QCOMPARE(w->messages.shown(), QStringList{});
        QCOMPARE(entries(), (QList<int>{6, 3, 6, 0, 5, 5, 4, 7, 4}));

        w->typeInto(4, QStringLiteral("5"));
        QCOMPARE(w->messages.shown(), QStringList{QStringLiteral("Congratulation|You win !!")});
        QVERIFY(*form->IdleFlag);
        w->closeVictoryWindow();
        settle();
        QVERIFY(form->BOX[4].hasFocus());
        w->messages.clear();
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Leaving the boxes that hold 5 in every way a player can says nothing and keeps every text
    // and entry; Start Game is then reached and starts a game.
    void noTrapAfterAWin() {
        winWithRepeatedNumbers();
        const QStringList textsAtWin = boxTexts();
        const QList<int> entriesAtWin = entries();

        QTest::keyClick(form->BOX[4].edit(), Qt::Key_Tab);
        settle();
        QVERIFY(form->BOX[5].hasFocus());
        click(form->BOX[6].edit());
        QVERIFY(form->BOX[6].hasFocus());
        QTest::keyClick(form->BOX[6].edit(), Qt::Key_Backtab);
        settle();
        QVERIFY(form->BOX[5].hasFocus());
        QCOMPARE(w->messages.shown(), QStringList{});
        QCOMPARE(boxTexts(), textsAtWin);
        QCOMPARE(entries(), entriesAtWin);

        w->clickStartGame();
        QCOMPARE(w->messages.shown(), QStringList{});
        QVERIFY(form->Command1.button()->hasFocus());
        QVERIFY(!*form->IdleFlag);
        QCOMPARE(form->hintlbl.caption(), QStringLiteral(" 0"));
        QCOMPARE(boxTexts(), QStringList(9, QString()));
        QCOMPARE(entries(), QList<int>(9, 0));
        QVERIFY(form->Timer1.enabled());
    }

    // In the next game the check stands: the same number typed into cell 4 again is reported
    // once, emptied, and the focus put back.
    void repeatInTheNextGame() {
        winWithRepeatedNumbers();
        w->clickStartGame();
        w->typeInto(5, QStringLiteral("5"));
        w->typeInto(4, QStringLiteral("5"));
        QTest::keyClick(form->BOX[4].edit(), Qt::Key_Tab);
        settle();
        QCOMPARE(w->messages.shown(), QStringList{Repeat});
        QCOMPARE(form->BOX[4].text(), QString());
        QCOMPARE(int(form->Entries[4]), 0);
        QCOMPARE(int(form->Entries[5]), 5);
        QVERIFY(form->BOX[4].hasFocus());
    }

    // Numbers left in the boxes above n² by an earlier, larger game are no repeat.
    void cellsAboveTheBoardAreNoRepeat() {
        w->start(8);
        w->typeInto(10, QStringLiteral("5"));
        w->typeInto(64, QStringLiteral("7"));
        QTest::keyClick(form->BOX[64].edit(), Qt::Key_Tab);
        settle();
        QCOMPARE(int(form->Entries[10]), 5);
        QCOMPARE(int(form->Entries[64]), 7);

        // Yes to the question: a 3 × 3 game, whose new game clears cells 1 to 9 only.
        w->chooseSize(3);
        QCOMPARE(form->BoardSize, 3);
        QCOMPARE(int(form->Entries[10]), 5);
        w->messages.clear();

        w->typeInto(1, QStringLiteral("5"));
        w->typeInto(2, QStringLiteral("7"));
        QTest::keyClick(form->BOX[2].edit(), Qt::Key_Tab);
        settle();
        QCOMPARE(w->messages.shown(), QStringList{});
        QCOMPARE(form->BOX[1].text(), QStringLiteral("5"));
        QCOMPARE(form->BOX[2].text(), QStringLiteral("7"));

        // A 5 twice on the board itself is still a repeat.
        w->typeInto(3, QStringLiteral("5"));
        QTest::keyClick(form->BOX[3].edit(), Qt::Key_Tab);
        settle();
        QCOMPARE(w->messages.shown(), QStringList{Repeat});
        QCOMPARE(form->BOX[3].text(), QString());
        QCOMPARE(int(form->Entries[3]), 0);
    }
};

QTEST_MAIN(RepeatCheckTest)
#include "test_repeat_check.moc"

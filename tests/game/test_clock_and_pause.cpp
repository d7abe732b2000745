// The clock in the window and the pause switch: the time shown after ticks, the switch's looks,
// what a pause stops and disables, and a new game started from a pause.
#include "support/game_window_fixture.h"

#include <QtTest>

using testing::GameWindow;

// Drives a game window through its clicks and ticks, then reads the form's state back. Qt Test
// runs only the private slots as tests, so the two look helpers stay outside that section. Inside
// them a failed QCOMPARE returns from the helper alone: the test is marked failed, but the calling
// slot carries on.
class ClockAndPauseTest : public QObject, testing::FreshGameWindow {
    Q_OBJECT

    void verifyRunningLook() {
        QCOMPARE(form->Label3.caption(), QStringLiteral("Play"));
        // The form's colours keep red in the lowest byte, so 0xFF0000 is blue and matches
        // QColor(0, 0, 255) in the palette below. Checking both covers the stored value and what
        // the label really paints with.
        QCOMPARE(form->Label3.foreColor(), forms::ColorValue{0xFF0000});
        QCOMPARE(form->Label3.backColor(), forms::ColorValue{0xFFFFFF});
        const QPalette palette = form->Label3.label()->palette();
        QCOMPARE(palette.color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(palette.color(QPalette::Window), QColor(255, 255, 255));
    }

    void verifyPausedLook() {
        QCOMPARE(form->Label3.caption(), QStringLiteral("Pause"));
        QCOMPARE(form->Label3.foreColor(), forms::ColorValue{0x0000FF});
        QCOMPARE(form->Label3.backColor(), forms::ColorValue{0x000000});
        const QPalette palette = form->Label3.label()->palette();
        QCOMPARE(palette.color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(palette.color(QPalette::Window), QColor(0, 0, 0));
    }

private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, so no
    // clock, pause or board state carries over from one row to the next.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // The rows sit on either side of each carry: 59 to 60 for minutes, 3599 to 3600 for hours. The
    // last, 360000 / 3600 = 100, shows that hours neither wrap at 24 nor stop at two digits.
    void clock_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "00:00:01";
        QTest::newRow("59") << 59 << "00:00:59";
        QTest::newRow("60") << 60 << "00:01:00";
        QTest::newRow("3599") << 3599 << "00:59:59";
        QTest::newRow("3600") << 3600 << "01:00:00";
        QTest::newRow("360000") << 360000 << "100:00:00";
    }

    void clock() {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:00:00"));
        // At 1000 ms a tick stands for one second, which is why the tick counts in the rows can be
        // read as seconds.
        QCOMPARE(w->clockTimer()->interval(), 1000);
        w->start(8);
        w->ticks(count);
        QCOMPARE(form->timelbl.caption(), text);
    }

    // The count has to survive the pause: 30 ticks before and 30 after give 60, shown as 00:01:00.
    // A clock reset by either click would show 00:00:30.
    void pauseAddsNothing() {
        w->start(8);
        w->ticks(30);
        w->clickPauseSwitch();
        QVERIFY(!form->Timer1.enabled());
        w->clickPauseSwitch();
        QVERIFY(form->Timer1.enabled());
        w->ticks(30);
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:01:00"));
    }

    void pauseSwitch() {
        verifyRunningLook();
        // Before the first game the switch does nothing.
        w->clickPauseSwitch();
        verifyRunningLook();
        QCOMPARE(form->PausedFlag, 0);
        QVERIFY(!form->Timer1.enabled());
        // The range includes both ends, so 1 to 64 is compared with a list of 64 values. Boxes are
        // disabled until a game starts.
        QCOMPARE(w->enabledBoxes(1, 64), QList<bool>(64, false));

        w->start(8);
        QVERIFY(form->Timer1.enabled());
        w->clickPauseSwitch();
        verifyPausedLook();
        // The flag is -1 when paused, not 1, so a comparison with 1 would fail.
        QCOMPARE(form->PausedFlag, -1);
        QVERIFY(!form->Timer1.enabled());
        QCOMPARE(w->enabledBoxes(1, 64), QList<bool>(64, false));
        // A paused box takes no typing.
        QTest::keyClicks(form->BOX[1].edit(), QStringLiteral("7"));
        QCOMPARE(form->BOX[1].text(), QString());

        w->clickPauseSwitch();
        verifyRunningLook();
        QCOMPARE(form->PausedFlag, 0);
        QVERIFY(form->Timer1.enabled());
        QCOMPARE(w->enabledBoxes(1, 64), QList<bool>(64, true));
        // Start Game during a game changes nothing.
        w->ticks(3);
        w->clickStartGame();
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:00:03"));
        w->ticks(1);
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:00:04"));
    }

    // At n = 5 the pause reaches boxes 1 to 25; the hidden ones keep what the 8 x 8 game gave.
    void pauseTouchesTheBoardOnly() {
        // The 8 x 8 game comes first to enable all 64 boxes. In a fresh window boxes 26 to 64
        // would already be disabled, and a pause that reached too far would go unnoticed.
        w->start(8);
        w->start(5);
        QCOMPARE(w->enabledBoxes(26, 64), QList<bool>(39, true));
        w->clickPauseSwitch();
        QCOMPARE(w->enabledBoxes(1, 25), QList<bool>(25, false));
        QCOMPARE(w->enabledBoxes(26, 64), QList<bool>(39, true));
        for (int k = 26; k <= 64; ++k)
            QVERIFY(!form->BOX[k].visible());
        QVERIFY(form->Command5.enabled());
        QVERIFY(form->Command2.enabled());
        QVERIFY(form->Option1[1].enabled());
        w->clickPauseSwitch();
        QCOMPARE(w->enabledBoxes(1, 25), QList<bool>(25, true));
    }

    // A game started from a pause runs and says so.
    void newGameFromAPause_data() {
        // "how" picks the route into the new game, and "n" is the board size expected once it has
        // started.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("n");
        QTest::newRow("Reset") << "reset" << 8;
        QTest::newRow("size change") << "size" << 5;
        QTest::newRow("after a win while paused") << "win" << 3;
    }

    void newGameFromAPause() {
        QFETCH(QString, how);
        QFETCH(int, n);
        if (how == QLatin1String("win")) {
            w->start(3);
            // Eight of the nine cells are filled, so the single hint below completes the board and
            // ends the game during the pause.
            w->typeReference(1, 8);
            w->ticks(4);
            w->clickPauseSwitch();
            testing::FixedRandom random({0.99f}); // cell 9, the last empty one
            w->clickHint();
            QCOMPARE(w->messages.shown(), QStringList{"Congratulation|You win !!"});
            // The game ended while paused: the switch stays as it was and does nothing.
            QVERIFY(*form->IdleFlag);
            w->clickPauseSwitch();
            verifyPausedLook();
            QCOMPARE(form->PausedFlag, -1);
            QVERIFY(!form->Timer1.enabled());
            QCOMPARE(form->timelbl.caption(), QStringLiteral("00:00:04"));
            // The win does not enable the boxes again; they stay as the pause left them. In
            // switchAfterAWin, with no pause, they stay enabled.
            QCOMPARE(w->enabledBoxes(1, 9), QList<bool>(9, false));
            w->closeVictoryWindow();
            w->clickStartGame();
        } else {
            w->start(8);
            w->clickPauseSwitch();
            verifyPausedLook();
            if (how == QLatin1String("reset"))
                w->clickReset();
            else
                w->chooseSize(n);
        }
        // All three routes meet here and must leave the same running state.
        QCOMPARE(form->BoardSize, n);
        QVERIFY(!*form->IdleFlag);
        verifyRunningLook();
        QCOMPARE(form->PausedFlag, 0);
        QVERIFY(form->Timer1.enabled());
        QCOMPARE(w->enabledBoxes(1, n * n), QList<bool>(n * n, true));
        // In the win row the clock stood at 00:00:04, so 00:00:01 after one tick also proves that
        // the new game set it back to zero.
        w->ticks(1);
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:00:01"));
        // The first click pauses, with the paused look.
        w->clickPauseSwitch();
        verifyPausedLook();
        QVERIFY(!form->Timer1.enabled());
        QCOMPARE(w->enabledBoxes(1, n * n), QList<bool>(n * n, false));
    }

    // After a win while running the switch keeps its look and does nothing.
    void switchAfterAWin() {
        w->start(3);
        // Typing all nine reference values ends the game without a hint, so the switch is still in
        // its running look when it is clicked.
        w->typeReference(1, 9);
        QVERIFY(*form->IdleFlag);
        w->closeVictoryWindow();
        w->clickPauseSwitch();
        verifyRunningLook();
        QCOMPARE(form->PausedFlag, 0);
        QVERIFY(!form->Timer1.enabled());
        QCOMPARE(w->enabledBoxes(1, 9), QList<bool>(9, true));
    }
};

// QTEST_MAIN supplies main() and the application object that widgets need. The moc file is
// included after the class because a Q_OBJECT class defined in a .cpp file needs its generated
// code in the same file.
QTEST_MAIN(ClockAndPauseTest)
#include "test_clock_and_pause.moc"

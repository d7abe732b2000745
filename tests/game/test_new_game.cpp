// The game window's start state and new games: Start Game, Reset, and what a new game resets.
#include "support/game_window_fixture.h"

#include <QtTest>

using testing::GameWindow;

// Every test opens its own window and drives it mostly through the fixture's clicks, then reads
// the form's fields and captions. Fields and captions are checked side by side because they can
// differ: after a reset the clock still shows the old time although counting starts again.
class NewGameTest : public QObject {
    Q_OBJECT

private slots:
    void startState() {
        GameWindow w;
        auto& f = *w.form;
        QCOMPARE(f.BoardSize, 8);
        QCOMPARE(f.IdleFlag, std::optional<bool>(true));
        // QCOMPARE wants both sides to have the same type, hence the explicit 16-bit zero.
        QCOMPARE(f.PausedFlag, std::int16_t(0));
        QVERIFY(f.Option1[5].value());
        QVERIFY(!f.Timer1.enabled());
        // All 64 boxes belong to the 8 x 8 start board, so they are visible though disabled.
        for (int k = 1; k <= 64; ++k) {
            QCOMPARE(f.BOX[k].text(), QStringLiteral("00"));
            QVERIFY(!f.BOX[k].enabled());
            QVERIFY(f.BOX[k].visible());
            QCOMPARE(f.BOX[k].maxLength(), 2);
        }
        QCOMPARE(f.timelbl.caption(), QStringLiteral("00:00:00"));
        QCOMPARE(f.jumlahlbl.caption(), QStringLiteral("00"));
        QCOMPARE(f.hintlbl.caption(), QStringLiteral("00"));
        QCOMPARE(f.Label3.caption(), QStringLiteral("Play"));
        QVERIFY(w.messages.calls.isEmpty());

        // Idle: hint and the pause switch do nothing.
        testing::FixedRandom random({0.5f});
        w.clickHint();
        w.clickPauseSwitch();
        QCOMPARE(random.drawn(), std::size_t(0));
        QCOMPARE(f.hintlbl.caption(), QStringLiteral("00"));
        QCOMPARE(f.Label3.caption(), QStringLiteral("Play"));
        QCOMPARE(f.PausedFlag, std::int16_t(0));
        // The random number 0.5 would pick cell 33 of 64, so this is the box a wrongly given hint
        // would fill.
        QCOMPARE(f.BOX[33].text(), QStringLiteral("00"));
    }

    void startGameIgnoredWhilePlaying() {
        GameWindow w;
        auto& f = *w.form;
        w.start(3);
        w.typeInto(1, QStringLiteral("8"));
        w.hintAt(2);
        w.hintAt(3);
        QCOMPARE(f.HintsTaken, std::int16_t(2));
        w.clickStartGame();
        // The typed number, the hinted one and the hint count must all survive the second Start
        // Game.
        QCOMPARE(f.Entries[1], rules::Cells::Value(8));
        QCOMPARE(f.BOX[1].text(), QStringLiteral("8"));
        QCOMPARE(f.Entries[2], f.ReferenceSolution[2]);
        QCOMPARE(f.HintsTaken, std::int16_t(2));
        QCOMPARE(f.hintlbl.caption(), QStringLiteral(" 2"));
        QVERIFY(w.messages.calls.isEmpty());
    }

    // Reset mid-game: the board empties, each emptying stores 0, no win is announced, the hint
    // count starts again and the old time stays until the first tick.
    void resetMidGame() {
        GameWindow w;
        auto& f = *w.form;
        w.start(3);
        // Five typed cells and three hints leave cell 9 empty, so the square is never completed
        // before the reset.
        w.typeReference(1, 5);
        w.hintAt(6);
        w.hintAt(7);
        w.hintAt(8);
        w.ticks(2);
        QCOMPARE(f.hintlbl.caption(), QStringLiteral(" 3"));
        QCOMPARE(f.timelbl.caption(), QStringLiteral("00:00:02"));

        w.clickReset();
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(f.BOX[k].text(), QString());
            QCOMPARE(f.Entries[k], rules::Cells::Value(0));
        }
        QVERIFY(w.messages.calls.isEmpty());
        // A running game shows the count with a leading space, unlike the "00" of the start state.
        QCOMPARE(f.hintlbl.caption(), QStringLiteral(" 0"));
        QCOMPARE(f.HintsTaken, std::int16_t(0));
        QCOMPARE(f.timelbl.caption(), QStringLiteral("00:00:02"));
        QCOMPARE(f.IdleFlag, std::optional<bool>(false));
        QVERIFY(f.Timer1.enabled());
        // The tick shows 1 and not 3, so the reset cleared the elapsed seconds even though the
        // caption stayed.
        w.ticks(1);
        QCOMPARE(f.timelbl.caption(), QStringLiteral("00:00:01"));
    }

    // From the idle state Reset acts like Start Game and keeps the board size of 8.
    void resetWhileIdleStartsAGame() {
        GameWindow w;
        w.clickReset();
        QCOMPARE(w.form->IdleFlag, std::optional<bool>(false));
        QCOMPARE(w.form->BoardSize, 8);
        QVERIFY(w.form->Timer1.enabled());
        QVERIFY(w.messages.calls.isEmpty());
    }

    // A new game shows the old time until its first tick.
    void newGameKeepsTheOldTimeUntilItsFirstTick() {
        GameWindow w;
        w.start(8);
        // 65 seconds carry into the minutes, giving 00:01:05; the tick after the reset must show
        // 00:00:01 and not 00:01:06.
        w.ticks(65);
        w.clickReset();
        QCOMPARE(w.form->timelbl.caption(), QStringLiteral("00:01:05"));
        QVERIFY(w.form->Timer1.enabled());
        w.ticks(1);
        QCOMPARE(w.form->timelbl.caption(), QStringLiteral("00:00:01"));
    }
};

QTEST_MAIN(NewGameTest)
#include "test_new_game.moc"

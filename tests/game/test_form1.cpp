// The game window's start state, new games, the board layout for each size and the win.
#include "support/game_window_fixture.h"

#include "forms/units.h"
#include "rules/magic_square.h"

#include <QtTest>

using testing::GameWindow;

namespace {

// Starts a game at size n from the start state, where a size option asks nothing.
void startAtSize(GameWindow& w, int n) {
    // There is no size 6, so 7 is option 4 and 8 falls through to option 5. That option is already
    // selected in the start state, so size 8 is started through the start command instead.
    const int option = n == 3 ? 1 : n == 4 ? 2 : n == 5 ? 3 : n == 7 ? 4 : 5;
    if (n == 8)
        w.form->Command1_Click();
    else
        w.form->Option1[option].radio()->click();
    // A failed QCOMPARE returns from this helper only. The calling test is marked as failed but
    // carries on with its next statement.
    QCOMPARE(w.form->BoardSize, n);
    QCOMPARE(w.form->IdleFlag, std::optional<bool>(false));
}

// Types the reference square into the board, box by box, as the player would set the texts.
void fillWithReference(GameWindow& w, int upToCell) {
    // Needs a started game, because the square is built for the window's current BoardSize. The
    // texts are set without focus or key events, so a box is never entered or left here.
    rules::Cells square;
    rules::buildReferenceSolution(w.form->BoardSize, square);
    for (int k = 1; k <= upToCell; ++k)
        w.form->BOX[k].setText(QString::number(square[k]));
}

} // namespace

// Each test builds its own GameWindow, so no game state passes from one to the next. Message boxes
// are recorded in w.messages, and a test that expects a question queues its answer there first.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void startState() {
        GameWindow w;
        auto& f = *w.form;
        QCOMPARE(f.BoardSize, 8);
        // Comparing with a filled optional also fails when the flag holds no value, which a plain
        // truth test would not tell apart from false.
        QCOMPARE(f.IdleFlag, std::optional<bool>(true));
        QCOMPARE(f.PausedFlag, std::int16_t(0));
        QVERIFY(f.Option1[5].value());
        QVERIFY(!f.Timer1.enabled());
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
        f.Command5_Click();
        f.Label3_Click();
        QCOMPARE(f.hintlbl.caption(), QStringLiteral("00"));
        QCOMPARE(f.Label3.caption(), QStringLiteral("Play"));
        QCOMPARE(f.PausedFlag, std::int16_t(0));
    }

    // The total is the magic sum n(n² + 1)/2: for 3 it is 3 · 10 / 2 = 15, for 8 it is 8 · 65 / 2
    // = 260.
    void layout_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("total");
        QTest::newRow("3") << 3 << "15";
        QTest::newRow("4") << 4 << "34";
        QTest::newRow("5") << 5 << "65";
        QTest::newRow("7") << 7 << "175";
        QTest::newRow("8") << 8 << "260";
    }
    // The first n² boxes in an n-wide grid from the board's top left, the rest hidden.
    void layout() {
        QFETCH(int, n);
        QFETCH(QString, total);
        GameWindow w;
        startAtSize(w, n);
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
            // Cells count from 1, row by row. At n = 3, k = 8 gives row 2, column 1, so left 840
            // and top 1320 twips, which is pixel (56, 88).
            const int row = (k - 1) / n, column = (k - 1) % n;
            QCOMPARE(box.left(), 120.0 + 720 * column);
            QCOMPARE(box.top(), 120.0 + 600 * row);
            // 15 twips to a pixel: 8 px margin, 48 px across and 40 px down from box to box.
            QCOMPARE(box.widget()->geometry(), QRect(8 + 48 * column, 8 + 40 * row, 41, 33));
        }
        QVERIFY(f.Timer1.enabled());
        // The first cell differs for every size, so it shows that the square was rebuilt for the
        // size just chosen.
        QCOMPARE(f.ReferenceSolution[1], rules::Cells::Value(n == 3   ? 8
                                                            : n == 4 ? 16
                                                            : n == 5 ? 17
                                                            : n == 7 ? 30
                                                                     : 46));
    }

    void smallerBoardHidesBoxesWithTheirTexts() {
        GameWindow w;
        auto& f = *w.form;
        startAtSize(w, 8);
        f.BOX[10].setText(QStringLiteral("7"));
        f.BOX[64].setText(QStringLiteral("9"));
        // A game is running, so the size option asks before it drops the game. The Yes has to be
        // queued before the click.
        w.messages.answers = {forms::Answer::Yes};
        f.Option1[1].radio()->click();
        QCOMPARE(f.BoardSize, 3);
        QVERIFY(!f.BOX[10].visible());
        // The smaller game leaves the hidden boxes alone. Their texts go only when a larger board
        // takes the boxes into use again, as the second half checks.
        QCOMPARE(f.BOX[10].text(), QStringLiteral("7"));
        QCOMPARE(f.BOX[64].text(), QStringLiteral("9"));

        w.messages.answers = {forms::Answer::Yes};
        f.Option1[5].radio()->click();
        QCOMPARE(f.BoardSize, 8);
        QVERIFY(f.BOX[10].visible());
        QCOMPARE(f.BOX[10].text(), QString());
        QCOMPARE(f.BOX[64].left(), 120.0 + 720 * 7);
        QCOMPARE(f.BOX[64].top(), 120.0 + 600 * 7);
    }

    void startGameIgnoredWhilePlaying() {
        GameWindow w;
        auto& f = *w.form;
        startAtSize(w, 3);
        f.BOX[1].setText(QStringLiteral("8"));
        // Serves as a marker: a new game would set the count back to 0, so finding 2 afterwards
        // shows that the click did nothing.
        f.HintsTaken = 2;
        f.Command1_Click();
        QCOMPARE(f.Entries[1], rules::Cells::Value(8));
        QCOMPARE(f.BOX[1].text(), QStringLiteral("8"));
        QCOMPARE(f.HintsTaken, std::int16_t(2));
        QVERIFY(w.messages.calls.isEmpty());
    }

    // Reset mid-game: the board empties, each emptying stores 0, no win is announced, the hint
    // count starts again and the old time stays until the first tick.
    void resetMidGame() {
        GameWindow w;
        auto& f = *w.form;
        startAtSize(w, 3);
        // Eight of nine cells, one short of a win, so the game is still running when the reset
        // comes.
        fillWithReference(w, 8);
        // Calling the handler directly stands for one second each time, so the test needs no real
        // waiting.
        f.Timer1_Timer();
        f.Timer1_Timer();
        f.HintsTaken = 3;
        // The count was set directly, so the caption is set to match. It must differ from " 0" for
        // the check after the reset to mean anything.
        f.hintlbl.setCaption(QStringLiteral(" 3"));
        QCOMPARE(f.timelbl.caption(), QStringLiteral("00:00:02"));

        f.Command2_Click();
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(f.BOX[k].text(), QString());
            QCOMPARE(f.Entries[k], rules::Cells::Value(0));
        }
        QVERIFY(w.messages.calls.isEmpty());
        QCOMPARE(f.hintlbl.caption(), QStringLiteral(" 0"));
        QCOMPARE(f.HintsTaken, std::int16_t(0));
        QCOMPARE(f.timelbl.caption(), QStringLiteral("00:00:02"));
        QCOMPARE(f.IdleFlag, std::optional<bool>(false));
        QVERIFY(f.Timer1.enabled());
        // The first tick shows 1 and not 3, so the reset did restart the count although the
        // caption still read 2.
        f.Timer1_Timer();
        QCOMPARE(f.timelbl.caption(), QStringLiteral("00:00:01"));
    }

    void resetWhileIdleStartsAGame() {
        GameWindow w;
        w.form->Command2_Click();
        QCOMPARE(w.form->IdleFlag, std::optional<bool>(false));
        QCOMPARE(w.form->BoardSize, 8);
        QVERIFY(w.messages.calls.isEmpty());
    }

    // The rows come in pairs one hint apart, on either side of the point where the message
    // changes: 5 and 6 hints for 9 cells, 43 and 44 for 64.
    void win_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("hints");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        const QString fair = "You win !!", cheat = "You win, because you CHEAT !!";
        QTest::newRow("3, 5 hints") << 3 << 5 << fair << "Congratulation";
        QTest::newRow("3, 6 hints") << 3 << 6 << cheat << "Congratulation Lazy People";
        QTest::newRow("8, 43 hints") << 8 << 43 << fair << "Congratulation";
        QTest::newRow("8, 44 hints") << 8 << 44 << cheat << "Congratulation Lazy People";
    }
    // The last number of the square ends the game: the clock stops and the game is idle before
    // the message, which the hint count decides.
    void win() {
        QFETCH(int, n);
        QFETCH(int, hints);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        GameWindow w;
        auto& f = *w.form;
        startAtSize(w, n);
        f.HintsTaken = static_cast<std::int16_t>(hints);
        // Stops one cell short to show that nothing is announced early. The second fill writes the
        // same numbers again and adds the last one.
        fillWithReference(w, n * n - 1);
        QVERIFY(w.messages.calls.isEmpty());

        bool stoppedAndIdle = false;
        // Runs while the message is being shown. Checking after the fill could not tell whether
        // the clock stopped before the message or after it.
        w.messages.onBox = [&](const forms::MessageBoxCall&) {
            stoppedAndIdle = !f.Timer1.enabled() && f.IdleFlag == std::optional<bool>(true);
        };
        fillWithReference(w, n * n);
        QCOMPARE(w.messages.calls.size(), 1);
        QCOMPARE(w.messages.calls[0].text, text);
        QCOMPARE(w.messages.calls[0].caption, caption);
        QCOMPARE(w.messages.calls[0].buttons, forms::Buttons::OK);
        QVERIFY(stoppedAndIdle);
        // The boxes keep their texts and stay enabled.
        QVERIFY(f.BOX[1].enabled());
        QVERIFY(!f.BOX[1].text().isEmpty());
    }

    // Every row, column and diagonal sums to 3 · 5 = 15. The win goes by the sums alone, neither
    // by distinct numbers nor by a match with the reference square.
    void allFivesWins() {
        GameWindow w;
        startAtSize(w, 3);
        for (int k = 1; k <= 9; ++k)
            w.form->BOX[k].setText(QStringLiteral("5"));
        QCOMPARE(w.messages.texts(), QStringList{"You win !!"});
    }

    void rowsAndColumnsAloneDoNotWin() {
        GameWindow w;
        startAtSize(w, 3);
        // Rows 3 5 7, 8 1 6 and 4 9 2 and all columns sum to 15, but the diagonals give 3 + 1 + 2
        // = 6 and 7 + 1 + 4 = 12.
        w.setEntries({3, 5, 7, 8, 1, 6, 4, 9, 2});
        QVERIFY(w.messages.calls.isEmpty());
        QCOMPARE(w.form->IdleFlag, std::optional<bool>(false));
    }

    // Typing while idle after a win stores nothing; any size option starts a new game.
    void afterAWin() {
        GameWindow w;
        auto& f = *w.form;
        startAtSize(w, 3);
        fillWithReference(w, 9);
        // Drops the win message, so the checks below see only what comes after it.
        w.messages.clear();
        f.BOX[1].setText(QStringLiteral("ab"));
        QVERIFY(w.messages.calls.isEmpty());
        // Cell 1 keeps the 8 of the reference square, although the box now shows "ab".
        QCOMPARE(f.Entries[1], rules::Cells::Value(8));
        // No answer is queued: after a win the game is idle, so the option starts size 4 without a
        // question.
        f.Option1[2].radio()->click();
        QVERIFY(w.messages.calls.isEmpty());
        QCOMPARE(f.BoardSize, 4);
        QCOMPARE(f.IdleFlag, std::optional<bool>(false));
    }
};

QTEST_MAIN(Form1Test)
#include "test_form1.moc"

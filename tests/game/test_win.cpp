// The end of a game: the entry that makes every line reach the total wins, the congratulation
// the hint count decides, and the window after a win.
#include "support/game_window_fixture.h"

#include <QtTest>

using testing::GameWindow;

class WinTest : public QObject {
    Q_OBJECT

private slots:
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
    // The last number of the square, typed, ends the game: the clock stops and the game is idle
    // before the message, which the hints taken before it decide.
    void win() {
        QFETCH(int, n);
        QFETCH(int, hints);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        GameWindow w;
        auto& f = *w.form;
        w.start(n);
        for (int k = 1; k <= hints; ++k)
            w.hintAt(k);
        w.typeReference(hints + 1, n * n - 1);
        QVERIFY(w.messages.calls.isEmpty());
        QCOMPARE(int(f.HintsTaken), hints);

        bool stoppedAndIdle = false;
        w.messages.onBox = [&](const forms::MessageBoxCall&) {
            stoppedAndIdle = !f.Timer1.enabled() && f.IdleFlag == std::optional<bool>(true);
        };
        w.typeReference(n * n, n * n);
        QCOMPARE(w.messages.calls.size(), 1);
        QCOMPARE(w.messages.calls[0].text, text);
        QCOMPARE(w.messages.calls[0].caption, caption);
        QCOMPARE(w.messages.calls[0].buttons, forms::Buttons::OK);
        QVERIFY(stoppedAndIdle);
        // The boxes keep their texts and stay enabled.
        QVERIFY(f.BOX[1].enabled());
        QVERIFY(!f.BOX[1].text().isEmpty());
        QVERIFY(f.BOX[n * n].enabled());
    }

    // The lines decide, not whether the numbers differ.
    void repeatedNumbersWin() {
        GameWindow w;
        w.winWithRepeatsAtThree();
        QCOMPARE(w.messages.texts(), QStringList{"You win !!"});
        QCOMPARE(w.form->IdleFlag, std::optional<bool>(true));
    }

    void rowsAndColumnsAloneDoNotWin() {
        GameWindow w;
        w.start(3);
        w.typeEntries({3, 5, 7, 8, 1, 6, 4, 9, 2});
        QVERIFY(w.messages.calls.isEmpty());
        QCOMPARE(w.form->IdleFlag, std::optional<bool>(false));
    }

    // Typing while idle after a win stores nothing; any size option starts a new game.
    void afterAWin() {
        GameWindow w;
        auto& f = *w.form;
        w.start(3);
        w.typeReference(1, 9);
        QCOMPARE(w.messages.texts(), QStringList{"You win !!"});
        w.closeVictoryWindow();
        w.messages.clear();
        w.typeInto(1, QStringLiteral("ab"));
        QVERIFY(w.messages.calls.isEmpty());
        QCOMPARE(f.BOX[1].text(), QStringLiteral("ab"));
        QCOMPARE(f.Entries[1], rules::Cells::Value(8));
        w.chooseSize(4);
        QVERIFY(w.messages.calls.isEmpty());
        QCOMPARE(f.BoardSize, 4);
        QCOMPARE(f.IdleFlag, std::optional<bool>(false));
    }
};

QTEST_MAIN(WinTest)
#include "test_win.moc"

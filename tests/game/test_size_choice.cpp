// The size choice: when it asks, what Yes and No do, and that the options always show the size
// the board has.
#include "support/game_window_fixture.h"

#include <QtTest>

using testing::GameWindow;

// Qt Test pairs the two slots by name: sizeChoice_data fills the rows and sizeChoice runs once for
// each, on a fresh GameWindow, so no row sees what another did.
class SizeChoiceTest : public QObject {
    Q_OBJECT

private slots:
    // Each row: what state the window is in, which option is clicked, the answer if asked.
    void sizeChoice_data() {
        QTest::addColumn<QString>("state");
        // Index into Option1, from 1 to 5, standing for the sizes 3, 4, 5, 7 and 8.
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("answer"); // 0 = not asked, 1 = Yes, 2 = No
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("newGame");
        QTest::newRow("start, other size") << "start" << 1 << 0 << 3 << true;
        // The window opens at size 8, which is option 5, so the click changes nothing and the game
        // stays idle.
        QTest::newRow("start, same size") << "start" << 5 << 0 << 8 << false;
        QTest::newRow("playing, Yes") << "playing" << 3 << 1 << 5 << true;
        QTest::newRow("playing, No") << "playing" << 3 << 2 << 8 << false;
        // A running game is asked about even when the size is its own; Yes then keeps the entries
        // and the clock.
        QTest::newRow("playing, same size, Yes") << "playing" << 5 << 1 << 8 << false;
        QTest::newRow("paused, Yes") << "paused" << 2 << 1 << 4 << true;
        QTest::newRow("paused, No") << "paused" << 2 << 2 << 8 << false;
        QTest::newRow("after a win") << "won" << 4 << 0 << 7 << true;
    }
    void sizeChoice() {
        QFETCH(QString, state);
        QFETCH(int, option);
        QFETCH(int, answer);
        QFETCH(int, size);
        QFETCH(bool, newGame);
        GameWindow w;
        auto& f = *w.form;
        if (state == "playing" || state == "paused") {
            // The 7 in cell 1 and the single tick mark this game: finding 7 and 00:00:01 at the
            // end shows that it went on.
            w.start(8);
            w.typeInto(1, QStringLiteral("7"));
            w.ticks(1);
        }
        if (state == "paused")
            w.clickPauseSwitch();
        if (state == "won") {
            w.start(8);
            w.typeReference(1, 64);
            QCOMPARE(f.IdleFlag, std::optional<bool>(true));
            w.closeVictoryWindow();
        }
        // The answer has to be in place before the click, because the question comes up while the
        // click is handled.
        if (answer)
            w.messages.answers = {answer == 1 ? forms::Answer::Yes : forms::Answer::No};
        // Winning brings a message of its own, which would otherwise be counted with the click's.
        w.messages.clear();

        QTest::mouseClick(f.Option1[option].radio(), Qt::LeftButton);
        if (answer) {
            QCOMPARE(w.messages.calls.size(), 1);
            QCOMPARE(w.messages.calls[0].text, QStringLiteral("Are you sure to resize the box ??"));
            QCOMPARE(w.messages.calls[0].caption, QStringLiteral("What's up doc ??"));
            QCOMPARE(w.messages.calls[0].buttons, forms::Buttons::YesNo);
        } else {
            QVERIFY(w.messages.calls.isEmpty());
        }
        QCOMPARE(f.BoardSize, size);
        // The options always show the board's size.
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(f.Option1[i].value(), i == rules::optionOfSize(size));
        // A new game shows by cell 1 being empty again and the clock running.
        if (newGame) {
            QCOMPARE(f.Entries[1], rules::Cells::Value(0));
            QVERIFY(f.Timer1.enabled());
            QCOMPARE(f.IdleFlag, std::optional<bool>(false));
        } else if (state != "start") {
            QCOMPARE(f.Entries[1], rules::Cells::Value(7));
            QCOMPARE(f.timelbl.caption(), QStringLiteral("00:00:01"));
        } else {
            QCOMPARE(f.IdleFlag, std::optional<bool>(true));
        }
    }
};

QTEST_MAIN(SizeChoiceTest)
#include "test_size_choice.moc"

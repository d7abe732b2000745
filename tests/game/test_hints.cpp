// Hints: the cell a hint fills and its number, the count, and the hint that completes a square.
#include "forms/conversions.h"
#include "support/game_window_fixture.h"

#include <QtTest>
#include <vector>

using testing::FixedRandom;
using testing::GameWindow;

namespace {

// One number per cell, in cell order: the j-th picks cell j.
std::vector<float> everyCellInTurn(int n) {
    std::vector<float> numbers;
    for (int k = 1; k <= n * n; ++k)
        numbers.push_back(testing::pickOfCell(k, n));
    return numbers;
}

QString repeated() {
    return QStringLiteral("Hey Chicken Ass...|Don't fill with the same number");
}

} // namespace

class HintsTest : public QObject, testing::FreshGameWindow {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void hintFillsTheOnlyEmptyCell_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("empty");
        for (int n : rules::BoardSizes) {
            for (int empty : {1, (n * n + 1) / 2, n * n})
                QTest::addRow("%d, cell %d", n, empty) << n << empty;
        }
    }

    // Picks repeat until they reach the empty cell, which gets its number from the reference.
    // The other cells hold their own numbers, 1 to n², which make no win.
    void hintFillsTheOnlyEmptyCell() {
        QFETCH(int, n);
        QFETCH(int, empty);
        w->start(n);
        for (int k = 1; k <= n * n; ++k)
            if (k != empty)
                w->typeInto(k, QString::number(k));
        w->messages.clear();
        FixedRandom random(everyCellInTurn(n));
        w->clickHint();

        QCOMPARE(random.drawn(), std::size_t(empty));
        const int number = form->ReferenceSolution[empty];
        QVERIFY(number >= 1 && number <= n * n);
        QCOMPARE(form->BOX[empty].text(), QString::number(number));
        QCOMPARE(int(form->Entries[empty]), number);
        QCOMPARE(form->hintlbl.caption(), QStringLiteral(" 1"));
        QCOMPARE(w->messages.shown(), QStringList{});
    }

    void hintOnAFullBoardDoesNothing() {
        w->start(3);
        w->typeEntries({1, 2, 3, 4, 5, 6, 7, 8, 9});
        FixedRandom random({0.5f});
        w->clickHint();
        QCOMPARE(random.drawn(), std::size_t(0));
        QCOMPARE(form->hintlbl.caption(), QStringLiteral(" 0"));
        QCOMPARE(form->HintsTaken, 0);
        QCOMPARE(form->BOX[5].text(), QStringLiteral("5"));
        QCOMPARE(w->messages.shown(), QStringList{});
    }

    void hintWhileIdleDoesNothing() {
        FixedRandom random({0.5f});
        w->clickHint();
        QCOMPARE(random.drawn(), std::size_t(0));
        QCOMPARE(form->hintlbl.caption(), QStringLiteral("00"));
    }

    // The hint writes into a disabled box; the clock does not move.
    void hintWhilePaused() {
        w->start(5);
        w->ticks(7);
        w->clickPauseSwitch();
        QCOMPARE(form->PausedFlag, -1);
        FixedRandom random({0.5f}); // cell 13
        w->clickHint();
        QCOMPARE(form->BOX[13].text(), QString::number(form->ReferenceSolution[13]));
        QCOMPARE(form->Entries[13], form->ReferenceSolution[13]);
        QVERIFY(!form->BOX[13].enabled());
        QCOMPARE(form->hintlbl.caption(), QStringLiteral(" 1"));
        QVERIFY(!form->Timer1.enabled());
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:00:07"));
    }

    // The hint that completes the square is counted after the congratulation.
    void completingHint_data() {
        QTest::addColumn<int>("typedCells");
        QTest::addColumn<QString>("congratulation");
        // 5 hints before the last one: under the threshold of 6 at n = 3.
        QTest::newRow("5 earlier hints") << 3 << "Congratulation|You win !!";
        QTest::newRow("6 earlier hints")
            << 2 << "Congratulation Lazy People|You win, because you CHEAT !!";
    }

    void completingHint() {
        QFETCH(int, typedCells);
        QFETCH(QString, congratulation);
        w->start(3);
        w->typeReference(1, typedCells);
        FixedRandom random(everyCellInTurn(3));
        const int hints = 9 - typedCells;
        QString labelDuringMessage;
        w->messages.onBox = [&](const forms::MessageBoxCall&) {
            labelDuringMessage = form->hintlbl.caption();
        };
        for (int i = 0; i < hints; ++i)
            w->clickHint();

        QCOMPARE(w->messages.shown(), QStringList{congratulation});
        QCOMPARE(labelDuringMessage, forms::Str(hints - 1));
        QCOMPARE(form->hintlbl.caption(), forms::Str(hints));
        QCOMPARE(int(form->HintsTaken), hints);
        QVERIFY(*form->IdleFlag);
        QVERIFY(!form->Timer1.enabled());
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(form->Entries[k], form->ReferenceSolution[k]);
    }

    // The hint's number may repeat a typed one: nothing is said until that box is left.
    void hintRepeatingATypedNumber() {
        w->start(3);
        const int number = form->ReferenceSolution[5];
        w->typeInto(1, QString::number(number));
        FixedRandom random({0.5f}); // cell 5
        w->clickHint();
        testing::settle();
        QCOMPARE(int(form->Entries[5]), number);
        QCOMPARE(w->messages.shown(), QStringList{});
        // The click on Hint took the focus from box 1 before the hint was given: no repeat then.
        w->enter(1);
        w->messages.clear();
        QTest::keyClick(form->BOX[1].edit(), Qt::Key_Tab);
        testing::settle();
        QCOMPARE(w->messages.shown(), QStringList{repeated()});
        QCOMPARE(form->BOX[1].text(), QString());
        QCOMPARE(int(form->Entries[1]), 0);
        QCOMPARE(int(form->Entries[5]), number);
    }
};

QTEST_MAIN(HintsTest)
#include "test_hints.moc"

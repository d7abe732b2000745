// The checks on the player's entries: the verdict on each typed character with its messages, and
// the repeat check when the player leaves a box.
#include "support/game_window_fixture.h"

#include <QtTest>

using testing::GameWindow;

namespace {

// The messages as the player reads them, caption first.
QString notANumber() {
    return QStringLiteral("Hey little idiot...|Fill the box with a number, not with your shit !!");
}
QString outOfRange(int n) {
    return QStringLiteral("Hey lamer...|The range of number is 0<=number<= %1").arg(n * n);
}
QString repeated() {
    return QStringLiteral("Hey Chicken Ass...|Don't fill with the same number");
}

// The cell of the 8 x 8 reference square that holds 5.
int cellOfFive(const game::Form1& form) {
    for (int k = 1; k <= 64; ++k)
        if (form.ReferenceSolution[k] == 5)
            return k;
    return 0;
}

} // namespace

class EntryChecksTest : public QObject, testing::FreshGameWindow {
    Q_OBJECT

    // An 8 x 8 game where cell 2 and one more cell hold 5 without a message: 5 typed into
    // cell 2, then the hint that gives the other cell its 5. Returns that cell.
    int twoFives() {
        w->start(8);
        const int other = cellOfFive(*form);
        if (other == 0 || other == 2 || other == 4 || other == 10)
            qFatal("the reference square has no 5 where the test can use it");
        w->typeInto(2, QStringLiteral("5"));
        w->hintAt(other);
        if (w->messages.calls.size() != 0 || form->Entries[other] != 5)
            qFatal("the two fives were not placed");
        return other;
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // ---- The verdict on what is typed ---------------------------------------------------------

    void typing_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("entries"); // after each character
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("text");

        QTest::newRow("65 at 8") << 8 << ""
                                 << "65" << QList<int>{6, 6} << QStringList{outOfRange(8)} << "65";
        QTest::newRow("64 at 8") << 8 << ""
                                 << "64" << QList<int>{6, 64} << QStringList{} << "64";
        QTest::newRow("10 at 3") << 3 << ""
                                 << "10" << QList<int>{1, 1} << QStringList{outOfRange(3)} << "10";
        QTest::newRow("26 at 5") << 5 << ""
                                 << "26" << QList<int>{2, 2} << QStringList{outOfRange(5)} << "26";
        QTest::newRow("50 at 7") << 7 << ""
                                 << "50" << QList<int>{5, 5} << QStringList{outOfRange(7)} << "50";
        QTest::newRow("negative") << 8 << ""
                                  << "-1" << QList<int>{0, 0}
                                  << QStringList{notANumber(), outOfRange(8)} << "-1";
        QTest::newRow("negative keeps the entry")
            << 4 << ""
            << "3-" << QList<int>{3, 3} << QStringList{notANumber()} << "3-";
        QTest::newRow("point after a digit") << 8 << ""
                                             << "9." << QList<int>{9, 9} << QStringList{} << "9.";
        QTest::newRow("fraction below 1 is empty")
            << 8 << ""
            << ".5" << QList<int>{0, 0} << QStringList{notANumber()} << ".5";
        QTest::newRow("0 empties") << 8 << "7"
                                   << "\b0" << QList<int>{0, 0} << QStringList{} << "0";
        QTest::newRow("a") << 8 << ""
                           << "a" << QList<int>{0} << QStringList{notANumber()} << "a";
        QTest::newRow("ab") << 8 << ""
                            << "ab" << QList<int>{0, 0} << QStringList{notANumber(), notANumber()}
                            << "ab";
        QTest::newRow("letter keeps the entry")
            << 8 << "7"
            << "a" << QList<int>{7} << QStringList{notANumber()} << "7a";
        QTest::newRow("backspace empties") << 8 << "42"
                                           << "\b\b" << QList<int>{4, 0} << QStringList{} << "";
        QTest::newRow("a third character does not go in")
            << 8 << "12"
            << "3" << QList<int>{12} << QStringList{} << "12";
    }

    void typing() {
        QFETCH(int, n);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QList<int>, entries);
        QFETCH(QStringList, messages);
        QFETCH(QString, text);

        w->start(n);
        const int k = 4;
        w->typeInto(k, before);
        w->messages.clear();
        QList<int> seen;
        for (QChar c : typed) {
            QTest::keyClicks(form->BOX[k].edit(), QString(c));
            seen << form->Entries[k];
        }
        QCOMPARE(seen, entries);
        QCOMPARE(w->messages.shown(), messages);
        QCOMPARE(form->BOX[k].text(), text);
    }

    // After a win nothing typed is stored and nothing is said.
    void idleTypingStoresNothing() {
        w->start(3);
        w->typeReference(1, 9);
        QVERIFY(*form->IdleFlag);
        w->closeVictoryWindow();
        w->messages.clear();
        const rules::Cells before = form->Entries;
        w->enter(1);
        QTest::keyClick(form->BOX[1].edit(), Qt::Key_Backspace);
        QTest::keyClicks(form->BOX[1].edit(), QStringLiteral("ab"));
        w->enter(2);
        QTest::keyClicks(form->BOX[2].edit(), QStringLiteral("7"));
        testing::settle();
        QCOMPARE(form->BOX[1].text(), QStringLiteral("ab"));
        QCOMPARE(form->BOX[2].text(), QStringLiteral("17"));
        QVERIFY(form->Entries == before);
        QCOMPARE(w->messages.shown(), QStringList{});
    }

    // ---- The repeat check ---------------------------------------------------------------------

    void repeatWhilePlaying_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byMouse"); // leave by clicking box 10, else by Tab
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");

        QTest::newRow("repeat, tab") << "5" << false << QStringList{repeated()} << "" << 0;
        QTest::newRow("repeat, mouse") << "5" << true << QStringList{repeated()} << "" << 0;
        QTest::newRow("repeat with a leading zero")
            << "05" << false << QStringList{repeated()} << "" << 0;
        QTest::newRow("no repeat") << "6" << false << QStringList{} << "6" << 6;
        QTest::newRow("refused text has no entry") << "ab" << false << QStringList{} << "ab" << 0;
    }

    // Two cells hold 5; the player types into cell 4 and leaves it. One message, however many
    // cells the number repeats.
    void repeatWhilePlaying() {
        QFETCH(QString, typed);
        QFETCH(bool, byMouse);
        QFETCH(QStringList, messages);
        QFETCH(QString, text);
        QFETCH(int, entry);

        const int other = twoFives();
        w->typeInto(4, typed);
        w->messages.clear();
        if (byMouse)
            QTest::mouseClick(form->BOX[10].edit(), Qt::LeftButton);
        else
            QTest::keyClick(form->BOX[4].edit(), Qt::Key_Tab);
        testing::settle();

        QCOMPARE(w->messages.shown(), messages);
        QCOMPARE(form->BOX[4].text(), text);
        QCOMPARE(int(form->Entries[4]), entry);
        QCOMPARE(int(form->Entries[2]), 5);
        QCOMPARE(int(form->Entries[other]), 5);
        // The focus goes back only after a repeat.
        QCOMPARE(form->BOX[4].hasFocus(), !messages.isEmpty());
    }

    // A message box taking the activation is no leaving of the box.
    void windowActivationIsNoLeaving() {
        w->start(8);
        w->typeInto(2, QStringLiteral("5"));
        w->typeInto(4, QStringLiteral("5"));
        QCOMPARE(w->messages.shown(), QStringList{});
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!form->BOX[4].hasFocus());
        testing::settle();
        w->activate();
        testing::settle();
        QCOMPARE(w->messages.shown(), QStringList{});
        QCOMPARE(int(form->Entries[4]), 5);
    }

    // A pause while the player is in a box disables the boxes under the focus: no box was
    // left by the player, so no repeat check runs, not even for a repeat waiting elsewhere.
    void pauseInsideABox() {
        const int other = twoFives();
        w->typeInto(3, QStringLiteral("7"));
        w->messages.clear();
        w->clickPauseSwitch();
        testing::settle();
        QCOMPARE(w->messages.shown(), QStringList{});
        QCOMPARE(int(form->Entries[2]), 5);
        QCOMPARE(int(form->Entries[other]), 5);
        w->clickPauseSwitch();
        testing::settle();
        QCOMPARE(w->messages.shown(), QStringList{});
    }
};

QTEST_MAIN(EntryChecksTest)
#include "test_entry_checks.moc"

// Playing the game window: typed entries and their messages, the repeat check on leaving a box,
// hints, the clock and the pause switch, driven through the real controls.
#include "forms/conversions.h"
#include "forms/random.h"
#include "support/game_window_fixture.h"

#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <vector>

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
QString message(const forms::MessageBoxCall& call) {
    return call.caption + QLatin1Char('|') + call.text;
}
QStringList messagesOf(const testing::MessageScript& script) {
    QStringList list;
    for (const auto& call : script.calls)
        list << message(call);
    return list;
}

// Replays a fixed list of random numbers, round and round, and counts how many were drawn.
class FixedRandom {
public:
    explicit FixedRandom(std::vector<float> numbers) : numbers_(std::move(numbers)) {
        forms::setRandomSource([this] {
            const float r = numbers_[next_ % numbers_.size()];
            ++next_;
            return r;
        });
    }
    ~FixedRandom() { forms::setRandomSource({}); }
    FixedRandom(const FixedRandom&) = delete;
    FixedRandom& operator=(const FixedRandom&) = delete;
    std::size_t drawn() const { return next_; }

private:
    std::vector<float> numbers_;
    std::size_t next_ = 0;
};

// One number per cell, in cell order: the j-th picks cell j.
std::vector<float> everyCellInTurn(int n) {
    std::vector<float> numbers;
    for (int j = 0; j < n * n; ++j)
        numbers.push_back((static_cast<float>(j) + 0.5f) / static_cast<float>(n * n));
    return numbers;
}

int optionOf(int n) {
    switch (n) {
    case 3:
        return 1;
    case 4:
        return 2;
    case 5:
        return 3;
    case 7:
        return 4;
    default:
        return 5;
    }
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameWindow> w;
    game::Form1* form = nullptr;

    // Lets the queued news of a focus change arrive, and whatever it sets off.
    static void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    void activate() {
        form->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->window()));
    }

    // A game at size n, started as the player would: the size option, or Start Game at 8.
    void start(int n) {
        if (n == form->BoardSize)
            click(form->Command1.button());
        else
            form->Option1[optionOf(n)].radio()->click();
        QCOMPARE(form->BoardSize, n);
        QVERIFY(!*form->IdleFlag);
    }

    // Clicks into the box and puts the cursor after its text.
    void enter(int k) {
        QTest::mouseClick(form->BOX[k].edit(), Qt::LeftButton);
        settle();
        QVERIFY(form->BOX[k].hasFocus());
        QTest::keyClick(form->BOX[k].edit(), Qt::Key_End);
    }

    // A click as a player makes it: the press moves the focus, and the news of that arrives
    // before the button is released.
    static void click(QWidget* button) {
        QTest::mousePress(button, Qt::LeftButton);
        settle();
        QTest::mouseRelease(button, Qt::LeftButton);
        settle();
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            form->Timer1_Timer();
    }

    void clickLabel3() { QTest::mouseClick(form->Label3.label(), Qt::LeftButton); }

    void verifyRunningLook() {
        QCOMPARE(form->Label3.caption(), QStringLiteral("Play"));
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

    // Whether each of the boxes first..last is enabled, as one list.
    QList<bool> enabledBoxes(int first, int last) {
        QList<bool> list;
        for (int k = first; k <= last; ++k)
            list << form->BOX[k].enabled();
        return list;
    }

    // Reaches a win on a 3 x 3 board with the given numbers and gives the game window back the
    // focus that the victory window took.
    void winAtThree(std::initializer_list<int> values) {
        start(3);
        w->setEntries(values);
        QVERIFY(*form->IdleFlag);
        windows::Form2::instance().Unload();
        activate();
        w->messages.clear();
    }

private slots:
    void init() {
        w = std::make_unique<GameWindow>();
        form = w->form.get();
        activate();
    }

    void cleanup() {
        form = nullptr;
        w.reset();
    }

    // ---- The entry check ----------------------------------------------------------------------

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

        start(n);
        const int k = 4;
        form->BOX[k].setText(before);
        enter(k);
        w->messages.clear();
        QList<int> seen;
        for (QChar c : typed) {
            QTest::keyClicks(form->BOX[k].edit(), QString(c));
            seen << form->Entries[k];
        }
        QCOMPARE(seen, entries);
        QCOMPARE(messagesOf(w->messages), messages);
        QCOMPARE(form->BOX[k].text(), text);
    }

    // After a win nothing typed is stored and nothing is said.
    void idleTypingStoresNothing() {
        winAtThree({8, 1, 6, 3, 5, 7, 4, 9, 2});
        const rules::Cells before = form->Entries;
        enter(1);
        QTest::keyClick(form->BOX[1].edit(), Qt::Key_Backspace);
        QTest::keyClicks(form->BOX[1].edit(), QStringLiteral("ab"));
        enter(2);
        QTest::keyClicks(form->BOX[2].edit(), QStringLiteral("7"));
        settle();
        QCOMPARE(form->BOX[1].text(), QStringLiteral("ab"));
        QCOMPARE(form->BOX[2].text(), QStringLiteral("17"));
        QVERIFY(form->Entries == before);
        QCOMPARE(messagesOf(w->messages), QStringList{});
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

    // Cells 2 and 7 hold 5; the player types into cell 4 and leaves it.
    void repeatWhilePlaying() {
        QFETCH(QString, typed);
        QFETCH(bool, byMouse);
        QFETCH(QStringList, messages);
        QFETCH(QString, text);
        QFETCH(int, entry);

        start(8);
        w->setEntries({0, 5, 0, 0, 0, 0, 5});
        enter(4);
        QTest::keyClicks(form->BOX[4].edit(), typed);
        w->messages.clear();
        QWidget* leaveBy = byMouse ? form->BOX[10].edit() : form->BOX[4].edit();
        if (byMouse)
            QTest::mouseClick(leaveBy, Qt::LeftButton);
        else
            QTest::keyClick(leaveBy, Qt::Key_Tab);
        settle();

        QCOMPARE(messagesOf(w->messages), messages);
        QCOMPARE(form->BOX[4].text(), text);
        QCOMPARE(int(form->Entries[4]), entry);
        QCOMPARE(int(form->Entries[2]), 5);
        QCOMPARE(int(form->Entries[7]), 5);
        // The focus goes back only after a repeat.
        QCOMPARE(form->BOX[4].hasFocus(), !messages.isEmpty());
    }

    // A message box taking the activation is no leaving of the box.
    void windowActivationIsNoLeaving() {
        start(8);
        w->setEntries({0, 5});
        enter(4);
        QTest::keyClicks(form->BOX[4].edit(), QStringLiteral("5"));
        w->messages.clear();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!form->BOX[4].hasFocus());
        settle();
        activate();
        settle();
        QCOMPARE(messagesOf(w->messages), QStringList{});
        QCOMPARE(int(form->Entries[4]), 5);
    }

    // A pause while the player is in a box disables the boxes under the focus: no box was
    // left by the player, so no repeat check runs, not even for a repeat waiting elsewhere.
    void pauseInsideABox() {
        start(8);
        form->BOX[10].setText(QStringLiteral("5"));
        form->BOX[20].setText(QStringLiteral("5"));
        enter(3);
        QTest::keyClicks(form->BOX[3].edit(), QStringLiteral("7"));
        w->messages.clear();
        clickLabel3();
        settle();
        QCOMPARE(messagesOf(w->messages), QStringList{});
        QCOMPARE(int(form->Entries[10]), 5);
        QCOMPARE(int(form->Entries[20]), 5);
        clickLabel3();
        settle();
        QCOMPARE(messagesOf(w->messages), QStringList{});
    }

    // ---- Hints --------------------------------------------------------------------------------

    void hintFillsTheOnlyEmptyCell_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("empty");
        for (int n : {3, 4, 5, 7, 8}) {
            for (int empty : {1, (n * n + 1) / 2, n * n})
                QTest::addRow("%d, cell %d", n, empty) << n << empty;
        }
    }

    // Picks repeat until they reach the empty cell, which gets its number from the reference.
    void hintFillsTheOnlyEmptyCell() {
        QFETCH(int, n);
        QFETCH(int, empty);
        start(n);
        for (int k = 1; k <= n * n; ++k)
            form->BOX[k].setText(k == empty ? QString() : QStringLiteral("1"));
        w->messages.clear();
        FixedRandom random(everyCellInTurn(n));
        click(form->Command5.button());

        QCOMPARE(random.drawn(), std::size_t(empty));
        const int number = form->ReferenceSolution[empty];
        QVERIFY(number >= 1 && number <= n * n);
        QCOMPARE(form->BOX[empty].text(), QString::number(number));
        QCOMPARE(int(form->Entries[empty]), number);
        QCOMPARE(form->hintlbl.caption(), QStringLiteral(" 1"));
        QCOMPARE(messagesOf(w->messages), QStringList{});
    }

    void hintOnAFullBoardDoesNothing() {
        start(3);
        w->setEntries({1, 1, 1, 1, 1, 1, 1, 1, 1});
        FixedRandom random({0.5f});
        click(form->Command5.button());
        QCOMPARE(random.drawn(), std::size_t(0));
        QCOMPARE(form->hintlbl.caption(), QStringLiteral(" 0"));
        QCOMPARE(form->HintsTaken, 0);
        QCOMPARE(form->BOX[5].text(), QStringLiteral("1"));
    }

    void hintWhileIdleDoesNothing() {
        FixedRandom random({0.5f});
        click(form->Command5.button());
        QCOMPARE(random.drawn(), std::size_t(0));
        QCOMPARE(form->hintlbl.caption(), QStringLiteral("00"));
    }

    // The hint writes into a disabled box; the clock does not move.
    void hintWhilePaused() {
        start(5);
        ticks(7);
        clickLabel3();
        QCOMPARE(form->PausedFlag, -1);
        FixedRandom random({0.5f}); // cell 13
        click(form->Command5.button());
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
        start(3);
        for (int k = 1; k <= typedCells; ++k)
            form->BOX[k].setText(QString::number(form->ReferenceSolution[k]));
        FixedRandom random(everyCellInTurn(3));
        const int hints = 9 - typedCells;
        QString labelDuringMessage;
        w->messages.onBox = [&](const forms::MessageBoxCall&) {
            labelDuringMessage = form->hintlbl.caption();
        };
        for (int i = 0; i < hints; ++i)
            click(form->Command5.button());

        QCOMPARE(messagesOf(w->messages), QStringList{congratulation});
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
        start(3);
        const int number = form->ReferenceSolution[5];
        enter(1);
        QTest::keyClicks(form->BOX[1].edit(), QString::number(number));
        FixedRandom random({0.5f}); // cell 5
        click(form->Command5.button());
        settle();
        QCOMPARE(int(form->Entries[5]), number);
        QCOMPARE(messagesOf(w->messages), QStringList{});
        // The click on Hint took the focus from box 1 before the hint was given: no repeat then.
        enter(1);
        w->messages.clear();
        QTest::keyClick(form->BOX[1].edit(), Qt::Key_Tab);
        settle();
        QCOMPARE(messagesOf(w->messages), QStringList{repeated()});
        QCOMPARE(form->BOX[1].text(), QString());
        QCOMPARE(int(form->Entries[1]), 0);
        QCOMPARE(int(form->Entries[5]), number);
    }

    // ---- The clock and the pause --------------------------------------------------------------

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
        start(8);
        ticks(count);
        QCOMPARE(form->timelbl.caption(), text);
    }

    // A new game shows the old time until its first tick.
    void newGameKeepsTheOldTimeUntilItsFirstTick() {
        start(8);
        ticks(65);
        click(form->Command2.button());
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:01:05"));
        QVERIFY(form->Timer1.enabled());
        ticks(1);
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:00:01"));
    }

    void pauseAddsNothing() {
        start(8);
        ticks(30);
        clickLabel3();
        QVERIFY(!form->Timer1.enabled());
        clickLabel3();
        QVERIFY(form->Timer1.enabled());
        ticks(30);
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:01:00"));
    }

    void pauseSwitch() {
        verifyRunningLook();
        // Before the first game the switch does nothing.
        clickLabel3();
        verifyRunningLook();
        QCOMPARE(form->PausedFlag, 0);
        QVERIFY(!form->Timer1.enabled());
        QCOMPARE(enabledBoxes(1, 64), QList<bool>(64, false));

        start(8);
        QVERIFY(form->Timer1.enabled());
        clickLabel3();
        verifyPausedLook();
        QCOMPARE(form->PausedFlag, -1);
        QVERIFY(!form->Timer1.enabled());
        QCOMPARE(enabledBoxes(1, 64), QList<bool>(64, false));
        // A paused box takes no typing.
        QTest::keyClicks(form->BOX[1].edit(), QStringLiteral("7"));
        QCOMPARE(form->BOX[1].text(), QString());

        clickLabel3();
        verifyRunningLook();
        QCOMPARE(form->PausedFlag, 0);
        QVERIFY(form->Timer1.enabled());
        QCOMPARE(enabledBoxes(1, 64), QList<bool>(64, true));
        // Start Game during a game changes nothing.
        ticks(3);
        click(form->Command1.button());
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:00:03"));
        ticks(1);
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:00:04"));
    }

    // At n = 5 the pause reaches boxes 1 to 25; the hidden ones keep what the 8 x 8 game gave.
    void pauseTouchesTheBoardOnly() {
        start(8);
        start(5);
        QCOMPARE(enabledBoxes(26, 64), QList<bool>(39, true));
        clickLabel3();
        QCOMPARE(enabledBoxes(1, 25), QList<bool>(25, false));
        QCOMPARE(enabledBoxes(26, 64), QList<bool>(39, true));
        for (int k = 26; k <= 64; ++k)
            QVERIFY(!form->BOX[k].visible());
        QVERIFY(form->Command5.enabled());
        QVERIFY(form->Command2.enabled());
        QVERIFY(form->Option1[1].enabled());
        clickLabel3();
        QCOMPARE(enabledBoxes(1, 25), QList<bool>(25, true));
    }

    // A game started from a pause runs and says so.
    void newGameFromAPause_data() {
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
            start(3);
            for (int k = 1; k <= 8; ++k)
                form->BOX[k].setText(QString::number(form->ReferenceSolution[k]));
            ticks(4);
            clickLabel3();
            FixedRandom random({0.99f}); // cell 9, the last empty one
            click(form->Command5.button());
            QCOMPARE(messagesOf(w->messages), QStringList{"Congratulation|You win !!"});
            // The game ended while paused: the switch stays as it was and does nothing.
            QVERIFY(*form->IdleFlag);
            clickLabel3();
            verifyPausedLook();
            QCOMPARE(form->PausedFlag, -1);
            QVERIFY(!form->Timer1.enabled());
            QCOMPARE(form->timelbl.caption(), QStringLiteral("00:00:04"));
            QCOMPARE(enabledBoxes(1, 9), QList<bool>(9, false));
            windows::Form2::instance().Unload();
            click(form->Command1.button());
        } else {
            start(8);
            clickLabel3();
            verifyPausedLook();
            if (how == QLatin1String("reset"))
                click(form->Command2.button());
            else
                form->Option1[optionOf(n)].radio()->click();
        }
        QCOMPARE(form->BoardSize, n);
        QVERIFY(!*form->IdleFlag);
        verifyRunningLook();
        QCOMPARE(form->PausedFlag, 0);
        QVERIFY(form->Timer1.enabled());
        QCOMPARE(enabledBoxes(1, n * n), QList<bool>(n * n, true));
        ticks(1);
        QCOMPARE(form->timelbl.caption(), QStringLiteral("00:00:01"));
        // The first click pauses, with the paused look.
        clickLabel3();
        verifyPausedLook();
        QVERIFY(!form->Timer1.enabled());
        QCOMPARE(enabledBoxes(1, n * n), QList<bool>(n * n, false));
    }

    // After a win while running the switch keeps its look and does nothing.
    void switchAfterAWin() {
        winAtThree({8, 1, 6, 3, 5, 7, 4, 9, 2});
        clickLabel3();
        verifyRunningLook();
        QCOMPARE(form->PausedFlag, 0);
        QVERIFY(!form->Timer1.enabled());
        QCOMPARE(enabledBoxes(1, 9), QList<bool>(9, true));
    }
};

QTEST_MAIN(PlayTest)
#include "test_play.moc"

// A long random game on the real window: typing and pasting into boxes, moving the focus,
// hints, pause, Reset, Start Game, size changes answered either way, and clock ticks. After
// every action the window must still be in a state the game can be in.
#include "forms/conversions.h"
#include "forms/random.h"
#include "support/game_window_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <random>

using testing::GameWindow;

namespace {

constexpr int Actions = 20000;
constexpr int PaintEvery = 200;
// Option k on the form, counted from 1, has the size at index k - 1 here.
constexpr int OptionSizes[] = {3, 4, 5, 7, 8};

// Built on the first call and then shared. The range message is listed once per board size, with
// the limits 9, 16, 25, 49 and 64.
const QStringList& knownMessages() {
    static const QStringList texts = [] {
        QStringList list{QStringLiteral("Fill the box with a number, not with your shit !!"),
                         QStringLiteral("Don't fill with the same number"),
                         QStringLiteral("You win !!"),
                         QStringLiteral("You win, because you CHEAT !!"),
                         QStringLiteral("Are you sure to resize the box ??")};
        for (int n : OptionSizes)
            list << QStringLiteral("The range of number is 0<=number<= %1").arg(n * n);
        return list;
    }();
    return texts;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

    std::mt19937 rng{20020531};
    // Owns the window; form points into it, so both are set together in randomPlay and dropped
    // together in cleanup.
    std::unique_ptr<GameWindow> w;
    game::Form1* form = nullptr;
    int hintsExpected = -1; // -1 before the first game: hintlbl still shows its design text

    // Both bounds can come up, so callers pass the last valid index and not the count.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    // Delivers the queued news of focus changes and whatever it sets off. Painting the window's
    // pictures after every action would cost most of the run, so the window is only painted,
    // and left to its real timer, every PaintEvery actions.
    static void settle() {
        // Only queued calls are delivered here; other posted events wait for the next
        // processEvents.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    // A paused game still counts as playing. IdleFlag is read without asking whether it holds a
    // value, so the form must have set it by then.
    bool playing() const { return !*form->IdleFlag; }
    int cells() const { return form->BoardSize * form->BoardSize; }

    // The victory window takes the activation; the player comes back to the game window.
    void closeVictoryWindow() {
        if (!windows::Form2::instance().loaded())
            return;
        windows::Form2::instance().Unload();
        // Clicks and keys depend on the focus, so the next action must not begin before the game
        // window is active again.
        form->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->window()));
    }

    QString randomText() {
        // The ten digits stand twice among 25 characters, so four of five picks are digits and
        // many texts are numbers the board could take.
        static const QString typed = QStringLiteral("01234567890123456789-+. a");
        QString text;
        for (int i = pick(1, 3); i > 0; --i)
            text += typed.at(pick(0, typed.size() - 1));
        return text;
    }

    QString randomPaste() {
        switch (pick(0, 5)) {
        case 0:
            // From 309 nines on, the number is too large for a double.
            return QString(pick(1, 1000), QLatin1Char('9'));
        case 1:
            return QString::fromUtf8("\xd9\xa3\xd9\xa4");
        case 2:
            return QStringLiteral(" 7 ");
        case 3:
            // Gives negative numbers, numbers that fit the board, and numbers above 64, the
            // highest limit of any size.
            return QString::number(pick(-100, 100));
        case 4:
            return QStringLiteral("1e2");
        default:
            // With 500 zeros this is 1e-501, too small for a double to tell from zero.
            return QStringLiteral("0.") + QString(pick(1, 500), QLatin1Char('0')) +
                   QLatin1Char('1');
        }
    }

    void typeIntoABox(bool paste) {
        // Picks among the boxes in play; those above n² are hidden.
        QLineEdit* edit = form->BOX[pick(1, cells())].edit();
        QTest::mouseClick(edit, Qt::LeftButton);
        settle();
        // Half the time the old text is selected and gets replaced, a quarter of the time
        // Backspace goes first, and otherwise the new text joins what is there.
        if (chance(50))
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        else if (chance(50))
            QTest::keyClick(edit, Qt::Key_Backspace);
        if (paste) {
            // A paste reaches the box as one change, while keyClicks sends one key at a time.
            QGuiApplication::clipboard()->setText(randomPaste());
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(edit, randomText());
        }
    }

    void moveTheFocus() {
        QWidget* focus = QApplication::focusWidget();
        switch (pick(0, 3)) {
        case 0:
            if (focus)
                QTest::keyClick(focus, Qt::Key_Tab);
            break;
        case 1:
            if (focus)
                QTest::keyClick(focus, Qt::Key_Backtab);
            break;
        case 2:
            QTest::mouseClick(form->BOX[pick(1, cells())].edit(), Qt::LeftButton);
            break;
        default:
            // Takes the focus out of a box without pressing the button, so the box is left and
            // nothing else is set off.
            form->Command3.button()->setFocus(Qt::MouseFocusReason);
            break;
        }
    }

    // A click as a player makes it: the news of the focus change arrives before the release.
    // A repeat check that takes the focus back to its box lets the button go unclicked.
    static bool click(QAbstractButton* button) {
        // The spy must be in place before the press, as it counts only what is emitted after its
        // creation.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mousePress(button, Qt::LeftButton);
        settle();
        QTest::mouseRelease(button, Qt::LeftButton);
        return clicked.count() == 1;
    }

    void hint() {
        int filled = 0;
        for (int k = 1; k <= cells(); ++k)
            filled += form->Entries[k] != 0;
        // Worked out before the click, which may itself fill the last cell and end the game. A
        // hint counts only in a game with an empty cell left.
        const bool counts = playing() && filled < cells();
        // The click stands first so that it is made even when the hint will not count.
        if (click(form->Command5.button()) && counts)
            ++hintsExpected;
    }

    void changeSize() {
        const int option = pick(1, 5);
        const bool yes = chance(50);
        const bool asks = playing();
        // At size 8, option 3 means size 5: idle, the size changes at once; in a game it changes
        // only on Yes. Option 5 leaves the size at 8 whatever the answer.
        const bool changes = OptionSizes[option - 1] != form->BoardSize && (!asks || yes);
        w->messages.answers = {yes ? forms::Answer::Yes : forms::Answer::No};
        form->Option1[option].radio()->click();
        // When nothing was asked the answer is still waiting, and must not be left for a later
        // question.
        w->messages.answers.clear();
        if (changes)
            hintsExpected = 0;
    }

    // What the game can never show, or nothing.
    QString fault(qsizetype messagesBefore) {
        const int n = form->BoardSize;
        if (n != 3 && n != 4 && n != 5 && n != 7 && n != 8)
            return QStringLiteral("board size %1").arg(n);
        // 0 is an empty cell, so the valid range runs from 0 to n².
        for (int k = 1; k <= n * n; ++k)
            if (form->Entries[k] < 0 || form->Entries[k] > n * n)
                return QStringLiteral("entry %1 of cell %2").arg(form->Entries[k]).arg(k);
        // Goes through all 64 boxes, so that a change to a smaller board is seen to hide the rest:
        // at size 3, boxes 10 to 64.
        for (int k = 1; k <= 64; ++k)
            if (form->BOX[k].visible() != (k <= n * n))
                return QStringLiteral("box %1 shown %2 at size %3")
                    .arg(k)
                    .arg(form->BOX[k].visible())
                    .arg(n);
        // The clock must run exactly while a game is on and not paused; both a stopped and a stray
        // timer are reported.
        const bool running = playing() && form->PausedFlag == 0;
        if (form->Timer1.enabled() != running)
            return QStringLiteral("timer %1 while idle %2, paused %3")
                .arg(form->Timer1.enabled())
                .arg(*form->IdleFlag)
                .arg(form->PausedFlag);
        // Boxes are checked only during a game, since after a win they stay enabled though the
        // timer is off.
        if (playing())
            for (int k = 1; k <= n * n; ++k)
                if (form->BOX[k].enabled() != running)
                    return QStringLiteral("box %1 enabled %2 in a game paused %3")
                        .arg(k)
                        .arg(form->BOX[k].enabled())
                        .arg(form->PausedFlag);
        // The caption and the flag must agree in both directions; -1 is the paused state.
        const bool pauseShown = form->Label3.caption() == QLatin1String("Pause");
        if (pauseShown != (form->PausedFlag == -1))
            return QStringLiteral("Label3 %1 with PausedFlag %2")
                .arg(form->Label3.caption())
                .arg(form->PausedFlag);
        // Compares the caption and the form's counter with the count kept by this test. Before the
        // first game only the caption is checked.
        const QString hints = hintsExpected < 0 ? QStringLiteral("00") : forms::Str(hintsExpected);
        if (form->hintlbl.caption() != hints ||
            (hintsExpected >= 0 && form->HintsTaken != hintsExpected))
            return QStringLiteral("hintlbl %1, HintsTaken %2, hints taken %3")
                .arg(form->hintlbl.caption())
                .arg(form->HintsTaken)
                .arg(hintsExpected);
        if (form->ClockSeconds < 0 || form->ClockSeconds > 59 || form->ClockMinutes < 0 ||
            form->ClockMinutes > 59)
            return QStringLiteral("clock at %1").arg(form->timelbl.caption());
        // Looks only at the messages this action added, so a failure names the action that caused
        // it.
        for (qsizetype i = messagesBefore; i < w->messages.calls.size(); ++i)
            if (!knownMessages().contains(w->messages.calls[i].text))
                return QStringLiteral("message \"%1\"").arg(w->messages.calls[i].text);
        return {};
    }

private slots:
    void randomPlay() {
        w = std::make_unique<GameWindow>();
        form = w->form.get();
        form->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->window()));
        std::mt19937 hintNumbers(7);
        // The shift leaves 24 bits, which a float holds exactly, so the largest result is 16777215
        // / 16777216, still below 1. The source refers to the local hintNumbers and must be taken
        // out before that goes away.
        forms::setRandomSource(
            [&hintNumbers] { return static_cast<float>(hintNumbers() >> 8) / 16777216.0f; });

        QElapsedTimer elapsed;
        elapsed.start();
        for (int action = 0; action < Actions; ++action) {
            const qsizetype messagesBefore = w->messages.calls.size();
            // The bands below give, in percent: typing 40, pasting 3, focus 15, hint 10, pause 7,
            // Reset 3, Start Game 2, size 4, ticks 16.
            const int roll = pick(1, 100);
            QString what;
            if (roll <= 40) {
                what = QStringLiteral("typing");
                typeIntoABox(false);
            } else if (roll <= 43) {
                what = QStringLiteral("pasting");
                typeIntoABox(true);
            } else if (roll <= 58) {
                what = QStringLiteral("moving the focus");
                moveTheFocus();
            } else if (roll <= 68) {
                what = QStringLiteral("hint");
                hint();
            } else if (roll <= 75) {
                what = QStringLiteral("pause switch");
                QTest::mouseClick(form->Label3.label(), Qt::LeftButton);
            } else if (roll <= 78) {
                what = QStringLiteral("Reset");
                if (click(form->Command2.button()))
                    hintsExpected = 0;
            } else if (roll <= 80) {
                what = QStringLiteral("Start Game");
                // Read before the click, because afterwards a game is on either way. Start Game
                // during a game leaves the hint count alone.
                const bool starts = !playing();
                if (click(form->Command1.button()) && starts)
                    hintsExpected = 0;
            } else if (roll <= 84) {
                what = QStringLiteral("size change");
                changeSize();
            } else {
                what = QStringLiteral("ticks");
                // Calls the handler directly instead of waiting for real time, and stops as soon
                // as the timer is off, for a stopped timer sends no ticks.
                for (int i = pick(1, 120); i > 0 && form->Timer1.enabled(); --i)
                    form->Timer1_Timer();
            }
            settle();
            if (action % PaintEvery == 0)
                QCoreApplication::processEvents();
            // Has to come before the next action, which needs the game window active.
            closeVictoryWindow();
            const QString problem = fault(messagesBefore);
            // QFAIL leaves randomPlay at once, so the lines after the loop are skipped and cleanup
            // does the tidying.
            if (!problem.isEmpty())
                QFAIL(qPrintable(
                    QStringLiteral("after action %1 (%2): %3").arg(action).arg(what, problem)));
        }
        forms::setRandomSource({});
        const QStringList texts = w->messages.texts();
        const auto wins = texts.count(QStringLiteral("You win !!")) +
                          texts.count(QStringLiteral("You win, because you CHEAT !!"));
        const auto repeats = texts.count(QStringLiteral("Don't fill with the same number"));
        qInfo("%d actions in %lld ms: %lld message boxes, %lld wins, %lld repeats", Actions,
              static_cast<long long>(elapsed.elapsed()), static_cast<long long>(texts.size()),
              static_cast<long long>(wins), static_cast<long long>(repeats));
        // The run reaches the ends of games and the repeat check, or it proves little.
        QVERIFY(wins > 0);
        // With no repeat met, the path where a box takes the focus back would have gone untried.
        QVERIFY(repeats > 0);
    }

    void cleanup() {
        // Runs after a failed test too, when randomPlay did not get to its own reset. The form
        // pointer is cleared before the window it points into is destroyed.
        forms::setRandomSource({});
        form = nullptr;
        w.reset();
    }
};

QTEST_MAIN(SoakTest)
#include "test_soak.moc"

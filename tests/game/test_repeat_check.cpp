// After a win no box can hold the player: hints write numbers with no repeat check, so a won
// board may hold a number twice, and leaving such a box once the game is over must let the focus
// go on and leave Start Game within reach.
#include "forms/random.h"
#include "support/game_window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

using testing::GameWindow;

namespace {

// The random number that makes a hint pick cell k of an n x n board.
float pickOf(int k, int n) {
    return (static_cast<float>(k) - 0.5f) / static_cast<float>(n * n);
}

} // namespace

class RepeatCheckTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameWindow> w;
    game::Form1* form = nullptr;
    std::vector<float> randomNumbers;
    std::size_t drawn = 0;

    static void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // A click as a player makes it: the press moves the focus, and the news of that arrives
    // before the button is released.
    static void click(QWidget* widget) {
        QTest::mousePress(widget, Qt::LeftButton);
        settle();
        QTest::mouseRelease(widget, Qt::LeftButton);
        settle();
    }

    void typeInto(int k, const QString& text) {
        click(form->BOX[k].edit());
        QVERIFY(form->BOX[k].hasFocus());
        QTest::keyClicks(form->BOX[k].edit(), text);
        settle();
    }

    void activate(QWidget* window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    QStringList messages() const {
        QStringList list;
        for (const auto& call : w->messages.calls)
            list << call.caption + QLatin1Char('|') + call.text;
        return list;
    }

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

    // The board of the trap, won with "You win !!": 6 3 6 / 5 5 5 / 4 7 4, the 6 of cell 3, the
    // 5 of cell 5 and the 4 of cell 7 given by hints.
    void winWithRepeatedNumbers() {
        click(form->Option1[1].radio());
        QCOMPARE(form->BoardSize, 3);
        QVERIFY(!*form->IdleFlag);
        const std::pair<int, const char*> typed[] = {
            {1, "6"}, {2, "3"}, {8, "7"}, {9, "4"}, {6, "5"}};
        for (const auto& [cell, text] : typed)
            typeInto(cell, QString::fromLatin1(text));
        randomNumbers = {pickOf(3, 3), pickOf(5, 3), pickOf(7, 3)};
        for (int hint = 1; hint <= 3; ++hint)
            click(form->Command5.button());
        QCOMPARE(drawn, std::size_t(3));
        QCOMPARE(form->hintlbl.caption(), QStringLiteral(" 3"));
        QCOMPARE(messages(), QStringList{});
        QCOMPARE(entries(), (QList<int>{6, 3, 6, 0, 5, 5, 4, 7, 4}));

        typeInto(4, QStringLiteral("5"));
        QCOMPARE(messages(), QStringList{QStringLiteral("Congratulation|You win !!")});
        QVERIFY(*form->IdleFlag);
        // The player clicks the victory window away and comes back to the board.
        QVERIFY(windows::Form2::instance().loaded());
        QTest::mouseClick(windows::Form2::instance().window(), Qt::LeftButton);
        settle();
        QVERIFY(!windows::Form2::instance().loaded());
        activate(form->window());
        settle();
        QVERIFY(form->BOX[4].hasFocus());
        w->messages.clear();
    }

private slots:
    void init() {
        w = std::make_unique<GameWindow>();
        form = w->form.get();
        drawn = 0;
        forms::setRandomSource([this] {
            // Past the planned picks, every cell in turn, so that a hint always ends.
            const std::size_t i = drawn++;
            return i < randomNumbers.size() ? randomNumbers[i]
                                            : pickOf(static_cast<int>(i % 9) + 1, 3);
        });
        activate(form->window());
    }

    void cleanup() {
        forms::setRandomSource({});
        form = nullptr;
        w.reset();
    }

    // Leaving the boxes that hold 5 in every way a player can says nothing and keeps every
    // text and entry; Start Game is then reached and starts a game.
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
        QCOMPARE(messages(), QStringList{});
        QCOMPARE(boxTexts(), textsAtWin);
        QCOMPARE(entries(), entriesAtWin);

        click(form->Command1.button());
        QCOMPARE(messages(), QStringList{});
        QVERIFY(form->Command1.button()->hasFocus());
        QVERIFY(!*form->IdleFlag);
        QCOMPARE(form->hintlbl.caption(), QStringLiteral(" 0"));
        QCOMPARE(boxTexts(), QStringList(9, QString()));
        QCOMPARE(entries(), QList<int>(9, 0));
        QVERIFY(form->Timer1.enabled());
    }

    // In a game the check stands: the same number typed into cell 4 again is reported once,
    // emptied, and the focus put back.
    void repeatInTheNextGame() {
        winWithRepeatedNumbers();
        click(form->Command1.button());
        typeInto(5, QStringLiteral("5"));
        typeInto(4, QStringLiteral("5"));
        QTest::keyClick(form->BOX[4].edit(), Qt::Key_Tab);
        settle();
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("Hey Chicken Ass...|Don't fill with the same number")});
        QCOMPARE(form->BOX[4].text(), QString());
        QCOMPARE(int(form->Entries[4]), 0);
        QCOMPARE(int(form->Entries[5]), 5);
        QVERIFY(form->BOX[4].hasFocus());
    }
};

QTEST_MAIN(RepeatCheckTest)
#include "test_repeat_check.moc"

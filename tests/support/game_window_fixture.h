// A game window loaded, shown offscreen and active, with its message boxes answered by a script,
// and the moves a player makes on it: clicks, typing into boxes, hints, the pause switch, the
// clock's ticks. A test reads the window's state but only these moves change it.
#pragma once

#include "game/form1.h"
#include "rules/board_sizes.h"
#include "support/message_script.h"
#include "support/seams.h"
#include "windows/form2.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace testing {

// Lets the queued news of a focus change arrive, and whatever it sets off.
inline void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A click as a player makes it: the press moves the focus, and the news of that arrives before
// the button is released.
inline void click(QWidget* widget) {
    QTest::mousePress(widget, Qt::LeftButton);
    settle();
    QTest::mouseRelease(widget, Qt::LeftButton);
    settle();
}

struct GameWindow {
    GameWindow() {
        form = std::make_unique<game::Form1>();
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->window()));
        activate();
    }
    ~GameWindow() {
        windows::Form2::instance().Unload();
        form.reset();
    }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The player comes back to the game window, e.g. from the victory window. A window shown
    // a moment ago may still be taking the activation: that is let happen first.
    void activate() {
        settle();
        form->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->window()));
    }

    // The victory window closed with a click and the game window active again.
    void closeVictoryWindow() {
        if (QWidget* victory = windows::Form2::instance().window())
            QTest::mouseClick(victory, Qt::LeftButton);
        QVERIFY(!windows::Form2::instance().loaded());
        activate();
    }

    // ---- Commands ----
    void clickStartGame() { click(form->Command1.button()); }
    void clickReset() { click(form->Command2.button()); }
    void clickHint() { click(form->Command5.button()); }
    void clickPauseSwitch() { QTest::mouseClick(form->Label3.label(), Qt::LeftButton); }
    void chooseSize(int n) { click(form->Option1[rules::optionOfSize(n)].radio()); }

    // A game at size n, started as the player would: the size option, or Start Game when the
    // board has that size already. A running game is left for another size with Yes, which the
    // script gives unless told otherwise.
    void start(int n) {
        if (n == form->BoardSize)
            clickStartGame();
        else
            chooseSize(n);
        QCOMPARE(form->BoardSize, n);
        QCOMPARE(form->IdleFlag, std::optional<bool>(false));
    }

    // ---- Typing ----
    // Clicks into the box and puts the cursor after its text.
    void enter(int k) {
        QTest::mouseClick(form->BOX[k].edit(), Qt::LeftButton);
        settle();
        QVERIFY(form->BOX[k].hasFocus());
        QTest::keyClick(form->BOX[k].edit(), Qt::Key_End);
    }

    // Clicks into box k, empties it and types the text; the focus stays in the box.
    void typeInto(int k, const QString& text) {
        enter(k);
        QLineEdit* edit = form->BOX[k].edit();
        for (qsizetype i = edit->text().size(); i > 0; --i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Types the numbers into cells 1, 2, ... in turn, skipping a 0. Leaving each box runs the
    // repeat check, so repeated numbers do not stay.
    void typeEntries(std::initializer_list<int> values) {
        int cell = 1;
        for (int value : values) {
            if (value != 0)
                typeInto(cell, QString::number(value));
            ++cell;
        }
    }

    // Types the numbers of the square the hints come from into the given cells.
    void typeReference(int first, int last) {
        for (int k = first; k <= last; ++k)
            typeInto(k, QString::number(form->ReferenceSolution[k]));
    }

    // Takes a hint that fills cell k. The cell must be empty, or the hint would draw for ever.
    void hintAt(int k) {
        QCOMPARE(int(form->Entries[k]), 0);
        FixedRandom random({pickOfCell(k, form->BoardSize)});
        clickHint();
    }

    // A 3 x 3 win that holds repeated numbers, 6 3 6 / 5 5 5 / 4 7 4, reached as a player can:
    // a box left before a hint puts its number elsewhere has no repeat yet, and the last box
    // typed is not left. Cells 3, 5 and 7 come from hints (the square is 8 1 6 / 3 5 7 / 4 9 2).
    // The focus stays in box 6, a 5 like boxes 4 and 5.
    void winWithRepeatsAtThree() {
        start(3);
        typeInto(1, QStringLiteral("6"));
        hintAt(3);
        typeInto(9, QStringLiteral("4"));
        hintAt(7);
        typeInto(4, QStringLiteral("5"));
        hintAt(5);
        typeInto(2, QStringLiteral("3"));
        typeInto(8, QStringLiteral("7"));
        typeInto(6, QStringLiteral("5"));
        const int board[] = {6, 3, 6, 5, 5, 5, 4, 7, 4};
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(int(form->Entries[k]), board[k - 1]);
    }

    // ---- The clock ----
    // The one-second timer's ticks as its event loop would deliver them: none while it is off.
    void ticks(int count) {
        QTimer* timer = clockTimer();
        for (int i = 0; i < count && timer->isActive(); ++i) {
            QTimerEvent tick(timer->timerId());
            QCoreApplication::sendEvent(timer, &tick);
        }
    }

    QTimer* clockTimer() const {
        const auto timers = form->window()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
        if (timers.size() != 1)
            qFatal("the game window should have one timer, it has %lld",
                   static_cast<long long>(timers.size()));
        return timers.front();
    }

    // Whether each of the boxes first..last is enabled, as one list.
    QList<bool> enabledBoxes(int first, int last) const {
        QList<bool> list;
        for (int k = first; k <= last; ++k)
            list << form->BOX[k].enabled();
        return list;
    }

    SeamGuard seams; // first made, last gone: the seams are at rest around the window
    MessageScript messages;
    std::unique_ptr<game::Form1> form;
};

// For a test class whose cases each start from a fresh game window: derived from beside QObject,
// with openWindow() in its init() and closeWindow() in its cleanup().
struct FreshGameWindow {
    std::unique_ptr<GameWindow> w;
    game::Form1* form = nullptr;

    void openWindow() {
        w = std::make_unique<GameWindow>();
        form = w->form.get();
    }
    void closeWindow() {
        form = nullptr;
        w.reset();
    }
};

} // namespace testing

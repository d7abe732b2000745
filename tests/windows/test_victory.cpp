// The victory window: shown after the congratulation message, one window whatever the wins, a
// click closes it, and it keeps the program running when the game window closes first.
#include "support/game_window_fixture.h"

#include "forms/form.h"
#include "windows/form2.h"

#include <QTimer>
#include <QtTest>

using testing::GameWindow;
using windows::Form2;

namespace {

// A fair win at 3 x 3, typed from the start state or after an earlier win; the player comes back
// to the game window first, leaving the victory window as it is.
void winAtSizeThree(GameWindow& w) {
    w.activate();
    if (w.form->BoardSize != 3)
        w.chooseSize(3);
    else
        w.clickReset();
    w.typeReference(1, 9);
    QCOMPARE(w.form->IdleFlag, std::optional<bool>(true));
}

void click(QWidget* window, QPoint at) {
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class VictoryTest : public QObject {
    Q_OBJECT

private slots:
    void design() {
        GameWindow w;
        winAtSizeThree(w);
        QWidget* window = Form2::instance().window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Form2"));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        // A tool window has no task-bar entry.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!window->testAttribute(Qt::WA_SetWindowIcon));
        QCOMPARE(window->size(), QSize(464, 267));

        // The victory picture covers the window exactly.
        const QImage shot = window->grab().toImage();
        const QImage picture(QStringLiteral(":/pictures/victory.bmp"));
        QCOMPARE(picture.size(), QSize(464, 267));
        QCOMPARE(shot.convertToFormat(QImage::Format_RGB32),
                 picture.convertToFormat(QImage::Format_RGB32));
    }

    void shownOnlyAfterTheMessageCloses() {
        GameWindow w;
        bool shownWithMessage = true;
        w.messages.onBox = [&](const forms::MessageBoxCall&) {
            shownWithMessage = Form2::instance().loaded();
        };
        winAtSizeThree(w);
        QCOMPARE(w.messages.calls.size(), 1);
        QVERIFY(!shownWithMessage);
        QVERIFY(Form2::instance().loaded());
    }

    // A click anywhere closes the window and leaves the game as it was.
    void clickCloses() {
        GameWindow w;
        auto& f = *w.form;
        w.start(3);
        w.ticks(1);
        w.typeReference(1, 9);
        QVERIFY(Form2::instance().loaded());
        const QString time = f.timelbl.caption();
        QCOMPARE(time, QStringLiteral("00:00:01"));
        const rules::Cells entries = f.Entries;

        click(Form2::instance().window(), QPoint(400, 250));
        QVERIFY(!Form2::instance().loaded());
        QCOMPARE(f.IdleFlag, std::optional<bool>(true));
        QVERIFY(!f.Timer1.enabled());
        QCOMPARE(f.timelbl.caption(), time);
        QVERIFY(f.Entries == entries);
        QCOMPARE(f.BOX[5].text(), QStringLiteral("5"));
        QCOMPARE(forms::loadedFormCount(), 1);
    }

    void oneWindowForTwoWins() {
        GameWindow w;
        winAtSizeThree(w);
        QPointer<QWidget> first = Form2::instance().window();
        winAtSizeThree(w);
        QCOMPARE(Form2::instance().window(), first.data());
        QCOMPARE(w.messages.calls.size(), 2);
        QCOMPARE(forms::loadedFormCount(), 2);
        const auto windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* widget) {
                                   return widget->windowTitle() == "Form2" && widget->isVisible();
                               }),
                 1);
    }

    void shownAgainAfterAClose() {
        GameWindow w;
        winAtSizeThree(w);
        QPointer<QWidget> first = Form2::instance().window();
        click(first, QPoint(1, 1));
        QVERIFY(!Form2::instance().loaded());
        QTRY_VERIFY(first.isNull()); // destroyed, not just hidden

        winAtSizeThree(w);
        QVERIFY(Form2::instance().loaded());
        QVERIFY(Form2::instance().window()->isVisible());
    }

    // The program runs until its last window closes, the victory window included.
    void programEndsWithTheLastWindow() {
        GameWindow w;
        winAtSizeThree(w);
        bool ranOnWithoutGameWindow = false;
        QTimer::singleShot(0, [&] {
            w.form->window()->close();
            QTimer::singleShot(0, [&] {
                ranOnWithoutGameWindow = true;
                click(Form2::instance().window(), QPoint(10, 10));
                // Should the program fail to end, end the loop so the test can report it.
                QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
            });
        });
        QCOMPARE(forms::RunProgram(), 0);
        QVERIFY(ranOnWithoutGameWindow);
        QCOMPARE(forms::loadedFormCount(), 0);
    }

    void getOutEndsWithTheVictoryWindowOpen() {
        GameWindow w;
        winAtSizeThree(w);
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(w.form->Command4.button(), Qt::LeftButton);
            QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
        });
        QCOMPARE(forms::RunProgram(), 0);
        QVERIFY(!Form2::instance().loaded());
        QVERIFY(!w.form->loaded());
    }
};

QTEST_MAIN(VictoryTest)
#include "test_victory.moc"

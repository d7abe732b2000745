// Ending the program from the game window: Get Out, and closing the window.
#include "support/game_window_fixture.h"

#include "forms/form.h"

#include <QTimer>
#include <QtTest>

using testing::GameWindow;

// Both tests queue a player's action, then block in forms::RunProgram, whose return value tells a
// normal ending (0) from a timeout (1).
class ProgramEndTest : public QObject {
    Q_OBJECT

private slots:
    void getOutEndsTheProgram() {
        GameWindow w;
        w.clickStartGame();
        // Queued before RunProgram because that call blocks; the zero timer fires once events are
        // processed.
        QTimer::singleShot(0, [&] {
            QTest::keyClick(w.form->window(), Qt::Key_G, Qt::AltModifier);
            // If Alt+G ends nothing, this makes the comparison below fail after two seconds
            // instead of hanging.
            QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
        });
        QCOMPARE(forms::RunProgram(), 0);
        QVERIFY(!w.form->loaded());
        QVERIFY(w.messages.calls.isEmpty());
    }

    void closingTheGameWindowEndsTheProgram() {
        GameWindow w;
        // No game has been started here, unlike in the test above.
        QTimer::singleShot(0, [&] {
            w.form->window()->close();
            QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
        });
        QCOMPARE(forms::RunProgram(), 0);
        QVERIFY(w.messages.calls.isEmpty());
    }
};

QTEST_MAIN(ProgramEndTest)
#include "test_program_end.moc"

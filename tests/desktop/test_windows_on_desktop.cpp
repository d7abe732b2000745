// The windows on a real X server with a window manager, driven by real input through xdotool:
// activation and the keyboard in the about box, message boxes that belong to the window they
// open over, double-clicks, the game window centred by its frame, and keys typed ahead of the
// repeat check. The offscreen platform activates every window and has no frames, so none of this
// shows there.
#include "game/form1.h"
#include "windows/form2.h"
#include "windows/frm_about.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

using windows::frmAbout;

namespace {

frmAbout& about() {
    return frmAbout::instance();
}

// Sends real input through the X server: the program sees it as it sees a player's.
bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool click(QWidget* widget, int times = 1) {
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    // Well inside the double-click time, as a player's quick double-click is.
    return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                    "--repeat", QString::number(times), "--delay", "60", "1"});
}

bool keys(const QStringList& names) {
    return xdotool(QStringList{"key", "--delay", "0"} + names);
}

bool typeText(const QString& text) {
    return xdotool({"type", "--delay", "0", text});
}

// Answers every message box with Enter, pressed on the X server, once the box is active, and
// notes what the player could see of it then. A box that never takes the keyboard is noted and
// closed, so the test goes on.
class MessageBoxes {
public:
    struct Seen {
        QString text;
        QWidget* owner = nullptr;
        bool aboveOwner = false;
        bool active = false;
        QPoint offCentre;
    };

    MessageBoxes() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
        timer_.start();
    }

    QList<Seen> seen;
    // Runs while a box is open, after the notes are taken and before it is answered.
    std::function<void(QMessageBox&)> whileOpen;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered_ || !box->isVisible())
            return;
        if (box != waiting_) {
            waiting_ = box;
            since_.start();
        }
        // The player reads the box once the window manager has framed and placed it.
        const bool active = QApplication::activeWindow() == box;
        if ((!active && since_.elapsed() < 3000) || since_.elapsed() < 200)
            return;
        answered_ = box;
        Seen note;
        note.text = box->text();
        note.owner = box->parentWidget();
        note.aboveOwner = note.owner && box->windowHandle()->transientParent() ==
                                            note.owner->window()->windowHandle();
        note.active = active;
        if (note.owner)
            note.offCentre =
                box->frameGeometry().center() - note.owner->window()->frameGeometry().center();
        seen << note;
        if (whileOpen)
            whileOpen(*box);
        if (!active || !keys({"Return"}))
            box->done(QMessageBox::Ok);
    }

    QTimer timer_;
    QPointer<QMessageBox> waiting_, answered_;
    QElapsedTimer since_;
};

// The game window as the program opens it, active under the window manager and in its place.
struct Desktop {
    Desktop() {
        form = std::make_unique<game::Form1>();
        form->Show();
        QWidget* window = form->window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(window->frameGeometry() != window->geometry());
        // The window manager's answer to the placing that the frame called for.
        QTest::qWait(100);
    }
    ~Desktop() {
        about().Unload();
        windows::Form2::instance().Unload();
        form.reset();
    }

    QWidget* openAbout() {
        if (!click(form->Command3.widget()))
            return nullptr;
        if (!QTest::qWaitFor([] { return about().loaded(); }))
            return nullptr;
        return about().window();
    }

    std::unique_ptr<game::Form1> form;
};

} // namespace

class WindowsOnDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(QProcess::execute("xdotool", {"version"}) == 0,
                 "xdotool is missing: scripts/install-packages.sh test installs it");
    }

    // Opened by a click, the about box has the keyboard with the focus on OK: Esc and Enter
    // close it.
    void aboutBoxTakesTheKeyboard_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("Esc") << "Escape";
        QTest::newRow("Enter") << "Return";
    }
    void aboutBoxTakesTheKeyboard() {
        QFETCH(QString, key);
        Desktop desktop;
        QWidget* box = desktop.openAbout();
        QVERIFY(box);
        QTRY_COMPARE(QApplication::activeWindow(), box);
        QCOMPARE(QApplication::focusWidget(), about().cmdOK.widget());
        QVERIFY(keys({key}));
        QTRY_VERIFY(!about().loaded());
    }

    // Alt+S is the about box's own access key, not the game window's Start Game. Its message
    // belongs to the about box: above it, centred on it, with the keyboard, and the about box
    // has the keyboard again once it closes.
    void systemInfoMessageBelongsToTheAboutBox() {
        Desktop desktop;
        MessageBoxes boxes;
        QWidget* box = desktop.openAbout();
        QVERIFY(box);
        QTRY_COMPARE(QApplication::activeWindow(), box);
        QVERIFY(keys({"alt+s"}));
        QTRY_COMPARE(boxes.seen.size(), 1);
        const MessageBoxes::Seen& seen = boxes.seen.first();
        QCOMPARE(seen.text, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(seen.owner, box);
        QVERIFY(seen.aboveOwner);
        QVERIFY(seen.active);
        QVERIFY2(seen.offCentre.manhattanLength() <= 2,
                 qPrintable(QString("%1, %2").arg(seen.offCentre.x()).arg(seen.offCentre.y())));
        QTRY_COMPARE(QApplication::activeWindow(), box);
        QVERIFY(box->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(*desktop.form->IdleFlag);
        QVERIFY(keys({"Escape"}));
        QTRY_VERIFY(!about().loaded());
    }

    // "Hey little idiot..." on its own could once be minimised, leaving a game window that took
    // no click. Minimising the box now takes its owner down with it, and bringing it back brings
    // both.
    void messageBoxGoesDownWithItsOwner() {
        Desktop desktop;
        MessageBoxes boxes;
        game::Form1& f = *desktop.form;
        bool ownerWentDown = false, ownerCameBack = false;
        boxes.whileOpen = [&](QMessageBox& box) {
            const QString id = QString::number(box.winId());
            QVERIFY(xdotool({"windowminimize", "--sync", id}));
            ownerWentDown = QTest::qWaitFor([&] { return f.window()->isMinimized(); }, 2000);
            QVERIFY(xdotool({"windowactivate", "--sync", id}));
            ownerCameBack = QTest::qWaitFor(
                [&] { return !f.window()->isMinimized() && QApplication::activeWindow() == &box; },
                2000);
        };
        QVERIFY(click(f.Command1.widget()));
        QTRY_VERIFY(!*f.IdleFlag);
        QVERIFY(click(f.BOX[1].widget()));
        QTRY_VERIFY(f.BOX[1].hasFocus());
        QVERIFY(typeText("x"));
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first().text,
                 QStringLiteral("Fill the box with a number, not with your shit !!"));
        QVERIFY(ownerWentDown);
        QVERIFY(ownerCameBack);
        QCOMPARE(boxes.seen.first().owner, f.window());
        QTRY_COMPARE(QApplication::activeWindow(), f.window());
        QTRY_VERIFY(f.BOX[1].hasFocus());
    }

    // Under a window manager the frame is known only once the window is on the screen; it is
    // the frame that is centred on the screen's free area.
    void gameWindowCentredByItsFrame() {
        Desktop desktop;
        QWidget* window = desktop.form->window();
        const QRect available = window->screen()->availableGeometry();
        QTRY_VERIFY2((window->frameGeometry().center() - available.center()).manhattanLength() <= 1,
                     qPrintable(QString("frame %1,%2 %3x%4 on %5x%6")
                                    .arg(window->frameGeometry().x())
                                    .arg(window->frameGeometry().y())
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())
                                    .arg(available.width())
                                    .arg(available.height())));
    }

    // A double-click on an option or on the pause switch acts once; on a command button it is
    // two clicks.
    void doubleClicks() {
        Desktop desktop;
        MessageBoxes boxes;
        game::Form1& f = *desktop.form;
        // No game in play: the first click starts one at 3 x 3, the second asks nothing.
        QVERIFY(click(f.Option1[1].widget(), 2));
        QTRY_COMPARE(f.BoardSize, 3);
        QTest::qWait(150);
        QCOMPARE(boxes.seen.size(), 0);
        QVERIFY(!*f.IdleFlag);
        QVERIFY(click(f.Command5.widget(), 2));
        QTRY_COMPARE(f.HintsTaken, std::int16_t(2));
        QVERIFY(click(f.Label3.widget(), 2));
        QTRY_COMPARE(f.Label3.caption(), QStringLiteral("Pause"));
        QTest::qWait(150);
        QCOMPARE(f.PausedFlag, std::int16_t(-1));
        QVERIFY(!f.Timer1.enabled());
        QCOMPARE(boxes.seen.size(), 0);
    }

    // Tab and a digit typed at once, while the program was busy: the repeat check of the box
    // left runs before the digit is taken, so the digit never lands in the next box behind the
    // message. The message belongs to the game window, which has the keyboard back afterwards,
    // the focus in the box emptied.
    void keysTypedAheadWaitForTheRepeatCheck() {
        Desktop desktop;
        MessageBoxes boxes;
        game::Form1& f = *desktop.form;
        QVERIFY(click(f.Option1[1].widget()));
        QTRY_COMPARE(f.BoardSize, 3);
        QVERIFY(click(f.BOX[1].widget()));
        QTRY_VERIFY(f.BOX[1].hasFocus());
        QVERIFY(typeText("5"));
        QTRY_COMPARE(f.BOX[1].text(), QStringLiteral("5"));
        QVERIFY(keys({"Tab"}));
        QTRY_VERIFY(f.BOX[2].hasFocus());
        QVERIFY(typeText("5"));
        QTRY_COMPARE(f.BOX[2].text(), QStringLiteral("5"));
        QTest::qWait(50);

        // Both keys reach the program before it looks at either.
        QVERIFY(keys({"Tab", "3"}));
        QTRY_COMPARE(boxes.seen.size(), 1);
        const MessageBoxes::Seen& seen = boxes.seen.first();
        QCOMPARE(seen.text, QStringLiteral("Don't fill with the same number"));
        QCOMPARE(seen.owner, f.window());
        QVERIFY(seen.aboveOwner);
        QVERIFY(seen.active);
        QTRY_COMPARE(QApplication::activeWindow(), f.window());
        QTRY_VERIFY(f.BOX[2].hasFocus());
        QTest::qWait(100);
        QCOMPARE(f.BOX[3].text(), QString());
        QCOMPARE(f.BOX[2].text(), QString());
        QCOMPARE(f.Entries[3], 0);
        QCOMPARE(boxes.seen.size(), 1);
    }
};

QTEST_MAIN(WindowsOnDesktopTest)
#include "test_windows_on_desktop.moc"

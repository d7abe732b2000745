// The game window as designed: its window settings, the controls' places and looks, the tab
// order, the size choice and Get Out.
#include "support/game_window_fixture.h"

#include "forms/form.h"

#include <QGroupBox>
#include <QTimer>
#include <QtTest>

using testing::GameWindow;

namespace {

// Names the focused widget by comparing its pointer with the widgets behind the form's controls,
// so the tab order can be compared as plain strings. The control arrays are indexed from 1, hence
// the loops to 64 and to 5. A focused widget outside these lists is reported by its Qt class name,
// and no focus at all as "none", so a failing comparison still tells where the focus went.
QString focusName(game::Form1& f) {
    QWidget* w = QApplication::focusWidget();
    if (w == f.Picture1.widget())
        return "Picture1";
    for (int k = 1; k <= 64; ++k)
        if (w == f.BOX[k].widget())
            return QString("BOX%1").arg(k);
    for (int k = 1; k <= 5; ++k)
        if (w == f.Option1[k].widget())
            return QString("Option%1").arg(k);
    const std::pair<forms::CommandButton*, const char*> buttons[] = {{&f.Command1, "Start"},
                                                                     {&f.Command2, "Reset"},
                                                                     {&f.Command3, "About"},
                                                                     {&f.Command4, "GetOut"},
                                                                     {&f.Command5, "Hint"}};
    for (auto [button, name] : buttons)
        if (w == button->widget())
            return name;
    return w ? w->metaObject()->className() : "none";
}

// Starts from Picture1 and records the focus after each Tab, so the list holds one name more than
// stops: 7 stops give 8 names. The key goes to the widget that has the focus at that moment, which
// makes each step continue from the one before.
QStringList tabRound(game::Form1& f, int stops) {
    f.Picture1.widget()->setFocus(Qt::TabFocusReason);
    QStringList names{focusName(f)};
    for (int i = 0; i < stops; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << focusName(f);
    }
    return names;
}

} // namespace

// Each test function, and each row of the data-driven ones, builds its own GameWindow, so a test
// must bring the window into the state it needs by itself. A function ending in _data fills the
// table that the function of the same name fetches from.
class GameWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowSettings() {
        GameWindow w;
        QWidget* window = w.form->window();
        QCOMPARE(window->windowTitle(), QStringLiteral("Numora 1.0 - Brannow 2002"));
        QCOMPARE(window->size(), QSize(536, 460));
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The mask drops the hint bits tested above and leaves only the window type, which must be
        // a plain window and not a dialog or tool window.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    }

    // The name column is the key that controls() looks up, so "Option5" in the row Option1(5)
    // means the element Option1[5]. The frame width of 105 pixels, for example, stands for 1575
    // twips. Command1 at (8, 24) inside Frame1 at (408, 104) ends up at (416, 128) as seen from
    // the frame's parent.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        // Places and sizes in twips over 15; frames' children from the frame's corner.
        QTest::newRow("Picture1") << "Picture1" << QRect(0, 104, 393, 337) << ""
                                  << "";
        QTest::newRow("Command5") << "Command5" << QRect(464, 56, 41, 25) << "&Hint"
                                  << "I'm confusing";
        QTest::newRow("Frame1") << "Frame1" << QRect(408, 104, 105, 185) << "Menu..."
                                << "";
        QTest::newRow("Command1") << "Command1" << QRect(8, 24, 89, 33) << "&Start Game"
                                  << "Let's Get it on...";
        QTest::newRow("Command2") << "Command2" << QRect(8, 64, 89, 33) << "&Reset"
                                  << "Reset Game";
        QTest::newRow("Command3") << "Command3" << QRect(8, 104, 89, 33) << "&About"
                                  << "Who am I";
        QTest::newRow("Command4") << "Command4" << QRect(8, 144, 89, 33) << "&Get Out"
                                  << "I'm still bored";
        QTest::newRow("Frame2") << "Frame2" << QRect(408, 296, 105, 145) << "Size"
                                << "";
        QTest::newRow("Option1(1)") << "Option1" << QRect(8, 16, 89, 25) << "3 x 3 <easy>"
                                    << "";
        QTest::newRow("Option1(5)") << "Option5" << QRect(8, 112, 89, 25) << "8 x 8 <hard>"
                                    << "";
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        GameWindow w;
        auto& f = *w.form;
        // Each name used in the rows needs an entry, because at() throws for a missing key.
        const std::map<QString, forms::Control*> byName{
            {"Picture1", &f.Picture1}, {"Command5", &f.Command5}, {"Frame1", &f.Frame1},
            {"Command1", &f.Command1}, {"Command2", &f.Command2}, {"Command3", &f.Command3},
            {"Command4", &f.Command4}, {"Frame2", &f.Frame2},     {"Option1", &f.Option1[1]},
            {"Option5", &f.Option1[5]}};
        QWidget* widget = byName.at(name)->widget();
        QCOMPARE(widget->geometry(), pixels);
        QCOMPARE(widget->toolTip(), toolTip);
        // Qt keeps the caption under a different property in each class: text for buttons and
        // radio buttons, title for group boxes. Picture1 is neither, so the text stays empty and
        // matches the empty caption in its row.
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            text = frame->title();
        QCOMPARE(text, caption);
    }

    // Only the corner is listed, as the width follows from the caption and the font.
    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Label1") << "Label1" << QPoint(368, 16) << false;
        QTest::newRow("timelbl") << "timelbl" << QPoint(400, 17) << true;
        QTest::newRow("Label2") << "Label2" << QPoint(368, 32) << false;
        QTest::newRow("jumlahlbl") << "jumlahlbl" << QPoint(400, 32) << true;
        QTest::newRow("Label4") << "Label4" << QPoint(368, 48) << false;
        QTest::newRow("hintlbl") << "hintlbl" << QPoint(400, 48) << true;
        QTest::newRow("Label3") << "Label3" << QPoint(376, 64) << true;
    }
    // Auto-size labels keep their corner and fit their caption.
    void labels() {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(bool, bold);
        GameWindow w;
        auto& f = *w.form;
        const std::map<QString, forms::Label*> byName{
            {"Label1", &f.Label1},       {"timelbl", &f.timelbl}, {"Label2", &f.Label2},
            {"jumlahlbl", &f.jumlahlbl}, {"Label4", &f.Label4},   {"hintlbl", &f.hintlbl},
            {"Label3", &f.Label3}};
        QLabel* label = byName.at(name)->label();
        QCOMPARE(label->pos(), place);
        QCOMPARE(label->font().bold(), bold);
        // Measured with the label's own font, so a bold caption has to fit at its bold width.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }

    // What the player sees: blue boxes with centred text, grey while disabled at the start, the
    // play switch blue on white.
    void grabShowsTheDesign() {
        GameWindow w;
        auto& f = *w.form;
        const QImage shot = w.form->window()->grab().toImage();
        // The pixel positions below count from the window's corner, which holds only if the grab
        // has the window's size, one image pixel for each window pixel.
        QCOMPARE(shot.size(), QSize(536, 460));
        // Inside the first box, away from its digits: blue; the box's text pixels: grey.
        const QPoint boxCorner = f.Picture1.widget()->pos() + f.BOX[1].widget()->pos();
        // pos() is relative to the parent, so the corner of the box is the sum of Picture1's place
        // and the box's place inside it.
        QCOMPARE(shot.pixelColor(boxCorner + QPoint(4, 4)), QColor(0, 0, 255));
        // Taken from the palette, since this is the colour Qt gives to disabled text, and not a
        // fixed value of the design.
        const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        bool greyText = false;
        // Walks along one row through the middle of the digits, x from 10 to 30, and stops at the
        // first exact match. One pixel is enough, because smoothed glyph edges blend into the blue
        // and would not equal the grey.
        for (int x = 10; x < 31 && !greyText; ++x)
            greyText = shot.pixelColor(boxCorner + QPoint(x, 16)) == grey;
        QVERIFY(greyText);
        const QPoint label3 = f.Label3.widget()->pos();
        QCOMPARE(shot.pixelColor(label3 + QPoint(2, 2)), QColor(255, 255, 255));
    }

    void tabOrder() {
        GameWindow w;
        auto& f = *w.form;
        // Before a game the boxes are disabled and Tab passes over them. Of the five options only
        // the checked one is a stop, which is Option5 for the 8 x 8 board. The seventh Tab must
        // return to Picture1 and so close the round.
        QCOMPARE(tabRound(f, 7), (QStringList{"Picture1", "Start", "Reset", "About", "GetOut",
                                              "Option5", "Hint", "Picture1"}));
        // Choosing another size while idle starts a 3 x 3 game at once, which enables nine boxes.
        // They join the round right after Picture1, so it grows from 7 stops to 16, and the option
        // stop moves to Option1.
        f.Option1[1].radio()->click();
        QStringList expected{"Picture1"};
        for (int k = 1; k <= 9; ++k)
            expected << QString("BOX%1").arg(k);
        expected << "Start"
                 << "Reset"
                 << "About"
                 << "GetOut"
                 << "Option1"
                 << "Hint"
                 << "Picture1";
        QCOMPARE(tabRound(f, 16), expected);
    }

    // Each row: what state the window is in, which option is clicked, the answer if asked.
    void sizeChoice_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("answer"); // 0 = not asked, 1 = Yes, 2 = No
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("newGame");
        // Options 1 to 5 stand for the sizes 3, 4, 5, 7 and 8; there is no 6. The window starts at
        // 8, so option 5 is the one that changes nothing.
        QTest::newRow("start, other size") << "start" << 1 << 0 << 3 << true;
        QTest::newRow("start, same size") << "start" << 5 << 0 << 8 << false;
        QTest::newRow("playing, Yes") << "playing" << 3 << 1 << 5 << true;
        QTest::newRow("playing, No") << "playing" << 3 << 2 << 8 << false;
        // During a game the question comes even for the size already in use, but Yes then keeps
        // the running game.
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
        // The 7 in box 1 and the single tick mark this game, so the checks at the end can tell
        // whether it was kept or replaced. Calling the timer's handler directly spares waiting for
        // a real second.
        if (state != "start") {
            f.Command1_Click();
            f.BOX[1].setText("7");
            f.Timer1_Timer();
        }
        if (state == "paused")
            f.Label3_Click();
        if (state == "won") {
            f.IdleFlag = true; // as AnnounceWin leaves it
            f.Timer1.setEnabled(false);
        }
        if (answer)
            w.messages.answers = {answer == 1 ? forms::Answer::Yes : forms::Answer::No};
        // Forgets messages from the preparation, so the count below covers the click alone.
        w.messages.clear();

        // A real click checks the radio button before any answer is given, so after No the form
        // has to move the mark back.
        QTest::mouseClick(f.Option1[option].radio(), Qt::LeftButton);
        if (answer) {
            QCOMPARE(w.messages.calls.size(), 1);
            QCOMPARE(w.messages.calls[0].text, QStringLiteral("Are you sure to resize the box ??"));
            QCOMPARE(w.messages.calls[0].caption, QStringLiteral("What's up doc ??"));
            QCOMPARE(w.messages.calls[0].buttons, forms::Buttons::YesNo);
        } else {
            QVERIFY(w.messages.calls.isEmpty());
        }
        // The loop below turns the size back into its option: 7 gives option 4, and 8 falls
        // through to option 5. After No to option 3 the mark must therefore be on option 5 again.
        QCOMPARE(f.BoardSize, size);
        // The options always show the board's size.
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(f.Option1[i].value(), i == (size == 3   ? 1
                                                 : size == 4 ? 2
                                                 : size == 5 ? 3
                                                 : size == 7 ? 4
                                                             : 5));
        // A new game must have wiped the 7 and must be running: clock on, idle flag false.
        if (newGame) {
            QCOMPARE(f.Entries[1], rules::Cells::Value(0));
            QVERIFY(f.Timer1.enabled());
            QCOMPARE(f.IdleFlag, std::optional<bool>(false));
        } else if (state != "start") {
            // The old game goes on with its typed number and its one elapsed second.
            QCOMPARE(f.Entries[1], rules::Cells::Value(7));
            QCOMPARE(f.timelbl.caption(), QStringLiteral("00:00:01"));
        } else {
            // Reached only by the row that picks the same size at the start; the window must
            // remain idle.
            QCOMPARE(f.IdleFlag, std::optional<bool>(true));
        }
    }

    // A game is started first, to show that leaving in the middle of one asks no question.
    void getOutEndsTheProgram() {
        GameWindow w;
        w.form->Command1_Click();
        // Queued before RunProgram, so it fires only once the event loop is running. Alt+G is the
        // shortcut that the ampersand in "&Get Out" defines. If the program is still running two
        // seconds later, the inner timer ends it with code 1, and the test fails instead of
        // hanging.
        QTimer::singleShot(0, [&] {
            QTest::keyClick(w.form->window(), Qt::Key_G, Qt::AltModifier);
            QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
        });
        QCOMPARE(forms::RunProgram(), 0);
        QVERIFY(!w.form->loaded());
        QVERIFY(w.messages.calls.isEmpty());
    }

    void closingTheGameWindowEndsTheProgram() {
        GameWindow w;
        // The same arrangement with the window's own close in place of the button, this time from
        // the idle start state.
        QTimer::singleShot(0, [&] {
            w.form->window()->close();
            QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
        });
        QCOMPARE(forms::RunProgram(), 0);
        QVERIFY(w.messages.calls.isEmpty());
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc file has to be included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GameWindowTest)
#include "test_game_window.moc"

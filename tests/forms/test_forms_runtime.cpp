// The forms layer's promises that the windows rely on: units, conversions, a box's Change raised
// inside the setting, control arrays, timers, the message box's caption, how a disabled box
// looks, the size and paint of an auto-size label, clicks and double-clicks, and when LostFocus
// comes.
#include "forms/controls.h"
#include "forms/conversions.h"
#include "forms/units.h"
#include "support/message_script.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace {

int distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// Counts the pixels of a grab that lie near a colour.
int pixelsNear(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixelColor(x, y), color) < 24)
                ++count;
    return count;
}

// What a control raised, in order.
struct Raised {
    QStringList events;
    forms::Event note(const QString& name) {
        return [this, name] { events << name; };
    }
};

// Makes the control in the window and notes its Click and, where it has one, its DblClick.
template <class T> forms::Control* wired(T& control, QWidget& window, Raised& seen) {
    control.create(&window);
    control.Click = seen.note("Click");
    if constexpr (requires { control.DblClick; })
        control.DblClick = seen.note("DblClick");
    return &control;
}

} // namespace

class FormsRuntimeTest : public QObject {
    Q_OBJECT

private slots:
    void unitsAndColours() {
        QCOMPARE(forms::twipsToPixels(8040), 536);
        QCOMPARE(forms::twipsToPixels(615), 41);
        QCOMPARE(forms::toQColor(0xFF0000), QColor(0, 0, 255));
        QCOMPARE(forms::toQColor(0x0000FF), QColor(255, 0, 0));
        QCOMPARE(forms::toQColor(0xC0C0C0), QColor(192, 192, 192));
        QCOMPARE(forms::toColorValue(QColor(0x12, 0x34, 0x56)), forms::ColorValue{0x563412});
    }

    void numberToText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("positive") << 64.0 << " 64";
        QTest::newRow("total") << 260.0 << " 260";
        QTest::newRow("negative") << -5.0 << "-5";
    }
    void numberToText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(forms::Str(value), text);
        QCOMPARE(forms::Trim(forms::Str(value)), text.trimmed());
    }

    void trimTakesBlanksOnly() {
        QCOMPARE(forms::Trim("  5 "), QStringLiteral("5"));
        QCOMPARE(forms::Trim("   "), QString());
        QCOMPARE(forms::Trim("\t5"), QStringLiteral("\t5"));
    }

    // Setting the text raises Change before the setting returns, also on a disabled box; the
    // handler already sees the new text.
    void changeRaisedInsideTheSetting() {
        QWidget window;
        forms::TextBox box;
        box.create(&window);
        QStringList seen;
        bool inside = false;
        box.Change = [&] {
            QVERIFY(inside);
            seen << box.text();
        };
        box.setEnabled(false);
        inside = true;
        box.setText("7");
        box.setText(QString());
        inside = false;
        QCOMPARE(seen, (QStringList{"7", ""}));
        QVERIFY(!box.enabled());
    }

    void maxLengthLimitsTyping() {
        QWidget window;
        forms::TextBox box;
        box.create(&window);
        window.show();
        QCOMPARE(box.maxLength(), 0);
        box.setMaxLength(2);
        box.SetFocus();
        QTest::keyClicks(box.edit(), "123");
        QCOMPARE(box.text(), QStringLiteral("12"));
    }

    // Colours given once to a container reach the boxes made in it, which report them as their
    // own; a box given a colour of its own afterwards keeps it apart from the others.
    void boxesTakeTheirContainersColours() {
        QWidget window;
        forms::PictureBox board;
        board.create(&window);
        board.setTextBoxColors(forms::White, forms::Blue);
        forms::TextBox first, second;
        first.create(board.widget());
        second.create(board.widget());
        second.setForeColor(forms::Red);
        QCOMPARE(first.foreColor(), forms::White);
        QCOMPARE(first.backColor(), forms::Blue);
        QCOMPARE(second.foreColor(), forms::Red);
        QCOMPARE(second.backColor(), forms::Blue);
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(first.edit()->palette().color(group, QPalette::Text), QColor(Qt::white));
            QCOMPARE(second.edit()->palette().color(group, QPalette::Text), QColor(Qt::red));
        }
        // Disabled, both keep the back colour and write in the desktop's grey.
        const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        for (const forms::TextBox* box : {&first, &second}) {
            QCOMPARE(box->edit()->palette().color(QPalette::Disabled, QPalette::Text), grey);
            QCOMPARE(box->edit()->palette().color(QPalette::Disabled, QPalette::Base),
                     QColor(Qt::blue));
        }
    }

    void controlArrayIndices() {
        forms::ControlArray<forms::Label, 1, 5> labels;
        QVERIFY(!labels[1].exists());
        QVERIFY(!labels[5].exists());
        QVERIFY_THROWS_EXCEPTION(forms::SubscriptOutOfRange, labels[0]);
        QVERIFY_THROWS_EXCEPTION(forms::SubscriptOutOfRange, labels[6]);
    }

    void placesInTwips() {
        QWidget window;
        forms::Label label;
        label.create(&window);
        label.move(5640, 960);
        label.resize(435, 255);
        QCOMPARE(label.left(), 5640.0);
        QCOMPARE(label.widget()->geometry(), QRect(376, 64, 29, 17));
    }

    void timerEnabledState() {
        QObject owner;
        forms::Timer timer;
        timer.create(&owner);
        timer.setInterval(1000);
        QVERIFY(!timer.enabled());
        timer.setEnabled(true);
        timer.setEnabled(true);
        QVERIFY(timer.enabled());
        QCOMPARE(timer.interval(), 1000);
        timer.setEnabled(false);
        QVERIFY(!timer.enabled());
    }

    // A disabled box keeps its blue and writes its design text in the desktop's disabled grey,
    // not in its own white; enabled again, it writes white.
    void disabledBoxLooksDisabled() {
        QWidget window;
        window.resize(60, 50);
        forms::TextBox box;
        box.create(&window);
        box.resize(615, 495);
        box.setFont(forms::designFont(18, true));
        box.setCentered();
        box.setForeColor(forms::White);
        box.setBackColor(forms::Blue);
        box.setText("00");
        box.setEnabled(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        QVERIFY(distance(grey, Qt::white) >= 48);
        const QColor blue(0, 0, 255), white(255, 255, 255);

        QImage shot = box.widget()->grab().toImage();
        QCOMPARE(shot.pixelColor(4, 4), blue);
        QCOMPARE(pixelsNear(shot, white), 0);
        QVERIFY(pixelsNear(shot, grey) >= 20);

        box.setEnabled(true);
        shot = box.widget()->grab().toImage();
        QCOMPARE(shot.pixelColor(4, 4), blue);
        QVERIFY(pixelsNear(shot, white) >= 20);
    }

    // An auto-size label takes its caption's size in its font, plus its border if it has one:
    // the sunken edge, two pixels on each side, and no indent. The pause switch's "Play" is thus
    // 255 twips high, as designed; its width follows the face's widths.
    void autoSizeLabelFitsItsCaption_data() {
        QTest::addColumn<bool>("border");
        QTest::newRow("plain") << false;
        QTest::newRow("border") << true;
    }
    void autoSizeLabelFitsItsCaption() {
        QFETCH(bool, border);
        QWidget window;
        forms::Label label;
        label.create(&window);
        label.move(5640, 960);
        label.setFont(forms::designFont(8.25, true));
        label.setFixedSingleBorder(border);
        label.setAutoSize(true);
        label.setCaption("Play");
        const QFontMetrics metrics(label.label()->font());
        const QSize caption = metrics.size(0, "Play");
        const int edge = border ? 2 : 0;
        QCOMPARE(label.widget()->size(), caption + QSize(2 * edge, 2 * edge));
        QCOMPARE(label.width(), forms::pixelsToTwips(caption.width() + 2 * edge));
        QCOMPARE(label.widget()->pos(), QPoint(376, 64));
        if (border)
            QCOMPARE(label.height(), 255.0);
    }

    // An auto-size label lays its caption out itself, for its size and its paint (the clock's
    // label changes every second); it must come out as Qt's own label would, pixel for pixel,
    // also after a change of caption, and leave to Qt what it does not lay out.
    void autoSizeLabelAsQtDrawsIt_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("clock") << "00:00:00" << 8.25 << true << false << true;
        QTest::newRow("clock of ones") << "11:11:11" << 8.25 << true << false << true;
        QTest::newRow("pause switch") << "Pause" << 8.25 << true << true << true;
        QTest::newRow("caption with a blank") << "Time :" << 8.25 << false << false << true;
        QTest::newRow("trailing blank") << "Hint : " << 8.25 << false << false << true;
        QTest::newRow("title") << "Numora" << 24.0 << true << false << true;
        QTest::newRow("two lines") << "two\nlines" << 8.25 << false << false << true;
        QTest::newRow("tab") << "a\tb" << 8.25 << false << false << true;
        QTest::newRow("ampersand") << "&Hint" << 8.25 << false << false << true;
        QTest::newRow("right to left")
            << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd 12") << 8.25 << false << true << true;
        QTest::newRow("disabled") << "Play" << 8.25 << true << true << false;
    }
    void autoSizeLabelAsQtDrawsIt() {
        QFETCH(QString, caption);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, border);
        QFETCH(bool, enabled);
        QWidget window;
        window.resize(400, 120);
        forms::Label label;
        label.create(&window);
        label.setFont(forms::designFont(points, bold));
        label.setFixedSingleBorder(border);
        label.setForeColor(forms::Blue);
        label.setBackColor(forms::White);
        label.setAutoSize(true);
        label.setCaption("00:00:00 before");
        label.setCaption(caption);
        label.setEnabled(enabled);

        const QLabel& ours = *label.label();
        QLabel qt(&window);
        qt.setTextFormat(Qt::PlainText);
        qt.setFont(ours.font());
        qt.setPalette(ours.palette());
        qt.setAutoFillBackground(ours.autoFillBackground());
        qt.setFrameStyle(ours.frameStyle());
        qt.setIndent(ours.indent());
        qt.setAlignment(ours.alignment());
        qt.setText(caption);
        qt.setEnabled(enabled);
        qt.resize(qt.sizeHint());

        QCOMPARE(ours.size(), qt.sizeHint());
        QCOMPARE(label.widget()->grab().toImage(), qt.grab().toImage());
    }

    // A double-click on a label, an option or a text box raises Click at the first click and
    // DblClick at the second; on a command button it is two Clicks.
    void doubleClickRaisesClickThenDblClick_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("raised");
        const QStringList once{"Click", "DblClick"};
        QTest::newRow("label") << "label" << once;
        QTest::newRow("option") << "option" << once;
        QTest::newRow("text box") << "text box" << once;
        QTest::newRow("command button") << "command button" << QStringList{"Click", "Click"};
    }
    void doubleClickRaisesClickThenDblClick() {
        QFETCH(QString, kind);
        QFETCH(QStringList, raised);
        QWidget window;
        window.resize(200, 100);
        forms::Label label;
        forms::OptionButton option;
        forms::TextBox box;
        forms::CommandButton button;
        Raised seen;
        forms::Control* control = nullptr;
        if (kind == "label")
            control = wired(label, window, seen);
        else if (kind == "option")
            control = wired(option, window, seen);
        else if (kind == "text box")
            control = wired(box, window, seen);
        else
            control = wired(button, window, seen);
        control->resize(1335, 375);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Through the window, as the window system delivers the clicks.
        QWindow* screenWindow = window.windowHandle();
        const QPoint inside = control->widget()->mapTo(&window, QPoint(6, 6));
        QTest::mouseDClick(screenWindow, Qt::LeftButton, {}, inside);
        QCOMPARE(seen.events, raised);
        // A press elsewhere and a release over the control is no click.
        seen.events.clear();
        QTest::mousePress(screenWindow, Qt::LeftButton, {}, QPoint(190, 90));
        QTest::mouseRelease(screenWindow, Qt::LeftButton, {}, inside);
        QCOMPARE(seen.events, QStringList());
        QTest::mouseClick(screenWindow, Qt::LeftButton, {}, inside);
        QCOMPARE(seen.events, QStringList{"Click"});
    }

    // A box left for another control raises its LostFocus once the focus change is over, and
    // before any key that comes after: a handler that puts the focus back keeps that key out of
    // the control the player had moved to.
    void lostFocusComesBeforeTheNextKey() {
        QWidget window;
        window.resize(300, 100);
        forms::TextBox first, second;
        first.create(&window);
        second.create(&window);
        second.move(1500, 0);
        first.resize(615, 495);
        second.resize(615, 495);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QStringList raised;
        bool putBack = false;
        first.LostFocus = [&] {
            raised << QString("LostFocus, second holds '%1'").arg(second.text());
            if (putBack)
                first.SetFocus();
        };
        second.LostFocus = [&] { raised << "second LostFocus"; };

        first.SetFocus();
        // Nothing waiting comes by itself once the loop runs.
        QTest::keyClick(first.edit(), Qt::Key_Tab);
        QVERIFY(second.hasFocus());
        QTRY_COMPARE(raised, QStringList{"LostFocus, second holds ''"});

        // Tab and a digit typed ahead: the handler runs first and the digit is not taken.
        raised.clear();
        first.SetFocus();
        putBack = true;
        QTest::keyClick(first.edit(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QCOMPARE(raised, QStringList{"LostFocus, second holds ''"});
        QCOMPARE(second.text(), QString());
        QCOMPARE(first.text(), QString());
        QVERIFY(first.hasFocus());
        // Putting the focus back raised no LostFocus of the second box.
        QTest::qWait(20);
        QCOMPARE(raised.size(), 1);

        // With the focus left where the player put it, the key goes on to its control.
        raised.clear();
        putBack = false;
        QTest::keyClick(first.edit(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QCOMPARE(raised, QStringList{"LostFocus, second holds ''"});
        QCOMPARE(second.text(), QStringLiteral("3"));
    }

    void messageBoxWithoutCaptionBearsTheTitle() {
        testing::MessageScript messages;
        messages.answers = {forms::Answer::No};
        QCOMPARE(forms::MsgBox("Sure?", forms::Buttons::YesNo, "Asking"), forms::Answer::No);
        QCOMPARE(forms::MsgBox("Hello"), forms::Answer::OK);
        QCOMPARE(messages.calls.size(), 2);
        QCOMPARE(messages.calls[0].caption, QStringLiteral("Asking"));
        QCOMPARE(messages.calls[1].caption, forms::applicationTitle());
        QCOMPARE(messages.calls[1].buttons, forms::Buttons::OK);
    }
};

QTEST_MAIN(FormsRuntimeTest)
#include "test_forms_runtime.moc"

// The forms layer's promises that the windows rely on: units, conversions, a box's Change raised
// inside the setting, control arrays, timers and the message box's caption.
#include "forms/controls.h"
#include "forms/conversions.h"
#include "forms/units.h"
#include "support/message_script.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QtTest>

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
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(first.edit()->palette().color(group, QPalette::Text), QColor(Qt::white));
            QCOMPARE(first.edit()->palette().color(group, QPalette::Base), QColor(Qt::blue));
            QCOMPARE(second.edit()->palette().color(group, QPalette::Text), QColor(Qt::red));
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

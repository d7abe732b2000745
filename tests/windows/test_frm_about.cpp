// The about box: its design, its keys, one instance rebuilt at every load, System Info with the
// real services, and the game window staying usable beside it.
#include "support/game_window_fixture.h"
#include "support/seams.h"

#include "forms/message_box.h"
#include "forms/pictures.h"
#include "platform/registry.h"
#include "windows/form2.h"
#include "windows/frm_about.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

using windows::frmAbout;

namespace {

const QString Unavailable = "System Information Is Unavailable At This Time";

// The same object at every call, so what one test leaves in it would reach the next; cleanup()
// unloads it for that reason.
frmAbout& about() {
    return frmAbout::instance();
}

// Waits for the window to become active because the focus and key tests depend on it. A window
// that stays inactive gives only a warning, so tests that don't need the focus can still pass. The
// result is null if showing the box made no window.
QWidget* openAbout() {
    about().Show();
    QWidget* window = about().window();
    if (window && !QTest::qWaitForWindowActive(window))
        qWarning("the about box did not become active");
    return window;
}

// The lines a word-wrapping label breaks its caption into at its width.
QStringList wrappedLines(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // The width decides where a line ends, so it must be set before the line's length is read and
    // before the next line is made, which begins where this one stopped. createLine gives an
    // invalid line once the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        // The space at which a line was broken still belongs to it; trimming removes it.
        lines << label.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

class FrmAboutTest : public QObject {
    Q_OBJECT

    std::optional<testing::SeamGuard> seams;

private slots:
    // Made afresh before each test function and each data row, so no script, random source or
    // registry value carries over.
    void init() { seams.emplace(); }

    // Runs after failed tests too. The box is unloaded first, then deletions that were put off are
    // carried out at once, so no old window lingers into the next test. The seams go back to rest
    // last.
    void cleanup() {
        about().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seams.reset();
    }

    void window() {
        testing::MessageScript messages;
        QWidget* window = openAbout();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("About Numora 1.0"));
        QCOMPARE(window->size(), QSize(382, 237));
        // Fixed dialog border: it cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // The type is several bits, and Qt::Tool includes those of Qt::Dialog. Masking and
        // comparing the whole type tells the two apart, which testing a single flag would not.
        const Qt::WindowFlags flags = window->windowFlags();
        // A tool window has no task-bar entry.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        // A modal box would block the game window, which gameStaysUsable() plays while this one is
        // open.
        QVERIFY(!window->isModal());
        // Its own icon, of 32 x 32 images, not the program's.
        QCOMPARE(window->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QVERIFY(window->windowIcon().pixmap(32).toImage() !=
                forms::picture(":/pictures/numora.ico").image());
    }

    void controls_data() {
        // An empty text means that the label's wording is not compared in controls(); credits()
        // looks at the description and the disclaimer.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("cmdOK") << "cmdOK" << QRect(283, 175, 84, 23) << "OK";
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(284, 205, 83, 23) << "&System Info...";
        QTest::newRow("Label1")
            << "Label1" << QRect(16, 176, 261, 49)
            << "Instruction : Fill the box with different number and if you total the number "
               "vertikal, horizontal or diagonal the result will same.";
        QTest::newRow("lblVersion") << "lblVersion" << QRect(70, 52, 259, 15) << "Version 1.0";
        QTest::newRow("lblDescription") << "lblDescription" << QRect(70, 75, 259, 70) << "";
        // Under the separator at the left, above the instruction.
        QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(16, 156, 261, 17) << "";
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        openAbout();
        auto& f = about();
        const std::map<QString, forms::Control*> byName{{"cmdOK", &f.cmdOK},
                                                        {"cmdSysInfo", &f.cmdSysInfo},
                                                        {"Label1", &f.Label1},
                                                        {"lblVersion", &f.lblVersion},
                                                        {"lblDescription", &f.lblDescription},
                                                        {"lblDisclaimer", &f.lblDisclaimer}};
        // A name missing from the map throws here, so a new data row needs its entry above.
        QWidget* widget = byName.at(name)->widget();
        QCOMPARE(widget->geometry(), place);
        QVERIFY(widget->isVisible());
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text(), text);
        else if (!text.isEmpty())
            QCOMPARE(static_cast<QLabel*>(widget)->text(), text);
        // A label's text fits its box.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A wrapping label has a fixed width and grows downwards, so its height at that width
            // is what counts. Any other label must fit in both directions on its own size hint.
            if (label->wordWrap())
                QVERIFY(label->heightForWidth(label->width()) <= label->height());
            else
                QVERIFY(label->sizeHint().width() <= label->width() &&
                        label->sizeHint().height() <= label->height());
        }
    }

    void titleAndIcon() {
        openAbout();
        auto& f = about();
        // The title takes the size of its caption and keeps its top left corner.
        QLabel* title = f.lblTitle.label();
        QCOMPARE(title->text(), QStringLiteral("Numora"));
        QCOMPARE(title->pos(), QPoint(70, 16));
        // The size is compared with the hint and not with fixed numbers, because it depends on the
        // font in use.
        QCOMPARE(title->size(), title->sizeHint());
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 32); // 24 points at 96 dpi
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(f.lblDescription.label()->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
        // The program icon's 32 x 32 picture within a two-pixel border.
        QCOMPARE(f.picIcon.widget()->geometry(), QRect(16, 16, 36, 36));
        // The picture is drawn by a label inside the control's widget. That label fills the 36 x
        // 36 box, and 36 less 2 pixels on each side leaves the 32 x 32 image unscaled.
        auto* shown = f.picIcon.widget()->findChild<QLabel*>();
        QVERIFY(shown);
        QCOMPARE(shown->pixmap().size(), QSize(32, 32));
        QCOMPARE(shown->contentsRect(), QRect(2, 2, 32, 32));
        // Images in different formats compare as unequal even when they look the same, so both are
        // brought to one format first.
        QCOMPARE(
            shown->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
            forms::picture(":/pictures/numora.ico").image().convertToFormat(QImage::Format_ARGB32));
    }

    void credits() {
        openAbout();
        QLabel* label = about().lblDescription.label();
        // With no line break in the caption, the five lines come from wrapping alone. A change of
        // font, label width or wording can move them.
        QVERIFY(!label->text().contains('\n'));
        const QStringList lines = wrappedLines(*label);
        // Must come before the lines are indexed: a mismatch leaves the test here, so lines[4] is
        // not read from a shorter list.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[0].contains("Brannow"));
        QVERIFY(
            std::none_of(lines.begin(), lines.end(), [](const QString& l) { return l.isEmpty(); }));
        // The web address and the mail address must fall on separate lines, told apart by the @
        // sign.
        QVERIFY(lines[3].contains("example.org") && !lines[3].contains('@'));
        QVERIFY(lines[4].contains("@example.org"));
        // Five lines fit the label's height.
        QVERIFY(QFontMetrics(label->font()).lineSpacing() * 5 <= label->height());
        QVERIFY(!about().lblDisclaimer.caption().isEmpty());
        // The disclaimer has a single line, so its full text width is held against the label's
        // width.
        QVERIFY(QFontMetrics(about().lblDisclaimer.label()->font())
                    .horizontalAdvance(about().lblDisclaimer.caption()) <=
                about().lblDisclaimer.label()->width());
    }

    // A grey line from 8 to 378 with a white one under it: the etched separator.
    void separator() {
        QWidget* window = openAbout();
        // The separator is looked for in the drawn picture of the window, so the pixels are tested
        // whatever draws them.
        const QImage picture = window->grab().toImage();
        const QColor grey(128, 128, 128), white(255, 255, 255);
        for (int x : {8, 200, 377}) {
            QCOMPARE(picture.pixelColor(x, 152), grey);
            QCOMPARE(picture.pixelColor(x, 153), white);
        }
        // The last column of the line is checked for the grey row only. The pixels at 7 and 379
        // below show that the grey stops at both ends, and the one at row 151 that it is a single
        // pixel high.
        QCOMPARE(picture.pixelColor(378, 152), grey);
        QVERIFY(picture.pixelColor(200, 151) != grey && picture.pixelColor(200, 151) != white);
        QVERIFY(picture.pixelColor(7, 152) != grey);
        QVERIFY(picture.pixelColor(379, 152) != grey);
    }

    // The picture takes the focus between the two buttons, and the third Tab comes back to OK. The
    // tab counts in keys_data() rest on this order.
    void tabOrder() {
        QWidget* window = openAbout();
        auto& f = about();
        QCOMPARE(QApplication::focusWidget(), f.cmdOK.widget());
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.picIcon.widget());
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.cmdSysInfo.widget());
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.cmdOK.widget());
    }

    void keys_data() {
        QTest::addColumn<int>("tabs"); // from OK: 0 OK, 1 picIcon, 2 cmdSysInfo
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc on OK") << 0 << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc on the picture") << 1 << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc on System Info") << 2 << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter on OK") << 0 << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter on OK") << 0 << int(Qt::Key_Enter) << true;
        // The picture does nothing with Enter itself, so the default button, OK, answers and
        // closes the box. With System Info focused, that button takes Enter instead.
        QTest::newRow("Enter on the picture") << 1 << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on System Info") << 2 << int(Qt::Key_Return) << false;
        QTest::newRow("Space on System Info") << 2 << int(Qt::Key_Space) << false;
    }

    void keys() {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(bool, closes);
        // Needed for the rows that run System Info: without a script its message would be a modal
        // box, and the test would hang on it.
        testing::MessageScript messages;
        QWidget* window = openAbout();
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        // Sent to the focused control and not to the window, so the control gets the key first, as
        // it would from a keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(about().loaded(), !closes);
        // System Info ran: with nothing in the registry here, it says so.
        QCOMPARE(messages.texts(), closes ? QStringList{} : QStringList{Unavailable});
    }

    void systemInfoUnavailable() {
        testing::MessageScript messages;
        QWidget* window = openAbout();
        // The access key presses the button, which clicks a moment later.
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
        // Waits for the first box, since the click comes later from the event loop. The mouse
        // click below acts before it returns, so its box can be counted directly.
        QTRY_COMPARE(messages.calls.size(), 1);
        QTest::mouseClick(about().cmdSysInfo.widget(), Qt::LeftButton);
        QCOMPARE(messages.calls.size(), 2);
        for (const auto& call : messages.calls) {
            QCOMPARE(call.text, Unavailable);
            QCOMPARE(call.buttons, forms::Buttons::OK);
            QCOMPARE(call.caption, forms::applicationTitle());
        }
        // The failure ends with the message: the about box stays open and can be used again, as
        // the second click showed.
        QVERIFY(about().loaded());
        QVERIFY(window->isVisible());
    }

    // With the registry naming the tool, System Info starts exactly that file.
    void systemInfoStartsTheTool() {
        testing::MessageScript messages;
        // The folder and everything in it are removed when the test ends.
        QTemporaryDir base;
        // The spaces, "$x" and "&" would be split or replaced if the path went through a shell
        // unquoted. Starting this file shows that the path is passed on as it stands.
        const QString tool = base.filePath("Microsoft Shared/MSInfo $x & y/MSINFO32.EXE");
        QVERIFY(QDir().mkpath(QFileInfo(tool).path()));
        QFile script(tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$0\" > '" + base.filePath("ran").toLocal8Bit() +
                     "'\n");
        // Closed before the start: this writes out what is buffered, and a system may refuse to
        // run a file that is still open for writing.
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Has to be in the store before the click, which is when System Info reads it. The store
        // begins empty because init() reset the seams.
        platform::registryStore().setString(platform::HKeyLocalMachine,
                                            "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                                            tool.toStdString());

        openAbout();
        QTest::mouseClick(about().cmdSysInfo.widget(), Qt::LeftButton);
        QFile ran(base.filePath("ran"));
        // The tool is a process of its own, so its result comes some time after the click. The
        // shell creates the file before printf fills it, hence the wait for a size above zero and
        // not just for the file.
        QTRY_VERIFY_WITH_TIMEOUT(ran.exists() && ran.size() > 0, 10000);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(ran.readAll()), tool);
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(platform::registryStore().openKeyCount(), std::size_t(0));
    }

    // The form's own reader, which takes and gives QString. The number 66051 is stored as the
    // bytes 3, 2, 1, 0; read from the last to the first they make &h00010203, which comes back as
    // decimal text.
    void readerTakesAndGivesText() {
        platform::registryStore().setString(platform::HKeyLocalMachine, "SOFTWARE\\Numora",
                                            "Folder", "C:\\Program Files\\Numora");
        platform::registryStore().setDword(platform::HKeyLocalMachine, "SOFTWARE\\Numora", "Count",
                                           66051);
        QString keyVal = "x";
        QVERIFY(
            about().GetKeyValue(platform::HKeyLocalMachine, "SOFTWARE\\Numora", "Folder", keyVal));
        QCOMPARE(keyVal, QStringLiteral("C:\\Program Files\\Numora"));
        QVERIFY(
            about().GetKeyValue(platform::HKeyLocalMachine, "SOFTWARE\\Numora", "Count", keyVal));
        QCOMPARE(keyVal, QStringLiteral("66051"));
        // keyVal still holds "66051" from the read before, so the empty text afterwards shows that
        // a failed read clears it.
        QVERIFY(
            !about().GetKeyValue(platform::HKeyLocalMachine, "SOFTWARE\\Numora", "None", keyVal));
        QCOMPARE(keyVal, QString());
    }

    void oneInstanceRebuiltAtEveryLoad() {
        QWidget* first = openAbout();
        auto& f = about();
        // About while open: the same window, no second box.
        f.Show();
        QCOMPARE(f.window(), first);
        // Counts the visible top-level windows by title, which would reveal a second box even if
        // the form still pointed to the first.
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += w->isVisible() && w->windowTitle() == "About Numora 1.0";
        QCOMPARE(shown, 1);

        // Changes made while open do not survive the unload.
        f.lblVersion.setCaption("changed");
        f.cmdOK.move(0, 0);
        f.cmdSysInfo.SetFocus();
        QTest::mouseClick(f.cmdOK.widget(), Qt::LeftButton);
        QVERIFY(!f.loaded());
        // The old window is still there to be asked, as its deletion has not been carried out yet.
        // After the next line the pointer must not be used.
        QVERIFY(!first->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QWidget* second = openAbout();
        QVERIFY(second);
        // Caption, place and focus are the three things changed above; all are back as designed,
        // though f is the same object as before.
        QCOMPARE(f.lblVersion.caption(), QStringLiteral("Version 1.0"));
        QCOMPARE(f.cmdOK.widget()->geometry(), QRect(283, 175, 84, 23));
        QCOMPARE(QApplication::focusWidget(), f.cmdOK.widget());
    }

    // The game can be started, played and won while the about box is open; the victory window
    // then opens beside it.
    void gameStaysUsable() {
        // Answers the game's message boxes through its own script, so the winning message doesn't
        // stop the test.
        testing::GameWindow game;
        openAbout();
        QVERIFY(about().loaded());
        // The player clicks into the game window and plays there.
        game.activate();
        // The size is chosen before the game starts, and the nine entries below fill the 3 x 3
        // board it gives.
        game.chooseSize(3);
        QCOMPARE(game.form->BoardSize, 3);
        game.clickStartGame();
        // Each row, column and diagonal totals 15, such as 8+1+6, 8+3+4 and 8+5+2, so the last
        // entry wins the game.
        game.typeEntries({8, 1, 6, 3, 5, 7, 4, 9, 2});
        QCOMPARE(game.messages.texts(), QStringList{"You win !!"});
        QVERIFY(windows::Form2::instance().loaded());
        QVERIFY(about().loaded());
        QVERIFY(about().window()->isVisible());
    }
};

// Makes the QApplication that widgets need, unlike the launcher's test, which does without one.
QTEST_MAIN(FrmAboutTest)
#include "test_frm_about.moc"

// The about box as designed: every control's place and size in pixels, caption, font, colours,
// visibility and enabled state when it opens. (The victory window has no controls; its window
// and picture are checked with its behaviour.)
#include "support/design_checks.h"
#include "support/message_script.h"

#include "windows/frm_about.h"

#include <QPushButton>
#include <QtTest>

using namespace testing::design;
using testing::design::Row;
using windows::frmAbout;

class AboutBoxDesignTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { frmAbout::instance().Unload(); }

    void aboutBox_data() {
        addDesignColumns();
        const QString instruction = QStringLiteral(
            "Instruction : Fill the box with different number and if you total the number "
            "vertikal, horizontal or diagonal the result will same.");
        row("picIcon", Row().at(16, 16, 36, 36));
        row("cmdOK", Row().at(283, 175, 84, 23).text("OK", 8.25).look({"default"}));
        row("cmdSysInfo", Row().at(284, 205, 83, 23).text("&System Info...", 8.25));
        row("Label1", Row().at(16, 176, 261, 49).text(instruction, 8.25).look({"word wrap"}));
        // The credits' wording is the about box's own; their parts are checked with the box.
        row("lblDescription",
            Row().at(70, 75, 259, 70).font(8.25).colors(forms::Black, NoColor).look({"word wrap"}));
        // Auto-size: it keeps its top-left corner and takes its caption's size.
        row("lblTitle", Row()
                            .at(70, 16)
                            .text("Numora", 24, true)
                            .colors(forms::Black, NoColor)
                            .look({"auto-size", "transparent"}));
        row("lblVersion", Row().at(70, 52, 259, 15).text("Version 1.0", 8.25));
    }

    void aboutBox() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QStringList, look);
        testing::MessageScript messages;
        frmAbout& f = frmAbout::instance();
        f.Show();
        QWidget* window = f.window();
        QVERIFY(window);
        const std::pair<const char*, forms::Control*> named[] = {
            {"picIcon", &f.picIcon},
            {"cmdOK", &f.cmdOK},
            {"cmdSysInfo", &f.cmdSysInfo},
            {"Label1", &f.Label1},
            {"lblDescription", &f.lblDescription},
            {"lblTitle", &f.lblTitle},
            {"lblVersion", &f.lblVersion},
        };
        forms::Control* control = nullptr;
        for (const auto& [controlName, candidate] : named)
            if (name == QLatin1String(controlName))
                control = candidate;
        QVERIFY2(control && control->exists(), qPrintable(name));
        QWidget* widget = control->widget();
        QCOMPARE(widget->parentWidget(), window);
        QCOMPARE(widget->pos(), rect.topLeft());
        checkSize(widget, rect);
        checkDesignRow(widget, designFace(window));
        if (QTest::currentTestFailed())
            return;
        for (const QString& item : look) {
            if (item == QLatin1String("default"))
                QVERIFY(qobject_cast<QPushButton*>(widget)->isDefault());
            else
                checkLabelLook(widget, item);
        }
    }
};

QTEST_MAIN(AboutBoxDesignTest)
#include "test_about_box_design.moc"

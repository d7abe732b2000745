// The game window as it stands when the program starts: every control's place and size in
// pixels, its font, colours, tool tip, caption, visibility and enabled state, the window's own
// settings, the pictures where the design puts them, and the tab order through the board of the
// chosen size.
#include "support/design_checks.h"
#include "support/game_window_fixture.h"

#include "forms/pictures.h"
#include "forms/units.h"

#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QtTest>
#include <cstdio>

using testing::GameWindow;
using namespace testing::design;
using testing::design::Row;

namespace {

// The controls by the names the design gives them.
forms::Control* controlNamed(game::Form1& f, const QString& name) {
    int index = 0;
    if (std::sscanf(name.toLatin1().constData(), "BOX(%d)", &index) == 1)
        return &f.BOX[index];
    if (std::sscanf(name.toLatin1().constData(), "Option1(%d)", &index) == 1)
        return &f.Option1[index];
    const std::pair<const char*, forms::Control*> named[] = {
        {"Image1", &f.Image1},     {"Picture1", &f.Picture1},   {"Shape1", &f.Shape1},
        {"Image2", &f.Image2},     {"Label1", &f.Label1},       {"timelbl", &f.timelbl},
        {"Label2", &f.Label2},     {"jumlahlbl", &f.jumlahlbl}, {"Label4", &f.Label4},
        {"hintlbl", &f.hintlbl},   {"Label3", &f.Label3},       {"Command5", &f.Command5},
        {"Frame1", &f.Frame1},     {"Command1", &f.Command1},   {"Command2", &f.Command2},
        {"Command3", &f.Command3}, {"Command4", &f.Command4},   {"Frame2", &f.Frame2},
    };
    for (const auto& [controlName, control] : named)
        if (name == QLatin1String(controlName))
            return control;
    return nullptr;
}

QWidget* containerNamed(game::Form1& f, const QString& name) {
    if (name == QLatin1String("Picture1"))
        return f.Picture1.widget();
    if (name == QLatin1String("Frame1"))
        return f.Frame1.widget();
    if (name == QLatin1String("Frame2"))
        return f.Frame2.widget();
    return f.window();
}

// A metafile played onto a picture of the given size, as the runtime draws it on a control.
QImage played(const forms::Picture& picture, QSize target) {
    QImage image(target, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    if (picture.metafile())
        picture.metafile()->play(painter, QRect(QPoint(0, 0), target));
    return image;
}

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

class Form1DesignTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data() {
        addDesignColumns();
        using forms::Blue, forms::White, forms::LightGrey;
        row("Image1", Row().in("Form1").at(0, 0, 350, 100).look({"bitmap"}));
        row("Picture1", Row().in("Form1").at(0, 104, 393, 337).look({"board"}));
        for (int k = 1; k <= 64; ++k)
            row(QStringLiteral("BOX(%1)").arg(k),
                Row()
                    .in("Picture1")
                    .at(8 + 48 * ((k - 1) % 8), 8 + 40 * ((k - 1) / 8), 41, 33)
                    .text("00", 18, true)
                    .colors(White, Blue)
                    .disabled()
                    .look({"centred"}));
        row("Shape1", Row().in("Form1").at(360, 8, 161, 89).look({"outline"}));
        row("Image2", Row().in("Form1").at(368, 16, 143, 72).look({"stretched"}));
        // Auto-size labels: no size here, they take their caption's.
        const QStringList overThePicture{"auto-size", "transparent"};
        row("Label1", Row().in("Form1").at(368, 16).text("Time :", 8.25).look(overThePicture));
        row("timelbl",
            Row().in("Form1").at(400, 17).text("00:00:00", 8.25, true).look(overThePicture));
        row("Label2", Row().in("Form1").at(368, 32).text("Total :", 8.25).look(overThePicture));
        row("jumlahlbl", Row().in("Form1").at(400, 32).text("00", 8.25, true).look(overThePicture));
        row("Label4", Row().in("Form1").at(368, 48).text("Hint :", 8.25).look(overThePicture));
        row("hintlbl", Row().in("Form1").at(400, 48).text("00", 8.25, true).look(overThePicture));
        // Auto-size too, with its border. The design's 435 × 255 twips (29 × 17) is what its own
        // face gives "Play"; here the size comes from the face the window shows.
        row("Label3", Row()
                          .in("Form1")
                          .at(376, 64)
                          .text("Play", 8.25, true)
                          .colors(Blue, White)
                          .look({"auto-size", "opaque", "border"}));
        row("Command5",
            Row().in("Form1").at(464, 56, 41, 25).text("&Hint", 8.25).tip("I'm confusing"));
        row("Frame1", Row().in("Form1").at(408, 104, 105, 185).text("Menu...", 8.25, true));
        row("Command1", Row()
                            .in("Frame1")
                            .at(8, 24, 89, 33)
                            .text("&Start Game", 8.25)
                            .colors(NoColor, LightGrey)
                            .tip("Let's Get it on..."));
        row("Command2",
            Row().in("Frame1").at(8, 64, 89, 33).text("&Reset", 8.25).tip("Reset Game"));
        row("Command3", Row().in("Frame1").at(8, 104, 89, 33).text("&About", 8.25).tip("Who am I"));
        row("Command4",
            Row().in("Frame1").at(8, 144, 89, 33).text("&Get Out", 8.25).tip("I'm still bored"));
        row("Frame2", Row().in("Form1").at(408, 296, 105, 145).text("Size", 8.25, true));
        const char* sizes[] = {"3 x 3 <easy>", "4 x 4 <easy>", "5 x 5 <mid>", "7 x 7 <hard>",
                               "8 x 8 <hard>"};
        for (int i = 1; i <= 5; ++i)
            row(QStringLiteral("Option1(%1)").arg(i),
                Row()
                    .in("Frame2")
                    .at(8, 16 + 24 * (i - 1), 89, 25)
                    .text(sizes[i - 1], 8.25)
                    .look({i == 5 ? "selected" : "not selected"}));
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, rect);
        QFETCH(QStringList, look);
        GameWindow w;
        game::Form1& f = *w.form;
        forms::Control* control = controlNamed(f, name);
        QVERIFY2(control && control->exists(), qPrintable(name));
        QWidget* widget = control->widget();
        QCOMPARE(widget->parentWidget(), containerNamed(f, container));
        QCOMPARE(widget->pos(), rect.topLeft());
        checkSize(widget, rect);
        checkDesignRow(widget, designFace(f.window()));
        if (QTest::currentTestFailed())
            return;

        const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QString& item : look) {
            if (item == QLatin1String("centred")) {
                auto* edit = qobject_cast<QLineEdit*>(widget);
                QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
                // A disabled box keeps its back colour.
                QCOMPARE(edit->palette().color(QPalette::Disabled, QPalette::Base),
                         forms::toQColor(forms::Blue));
            } else if (item == QLatin1String("selected")) {
                QVERIFY(qobject_cast<QRadioButton*>(widget)->isChecked());
            } else if (item == QLatin1String("not selected")) {
                QVERIFY(!qobject_cast<QRadioButton*>(widget)->isChecked());
            } else if (item == QLatin1String("bitmap")) {
                // A bitmap of 350 × 100 at its own size, pixel for pixel, not stretched.
                const QImage& bitmap = f.Image1.picture().image();
                QCOMPARE(bitmap.size(), QSize(350, 100));
                QVERIFY(!f.Image1.stretch());
                QCOMPARE(shown, bitmap.convertToFormat(QImage::Format_RGB32));
            } else if (item == QLatin1String("stretched")) {
                // A metafile of 168 × 120 pixels stretched to fill the control.
                const forms::Picture& status = f.Image2.picture();
                QCOMPARE(status.sizePixels(), QSize(168, 120));
                QVERIFY(f.Image2.stretch());
                const QImage stretched = played(status, QSize(143, 72));
                QVERIFY(stretched != played(status, QSize(168, 120)).copy(0, 0, 143, 72));
                QCOMPARE(shown, stretched);
            } else if (item == QLatin1String("board")) {
                // The board picture at its own size, 408 × 264, cut off at the box's right edge:
                // the top margin, above the first row of boxes, shows it bare.
                const QImage board =
                    played(forms::picture(QStringLiteral(":/pictures/board.wmf")), {408, 264});
                QCOMPARE(shown.copy(0, 0, 393, 8), board.copy(0, 0, 393, 8));
            } else if (item == QLatin1String("outline")) {
                // Blue, three pixels wide, inside the shape's bounds.
                QCOMPARE(f.Shape1.borderWidth(), 3);
                QCOMPARE(f.Shape1.borderColor(), forms::Blue);
                checkOutline(f.window()->grab().toImage(), widget->geometry(), 3,
                             forms::toQColor(forms::Blue));
            } else {
                checkLabelLook(widget, item);
            }
        }
    }

    // The design's face keeps its places: the captions end before the values begin, the
    // values stay on the status picture, and each size option shows its whole caption.
    void captionsFitTheirPlaces() {
        GameWindow w;
        game::Form1& f = *w.form;
        for (forms::Label* caption : {&f.Label1, &f.Label2, &f.Label4})
            QVERIFY2(caption->widget()->geometry().right() < 400, qPrintable(caption->caption()));
        for (forms::Label* value : {&f.timelbl, &f.jumlahlbl, &f.hintlbl, &f.Label3})
            QVERIFY2(value->widget()->geometry().right() < 368 + 143, qPrintable(value->caption()));
        for (int i = 1; i <= 5; ++i) {
            QRadioButton* option = f.Option1[i].radio();
            QVERIFY2(option->sizeHint().width() <= option->width(), qPrintable(option->text()));
        }
    }

    // The window's own settings, its icon and its background picture.
    void window() {
        GameWindow w;
        QWidget* window = w.form->window();
        QCOMPARE(window->windowTitle(), QStringLiteral("Numora 1.0 - Brannow 2002"));
        QCOMPARE(window->size(), QSize(536, 460));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(window->windowType(), Qt::Window);
        QVERIFY(window->windowIcon().availableSizes().contains(QSize(32, 32)));
        checkFont(window, designFace(window), 8.25, false);

        QVERIFY(!w.form->Timer1.enabled());
        QCOMPARE(w.form->Timer1.interval(), 1000);

        // The window picture from the client area's top-left corner at its own size; the strip
        // between the banner and the board shows it bare.
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture =
            played(forms::picture(QStringLiteral(":/pictures/form1.wmf")), {168, 120});
        QCOMPARE(shown.copy(0, 100, 168, 4), picture.copy(0, 100, 168, 4));
    }

    // What the player sees: blue boxes with centred text, grey while disabled at the start and
    // white in a game, the play switch blue on white.
    void grabShowsTheDesign() {
        GameWindow w;
        auto& f = *w.form;
        const QPoint boxCorner = f.Picture1.widget()->pos() + f.BOX[1].widget()->pos();
        // Whether the box's text, along a row through its digits, has a pixel of the colour.
        const auto textHas = [&](const QImage& shot, const QColor& colour) {
            for (int x = 10; x < 31; ++x)
                if (shot.pixelColor(boxCorner + QPoint(x, 16)) == colour)
                    return true;
            return false;
        };
        const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        const QImage start = w.form->window()->grab().toImage();
        QCOMPARE(start.size(), QSize(536, 460));
        // Inside the first box, away from its digits: blue.
        QCOMPARE(start.pixelColor(boxCorner + QPoint(4, 4)), QColor(0, 0, 255));
        QVERIFY(textHas(start, grey));
        QVERIFY(!textHas(start, Qt::white));
        const QPoint label3 = f.Label3.widget()->pos();
        QCOMPARE(start.pixelColor(label3 + QPoint(2, 2)), QColor(255, 255, 255));

        w.clickStartGame();
        w.typeInto(1, QStringLiteral("12"));
        const QImage playing = w.form->window()->grab().toImage();
        QCOMPARE(playing.pixelColor(boxCorner + QPoint(4, 4)), QColor(0, 0, 255));
        QVERIFY(textHas(playing, Qt::white));
    }

    void tabOrder() {
        GameWindow w;
        auto& f = *w.form;
        QCOMPARE(tabRound(f, 7), (QStringList{"Picture1", "Start", "Reset", "About", "GetOut",
                                              "Option5", "Hint", "Picture1"}));
        w.chooseSize(3);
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
};

QTEST_MAIN(Form1DesignTest)
#include "test_form1_design.moc"

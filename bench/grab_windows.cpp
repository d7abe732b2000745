// Writes offscreen grabs of the game window (at start, a 3 x 3 game, an 8 x 8 game paused after
// two hints), the about box and the victory window into the folder given, so that a start-up
// change can be checked to leave every pixel as it was: grab before, grab after, compare.
#include "forms/random.h"
#include "game/form1.h"
#include "windows/form2.h"
#include "windows/frm_about.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

bool save(QWidget* window, const QString& folder, const QString& name) {
    QCoreApplication::processEvents();
    return window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // A fixed sequence, so the hints land on the same cells in every run.
    float next = 0.1f;
    forms::setRandomSource([&next] {
        next = next > 0.9f ? 0.05f : next + 0.137f;
        return next;
    });

    game::Form1 form1;
    form1.Show();
    QWidget* window = form1.window();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    bool ok = save(window, folder, QStringLiteral("start"));

    QTest::mouseClick(form1.Option1[1].radio(), Qt::LeftButton);
    QTest::mouseClick(form1.Command1.button(), Qt::LeftButton);
    form1.Timer1_Timer(); // one second on the clock, drawn over the status picture
    ok = save(window, folder, QStringLiteral("game3")) && ok;

    // A size change in play would ask first; a fresh window starts at 8 x 8 instead.
    form1.Unload();
    game::Form1 big;
    big.Show();
    if (!QTest::qWaitForWindowExposed(big.window()))
        return 1;
    QTest::mouseClick(big.Command1.button(), Qt::LeftButton);
    QTest::mouseClick(big.Command5.button(), Qt::LeftButton);
    QTest::mouseClick(big.Command5.button(), Qt::LeftButton);
    QTest::mouseClick(big.Label3.label(), Qt::LeftButton);
    ok = save(big.window(), folder, QStringLiteral("paused8")) && ok;

    windows::frmAbout::instance().Show();
    ok = save(windows::frmAbout::instance().window(), folder, QStringLiteral("about")) && ok;
    windows::Form2::instance().Show();
    ok = save(windows::Form2::instance().window(), folder, QStringLiteral("victory")) && ok;
    return ok ? 0 : 1;
}

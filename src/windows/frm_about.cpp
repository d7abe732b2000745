#include "windows/frm_about.h"

#include "forms/message_box.h"
#include "forms/pictures.h"
#include "forms/units.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "sysinfo/sys_info.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <string>

namespace windows {

namespace {

// The etched separator: a grey hairline with a white line two wide drawn after it, just under it.
class SeparatorLines final : public QWidget {
public:
    explicit SeparatorLines(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, top(), parent->width(), 3);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        using forms::twipsToPixels;
        QPainter painter(this);
        // Line1(1): from 120, 2280 to 5684, 2280, grey, one wide; its end point is not drawn.
        painter.fillRect(QRect(QPoint(twipsToPixels(120), 0), QPoint(twipsToPixels(5684) - 1, 0)),
                         forms::toQColor(forms::MidGrey));
        // Line1(0): from 120, 2280 to 5669, 2280, white, two wide.
        painter.fillRect(QRect(QPoint(twipsToPixels(120), 1), QPoint(twipsToPixels(5669) - 1, 2)),
                         forms::toQColor(forms::White));
    }

private:
    static int top() { return forms::twipsToPixels(2280); }
};

// The about box's window: OK is both the default and the cancel button.
class AboutWindow final : public forms::FormWindow {
public:
    explicit AboutWindow(frmAbout& form)
        : forms::FormWindow(form, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                      Qt::MSWindowsFixedSizeDialogHint),
          form_(&form) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Escape:
            form_->cmdOK.button()->click();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter clicks the focused button; from anywhere else it clicks the default one.
            if (focusWidget() == form_->cmdSysInfo.button())
                form_->cmdSysInfo.button()->click();
            else
                form_->cmdOK.button()->click();
            return;
        default:
            forms::FormWindow::keyPressEvent(event);
        }
    }

private:
    frmAbout* form_;
};

const QString Instruction = QStringLiteral(
    "Instruction : Fill the box with different number and if you total the number vertikal, "
    "horizontal or diagonal the result will same.");

// Each part is followed by more blanks than a line holds, so the next one wraps onto a line of
// its own whatever the font.
QString credits() {
    const QString blanks(100, QLatin1Char(' '));
    return QStringLiteral("Made by Brannow") + blanks + QStringLiteral("Written by Kest") + blanks +
           QStringLiteral("Thanks to all who tried the puzzle") + blanks +
           QStringLiteral("Web: www.example.org/numora") + blanks +
           QStringLiteral("E-mail: kest@example.org");
}

} // namespace

frmAbout& frmAbout::instance() {
    static frmAbout form;
    return form;
}

QWidget* frmAbout::buildWindow() {
    using namespace forms;
    auto* window = new AboutWindow(*this);
    window->setWindowTitle(QStringLiteral("About Numora 1.0"));
    window->setFixedSize(twipsToPixels(5730), twipsToPixels(3555));
    window->setFont(designFont(8.25, false));
    // Its own icon, not the program's; a missing picture shows nothing.
    window->setWindowIcon(picture(QStringLiteral(":/pictures/about.ico")).icon());

    // picIcon: the program icon inside the picture box's sunken border, the box sized to fit it.
    picIcon.create(window);
    picIcon.move(240, 240);
    picIcon.resize(540, 540);
    picIcon.widget()->setFocusPolicy(Qt::StrongFocus);
    auto* iconFrame = new QLabel(picIcon.widget());
    iconFrame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    iconFrame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QImage& icon = picture(QStringLiteral(":/pictures/numora.ico")).image();
    if (!icon.isNull()) {
        iconFrame->setPixmap(QPixmap::fromImage(icon));
        const int border = 2 * iconFrame->frameWidth();
        picIcon.resize(pixelsToTwips(icon.width() + border), pixelsToTwips(icon.height() + border));
    }
    iconFrame->resize(picIcon.widget()->size());

    cmdOK.create(window);
    cmdOK.move(4245, 2625);
    cmdOK.resize(1260, 345);
    cmdOK.setCaption(QStringLiteral("OK"));
    cmdOK.setDefault(true);
    cmdOK.Click = [this] { cmdOK_Click(); };

    cmdSysInfo.create(window);
    cmdSysInfo.move(4260, 3075);
    cmdSysInfo.resize(1245, 345);
    cmdSysInfo.setCaption(QStringLiteral("&System Info..."));
    cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };

    Label1.create(window);
    Label1.move(240, 2640);
    Label1.resize(3915, 735);
    Label1.setTransparent(true);
    Label1.setWordWrap(true);
    Label1.setCaption(Instruction);

    new SeparatorLines(window);

    lblDescription.create(window);
    lblDescription.move(1050, 1125);
    lblDescription.resize(3885, 1050);
    lblDescription.setTransparent(true);
    lblDescription.setForeColor(Black);
    lblDescription.setWordWrap(true);
    lblDescription.setCaption(credits());

    lblTitle.create(window);
    lblTitle.move(1050, 240);
    lblTitle.resize(3150, 555);
    lblTitle.setTransparent(true);
    lblTitle.setFont(designFont(24, true));
    lblTitle.setForeColor(Black);
    lblTitle.setCaption(QStringLiteral("Numora"));
    lblTitle.setAutoSize(true);

    lblVersion.create(window);
    lblVersion.move(1050, 780);
    lblVersion.resize(3885, 225);
    lblVersion.setTransparent(true);
    lblVersion.setCaption(QStringLiteral("Version 1.0"));

    // Under the separator at the left, above the instruction.
    lblDisclaimer.create(window);
    lblDisclaimer.move(240, 2340);
    lblDisclaimer.resize(3915, 255);
    lblDisclaimer.setTransparent(true);
    lblDisclaimer.setCaption(QStringLiteral("Provided as it is, with no warranty of any kind."));

    // Labels and lines take no focus; the focus starts on OK.
    for (Label* label : {&Label1, &lblDescription, &lblTitle, &lblVersion, &lblDisclaimer})
        label->widget()->setFocusPolicy(Qt::NoFocus);
    cmdSysInfo.widget()->setFocusPolicy(Qt::StrongFocus);
    cmdOK.widget()->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(cmdOK.widget(), picIcon.widget());
    QWidget::setTabOrder(picIcon.widget(), cmdSysInfo.widget());
    cmdOK.SetFocus();
    return window;
}

void frmAbout::cmdOK_Click() {
    Unload();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::StartSysInfo() {
    sysinfo::StartSysInfo({
        platform::systemRegistry(),
        [](const std::string& path) { return platform::FileExists(path); },
        [](const std::string& path) { platform::StartProgram(path); },
        [] {
            forms::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                          forms::Buttons::OK);
        },
    });
}

bool frmAbout::GetKeyValue(std::int32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                           QString& KeyVal) {
    const QByteArray entry = KeyVal.toLocal8Bit();
    std::string value(entry.constData(), static_cast<std::size_t>(entry.size()));
    const bool read = sysinfo::GetKeyValue(platform::systemRegistry(), KeyRoot,
                                           KeyName.toLocal8Bit().toStdString(),
                                           SubKeyRef.toLocal8Bit().toStdString(), value);
    // A value the reader does not convert leaves the text exactly as it came.
    if (value != std::string(entry.constData(), static_cast<std::size_t>(entry.size())))
        KeyVal = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
    return read;
}

} // namespace windows

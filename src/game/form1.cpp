/*
 * Builds the main window of a magic-square game and runs the play in it. buildWindow creates the
 * controls and ties their events to the handlers, Load sets the idle start state, and StartNewGame
 * clears the entries, lays out the board and starts the clock. Typed numbers and hints both go
 * through a box's text into BOX_Change, which stores them in Entries and checks for a win. The
 * judging, totals, solution and clock arithmetic come from the rules functions. IdleFlag,
 * BoardSize and Entries are shared by the handlers, and BoardSize must be set before a game is
 * started.
 */
#include "game/form1.h"

#include "forms/conversions.h"
#include "forms/message_box.h"
#include "forms/random.h"
#include "rules/board_lines.h"
#include "rules/board_sizes.h"
#include "rules/entry_rules.h"
#include "rules/game_clock.h"
#include "rules/magic_square.h"
#include "windows/form2.h"
#include "windows/frm_about.h"

namespace game {

namespace {

QString numberText(double value) {
    return forms::Trim(forms::Str(value));
}

} // namespace

Form1::Form1() {
    forms::setApplicationTitle(QString::fromUtf8(ApplicationTitle));
}

// ---- The design -----------------------------------------------------------------------------

QWidget* Form1::buildWindow() {
    using namespace forms;
    // Every control is made in the design font; none first lays out in another.
    const DefaultFontScope designDefault(designFont(8.25, false));
    auto* window =
        new FormWindow(*this, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                                  Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(QStringLiteral("Numora 1.0 - Brannow 2002"));
    // At 15 twips to the pixel this is 536 by 460 pixels.
    window->setFixedSize(twipsToPixels(8040), twipsToPixels(6900));
    window->setFont(designFont(8.25, false));
    window->setWindowIcon(picture(QStringLiteral(":/pictures/numora.ico")).icon());
    setBackgroundPicture(window, picture(QStringLiteral(":/pictures/form1.wmf")));
    const QFont bold = designFont(8.25, true);

    // The pictures lie under everything else, so they are made first.
    Image1.create(window);
    // The order matters: without stretching, setPicture gives the control the picture's own size,
    // so the resize to 350 by 100 pixels has to come after it.
    Image1.setPicture(picture(QStringLiteral(":/pictures/banner.bmp")));
    Image1.move(0, 0);
    Image1.resize(5250, 1500);
    Shape1.create(window);
    Shape1.move(5400, 120);
    Shape1.resize(2415, 1335);
    Shape1.setBorderColor(Blue);
    Shape1.setBorderWidth(3);
    Image2.create(window);
    Image2.setStretch(true);
    Image2.setPicture(picture(QStringLiteral(":/pictures/status.wmf")));
    Image2.move(5520, 240);
    Image2.resize(2145, 1080);

    // Created in tab order: the board, the menu, the sizes, then the hint button.
    Picture1.create(window);
    Picture1.move(0, 1560);
    Picture1.resize(5895, 5055);
    // The board itself can be reached with the Tab key but does not take the focus on a mouse
    // click.
    Picture1.widget()->setFocusPolicy(Qt::TabFocus);
    setBackgroundPicture(Picture1.widget(), picture(QStringLiteral(":/pictures/board.wmf")));
    // The boxes share one font and one pair of colours; given once to their container, they
    // reach all 64 at once.
    Picture1.setFont(designFont(18, true));
    Picture1.setTextBoxColors(White, Blue);
    // Boxes are numbered from 1, row by row, in the full 8 by 8 layout: k = 10 falls in column 1
    // of row 1, counted from 0, at left 840 and top 720. BuildBoard places them anew for the
    // chosen size.
    for (int k = 1; k <= 64; ++k) {
        TextBox& box = BOX[k];
        box.create(Picture1.widget());
        box.move(120 + 720 * ((k - 1) % 8), 120 + 600 * ((k - 1) / 8));
        box.resize(615, 495);
        box.setCentered();
        // These limits last only until Load, which sets 2 for all 64 boxes, enough for the largest
        // number, 64.
        box.setMaxLength(k == 4 ? 2 : 0);
        box.setText(QStringLiteral("00"));
        // Assigned after the text, so the initial "00" is not passed to BOX_Change.
        box.Change = [this, k] { BOX_Change(k); };
        box.LostFocus = [this, k] { BOX_LostFocus(k); };
    }

    Frame1.create(window);
    Frame1.move(6120, 1560);
    Frame1.resize(1575, 2775);
    Frame1.setCaption(QStringLiteral("Menu..."));
    Frame1.setCaptionFont(bold);
    struct MenuButton {
        CommandButton& button;
        const char* caption;
        const char* tip;
        void (Form1::*handler)();
    };
    const MenuButton menu[] = {
        {Command1, "&Start Game", "Let's Get it on...", &Form1::Command1_Click},
        {Command2, "&Reset", "Reset Game", &Form1::Command2_Click},
        {Command3, "&About", "Who am I", &Form1::Command3_Click},
        {Command4, "&Get Out", "I'm still bored", &Form1::Command4_Click},
    };
    // The buttons start at 360, 960, 1560 and 2160 twips; the last ends at 2655, inside the
    // frame's height of 2775.
    int top = 360;
    for (const MenuButton& item : menu) {
        item.button.create(Frame1.widget());
        item.button.move(120, top);
        item.button.resize(1335, 495);
        item.button.setFont(designFont(8.25, false));
        item.button.setCaption(QString::fromUtf8(item.caption));
        item.button.setToolTipText(QString::fromUtf8(item.tip));
        // The member pointer is copied into the lambda because the menu table is local and gone by
        // the time a button is clicked.
        item.button.Click = [this, handler = item.handler] { (this->*handler)(); };
        top += 600;
    }
    Command1.setBackColor(LightGrey);

    Frame2.create(window);
    Frame2.move(6120, 4440);
    Frame2.resize(1575, 2175);
    Frame2.setCaption(QStringLiteral("Size"));
    Frame2.setCaptionFont(bold);
    // The captions count from 0 and the options from 1, hence the i - 1 below. There is no 6 x 6,
    // so an option's number cannot be turned into a size by adding a constant; the rules functions
    // translate both ways.
    const char* sizeCaptions[] = {"3 x 3 <easy>", "4 x 4 <easy>", "5 x 5 <mid>", "7 x 7 <hard>",
                                  "8 x 8 <hard>"};
    for (int i = 1; i <= 5; ++i) {
        OptionButton& option = Option1[i];
        option.create(Frame2.widget());
        option.move(120, 240 + 360 * (i - 1));
        option.resize(1335, 375);
        option.setFont(designFont(8.25, false));
        option.setCaption(QString::fromUtf8(sizeCaptions[i - 1]));
        option.Click = [this, i] { Option1_Click(i); };
    }
    // Load sets the choice again, from the start size.
    Option1[5].setValue(true);

    // The status area: caption labels and value labels over the status picture.
    struct StatusLabel {
        Label& label;
        const char* caption;
        double left, top;
        bool isBold;
    };
    const StatusLabel status[] = {
        {Label1, "Time :", 5520, 240, false},  {timelbl, "00:00:00", 6000, 260, true},
        {Label2, "Total :", 5520, 480, false}, {jumlahlbl, "00", 6000, 480, true},
        {Label4, "Hint :", 5520, 720, false},  {hintlbl, "00", 6000, 720, true},
    };
    for (const StatusLabel& item : status) {
        item.label.create(window);
        item.label.move(item.left, item.top);
        item.label.setFont(item.isBold ? bold : designFont(8.25, false));
        // Lets the status picture show behind the text; the pictures were created earlier and so
        // lie below these labels.
        item.label.setTransparent(true);
        // Sized once, from the caption it shows.
        item.label.setCaption(QString::fromUtf8(item.caption));
        item.label.setAutoSize(true);
    }

    Label3.create(window);
    Label3.move(5640, 960);
    Label3.setFont(bold);
    Label3.setFixedSingleBorder(true);
    setLabel3Look(false);
    Label3.setAutoSize(true);
    Label3.Click = [this] { Label3_Click(); };

    Command5.create(window);
    Command5.move(6960, 840);
    Command5.resize(615, 375);
    Command5.setFont(designFont(8.25, false));
    Command5.setCaption(QStringLiteral("&Hint"));
    Command5.setToolTipText(QStringLiteral("I'm confusing"));
    Command5.Click = [this] { Command5_Click(); };

    Timer1.create(window);
    Timer1.setInterval(1000);
    // The clock stands still until StartNewGame switches it on. One tick per 1000 ms moves the
    // game clock by one second.
    Timer1.setEnabled(false);
    Timer1.Tick = [this] { Timer1_Timer(); };

    return window;
}

// ---- Start state, new game and win -------------------------------------------------------------

void Form1::Load() {
    PausedFlag = 0;
    BoardSize = rules::StartBoardSize;
    // BoardSize is already set here, so if choosing the option raises a click, Option1_Click finds
    // the size unchanged and does not start a game.
    Option1[rules::optionOfSize(BoardSize)].setValue(true);
    for (int i = 1; i <= 64; ++i) {
        // The boxes stay locked until BuildBoard enables those the chosen size uses.
        BOX[i].setEnabled(false);
        BOX[i].setMaxLength(2);
    }
    IdleFlag = true;
}

// Serves a first start, a reset in mid-game and a change of size. The entries must be zeroed
// before BuildBoard, because emptying the boxes there can run the win check. IdleFlag falls last,
// so when starting from the idle state those changes are ignored altogether.
void Form1::StartNewGame() {
    const int cells = BoardSize * BoardSize;
    for (int i = 1; i <= cells; ++i)
        Entries[i] = 0;
    PausedFlag = 0;
    // A game started from a pause runs, so the switch must not go on saying "Pause".
    setLabel3Look(false);
    ClockHours = 0;
    ClockMinutes = 0;
    ClockSeconds = 0;
    HintsTaken = 0;
    hintlbl.setCaption(forms::Str(HintsTaken));
    BuildBoard();
    Timer1.setEnabled(true);
    IdleFlag = false;
}

void Form1::BuildBoard() {
    const int n = BoardSize;
    int y = 120;
    // Visits the number of the first box in each row: 1, 4 and 7 for n = 3. Box 4, in the top row
    // of the full layout, then moves to the left edge of the second row.
    for (int rowStart = 1; rowStart <= (n - 1) * n + 1; rowStart += n) {
        std::int16_t x = 120;
        for (int k = rowStart; k <= rowStart + n - 1; ++k) {
            BOX[k].setTop(y);
            BOX[k].setLeft(x);
            // The largest value reached is 120 + 8 * 720 = 5880, well within 16 bits.
            x = static_cast<std::int16_t>(x + 720);
        }
        y += 600;
    }

    // Emptying a box raises its Change at once: during a game that stores 0 and runs the win
    // check, which cannot succeed with every entry 0.
    for (int i = 1; i <= 64; ++i) {
        if (i <= n * n) {
            BOX[i].setVisible(true);
            BOX[i].setEnabled(true);
            BOX[i].setText(QString());
        } else {
            // Boxes beyond the board are only hidden; their text is left as it was.
            BOX[i].setVisible(false);
        }
    }

    LineTotal = rules::lineTotal(n);
    jumlahlbl.setCaption(numberText(LineTotal));
    ConstructionMethod = rules::constructionMethod(n);
    // The finished square is kept for Command5_Click, which takes its hints from it.
    rules::buildReferenceSolution(n, ReferenceSolution);
}

void Form1::CheckWin() {
    if (rules::allLinesReach(Entries, BoardSize, LineTotal))
        AnnounceWin();
}

// The clock is stopped and IdleFlag set before the message appears, so time does not run on while
// it is open and changes to the boxes no longer count as play.
void Form1::AnnounceWin() {
    Timer1.setEnabled(false);
    IdleFlag = true;
    // Reaching the threshold exactly already brings the cheating message.
    if (HintsTaken >= rules::hintThreshold(BoardSize))
        forms::MsgBox(QStringLiteral("You win, because you CHEAT !!"), forms::Buttons::OK,
                      QStringLiteral("Congratulation Lazy People"));
    else
        forms::MsgBox(QStringLiteral("You win !!"), forms::Buttons::OK,
                      QStringLiteral("Congratulation"));
    windows::Form2::instance().Show();
}

void Form1::Command1_Click() {
    if (idle())
        StartNewGame();
}

// Restarts at once, without asking, whether a game is running, paused or over; Command1_Click acts
// only when idle.
void Form1::Command2_Click() {
    StartNewGame();
}

// ---- Entries and hints ---------------------------------------------------------------------

void Form1::BOX_Change(int Index) {
    if (idle())
        return;
    const rules::EntryVerdict verdict =
        rules::judgeEntry(BOX[Index].text().toStdString(), BoardSize);
    if (verdict.kind == rules::EntryVerdict::NotANumber) {
        forms::MsgBox(QStringLiteral("Fill the box with a number, not with your shit !!"),
                      forms::Buttons::OK, QStringLiteral("Hey little idiot..."));
        return;
    }
    if (verdict.kind == rules::EntryVerdict::OutOfRange) {
        forms::MsgBox(QStringLiteral("The range of number is 0<=number<=") +
                          forms::Str(BoardSize * BoardSize),
                      forms::Buttons::OK, QStringLiteral("Hey lamer..."));
        return;
    }
    Entries[Index] = static_cast<rules::Cells::Value>(verdict.value);
    // A win is found as soon as the number is stored, without waiting for the player to leave the
    // box.
    CheckWin();
}

// Looks for duplicates only on leaving the box, so the 1 typed on the way to 12 does not clash
// with a 1 elsewhere.
void Form1::BOX_LostFocus(int Index) {
    // With no game in play there is nothing to protect, and emptying the box would store
    // nothing: the same message would come at every leaving and hold the player in the box.
    if (idle())
        return;
    const int cells = BoardSize * BoardSize;
    for (int i = 1; i <= cells; ++i) {
        // Zero means an empty cell and is no duplicate, however many there are.
        if (Entries[i] == 0 || i == Index || Entries[Index] != Entries[i])
            continue;
        forms::MsgBox(QStringLiteral("Don't fill with the same number"), forms::Buttons::OK,
                      QStringLiteral("Hey Chicken Ass..."));
        // Emptying the box makes BOX_Change store 0 for it, so the remaining passes of the loop
        // find no further match and the message comes once.
        BOX[Index].setText(QString());
        BOX[Index].SetFocus();
    }
}

void Form1::Command5_Click() {
    if (idle())
        return;
    const int cells = BoardSize * BoardSize;
    int filled = 0;
    for (int i = 1; i <= cells; ++i)
        if (Entries[i] != 0)
            ++filled;
    // Without this exit a full board would keep the search below looping forever, since it ends
    // only at an empty cell.
    if (filled == cells)
        return;
    forms::Randomize();
    int k = 0;
    do {
        k = rules::hintCell(forms::Rnd(), BoardSize);
    } while (Entries[k] != 0);
    // The entry check stores the number, and may announce a win before this hint is counted.
    BOX[k].setText(numberText(ReferenceSolution[k]));
    // Writes the number directly as well, so the cell counts as filled whatever the entry check
    // did with the text.
    Entries[k] = ReferenceSolution[k];
    HintsTaken = static_cast<std::int16_t>(HintsTaken + 1);
    hintlbl.setCaption(forms::Str(HintsTaken));
}

// ---- Clock and pause -----------------------------------------------------------------------

void Form1::Timer1_Timer() {
    // The time lives in three members between ticks; nextSecond does the carrying, and the label
    // is written from the same result.
    const rules::ClockTime now = rules::nextSecond({ClockHours, ClockMinutes, ClockSeconds});
    ClockHours = now.hours;
    ClockMinutes = now.minutes;
    ClockSeconds = static_cast<std::int16_t>(now.seconds);
    timelbl.setCaption(QString::fromStdString(rules::clockText(now)));
}

void Form1::Label3_Click() {
    if (idle())
        return;
    // 0 means running and -1 paused. Pausing stops the clock and locks the boxes but leaves the
    // time and the entries alone, so play resumes where it stopped.
    if (PausedFlag == 0) {
        PausedFlag = -1;
        Timer1.setEnabled(false);
        setLabel3Look(true);
        setBoardEnabled(false);
    } else {
        Timer1.setEnabled(true);
        PausedFlag = 0;
        setLabel3Look(false);
        setBoardEnabled(true);
    }
}

// The caption names the present state, not what a click would do: "Play" while the game runs,
// "Pause" while it is halted.
void Form1::setLabel3Look(bool paused) {
    Label3.setForeColor(paused ? forms::Red : forms::Blue);
    Label3.setBackColor(paused ? forms::Black : forms::White);
    Label3.setCaption(paused ? QStringLiteral("Pause") : QStringLiteral("Play"));
}

// Touches only the boxes in use, 9 for a 3 x 3 board; the others are hidden.
void Form1::setBoardEnabled(bool enabled) {
    const int cells = BoardSize * BoardSize;
    for (int k = 1; k <= cells; ++k)
        BOX[k].setEnabled(enabled);
}

// ---- Size choice, About and Get Out --------------------------------------------------------

void Form1::Option1_Click(int Index) {
    // The question comes before the sizes are compared, so clicking the present size during a game
    // asks too, and a Yes then changes nothing.
    if (!idle()) {
        const auto answer =
            forms::MsgBox(QStringLiteral("Are you sure to resize the box ??"),
                          forms::Buttons::YesNo, QStringLiteral("What's up doc ??"));
        if (answer == forms::Answer::No) {
            // The options always show the size the board has.
            Option1[rules::optionOfSize(BoardSize)].setValue(true);
            return;
        }
    }
    const int size = rules::sizeOfOption(Index);
    if (size == BoardSize)
        return;
    // The new size must be stored first, as StartNewGame reads it for the cell count and the
    // layout. This starts a game immediately, even from the idle state.
    BoardSize = size;
    StartNewGame();
}

void Form1::Command3_Click() {
    windows::frmAbout::instance().Show();
}

void Form1::Command4_Click() {
    forms::EndProgram();
}

} // namespace game

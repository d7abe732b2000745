// A long random game on the real window, checked against a model of the game kept beside it: the
// model holds what the player must see after every key, click and tick (every box's text, entry,
// state and focus, the labels, the clock, the size options, the message boxes with their texts and
// captions, the victory window) and the test compares the window with it after each step. The
// random play is steered so that it reaches wins typed by the player, wins completed by a hint,
// cheat wins, wins while paused, boards whose lines reach the total but for a diagonal, size
// changes answered both ways, and pauses with hints.
#include "forms/random.h"
#include "support/game_window_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <random>

using testing::GameWindow;

namespace {

constexpr int Steps = 5000;
constexpr std::array<int, 5> Sizes = {3, 4, 5, 7, 8};

// The reference squares, rows from the top, each row from the left.
const std::map<int, std::vector<int>>& referenceSquares() {
    static const std::map<int, std::vector<int>> squares = {
        {3, {8, 1, 6, 3, 5, 7, 4, 9, 2}},
        {4, {16, 2, 3, 13, 5, 11, 10, 8, 9, 7, 6, 12, 4, 14, 15, 1}},
        {5, {17, 24, 1,  8,  15, 23, 5, 7,  14, 16, 4, 6, 13,
             20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9}},
        {7, {30, 39, 48, 1,  10, 19, 28, 38, 47, 7,  9,  18, 27, 29, 46, 6,  8,
             17, 26, 35, 37, 5,  14, 16, 25, 34, 36, 45, 13, 15, 24, 33, 42, 44,
             4,  21, 23, 32, 41, 43, 3,  12, 22, 31, 40, 49, 2,  11, 20}},
        {8, {46, 56, 3,  25, 32, 6,  49, 43, 63, 37, 18, 12, 13, 23, 36, 58, 17, 11, 64, 38, 35, 57,
             14, 24, 4,  26, 45, 55, 50, 44, 31, 5,  60, 34, 21, 15, 10, 20, 39, 61, 41, 51, 8,  30,
             27, 1,  54, 48, 7,  29, 42, 52, 53, 47, 28, 2,  22, 16, 59, 33, 40, 62, 9,  19}},
    };
    return squares;
}

int lineTotal(int n) {
    switch (n) {
    case 3:
        return 15;
    case 4:
        return 34;
    case 5:
        return 65;
    case 7:
        return 175;
    default:
        return 260;
    }
}

// The least number of hints taken that turns the congratulation into the cheat message.
int cheatThreshold(int n) {
    switch (n) {
    case 3:
        return 6;
    case 4:
        return 11;
    case 5:
        return 17;
    case 7:
        return 34;
    default:
        return 44;
    }
}

int optionOf(int n) {
    return static_cast<int>(std::find(Sizes.begin(), Sizes.end(), n) - Sizes.begin()) + 1;
}

// A number as the runtime writes it: a leading blank before one that is not negative.
QString numberText(int value) {
    return (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value);
}

struct Message {
    QString caption;
    QString text;
    bool yesNo = false;
    friend bool operator==(const Message&, const Message&) = default;
};

const Message notANumber{QStringLiteral("Hey little idiot..."),
                         QStringLiteral("Fill the box with a number, not with your shit !!")};
const Message repeated{QStringLiteral("Hey Chicken Ass..."),
                       QStringLiteral("Don't fill with the same number")};
const Message youWin{QStringLiteral("Congratulation"), QStringLiteral("You win !!")};
const Message youCheat{QStringLiteral("Congratulation Lazy People"),
                       QStringLiteral("You win, because you CHEAT !!")};
const Message resize{QStringLiteral("What's up doc ??"),
                     QStringLiteral("Are you sure to resize the box ??"), true};
Message outOfRange(int n) {
    return {QStringLiteral("Hey lamer..."),
            QStringLiteral("The range of number is 0<=number<=") + numberText(n * n)};
}

// The verdict on a text of at most two characters, as the player can type them: a number is an
// optional sign and decimal digits with at most one point, read in decimal; its whole part is the
// greatest whole number not above it. Nothing else is a number.
enum class Verdict { NotANumber, OutOfRange, Accepted };
Verdict judge(const QString& text, int n, int& entry) {
    entry = 0;
    if (text.isEmpty())
        return Verdict::Accepted;
    QString digits = text;
    bool negative = false;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.startsWith(QLatin1Char('-'));
        digits.remove(0, 1);
    }
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    const auto allDigits = [](const QString& part) {
        return std::all_of(part.begin(), part.end(),
                           [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    };
    if (whole.isEmpty() && fraction.isEmpty())
        return Verdict::NotANumber;
    if (!allDigits(whole) || !allDigits(fraction))
        return Verdict::NotANumber;
    const int wholeValue = whole.isEmpty() ? 0 : whole.toInt();
    const bool hasFraction = fraction.toInt() > 0;
    // -0.5 lies between -1 and 0: its whole part is -1.
    const int value = negative ? -wholeValue - (hasFraction ? 1 : 0) : wholeValue;
    if (value < 0 || value > n * n)
        return Verdict::OutOfRange;
    entry = value;
    return Verdict::Accepted;
}

// What the game must be after each step, from the player's side of the window.
struct Model {
    int n = 8;
    std::array<int, 65> entries{};
    std::array<QString, 65> texts;
    std::array<bool, 65> enabled{};
    std::array<bool, 65> visible{};
    bool idle = true;
    bool paused = false;
    bool pausedLook = false;
    int hints = 0;
    QString hintText = QStringLiteral("00");
    QString totalText = QStringLiteral("00");
    bool timer = false;
    int clock = 0;
    QString timeText = QStringLiteral("00:00:00");
    int focus = 0; // the box with the focus, 0 for another control
    QList<Message> messages;
    bool victory = false;
    std::array<int, 65> reference{};

    bool inHint = false;
    std::map<QString, int> wins; // by kind

    Model() {
        texts.fill(QStringLiteral("00"));
        visible.fill(true);
    }

    int cells() const { return n * n; }

    bool allLinesReach() const {
        const int total = lineTotal(n);
        const auto sum = [this](int first, int step) {
            int s = 0;
            for (int i = 0; i < n; ++i)
                s += entries[first + i * step];
            return s;
        };
        for (int c = 1; c <= n; ++c)
            if (sum(c, n) != total)
                return false;
        for (int r = 1; r <= cells(); r += n)
            if (sum(r, 1) != total)
                return false;
        return sum(1, n + 1) == total && sum(n, n - 1) == total;
    }

    void announceWin() {
        timer = false;
        idle = true;
        const bool cheat = hints >= cheatThreshold(n);
        messages << (cheat ? youCheat : youWin);
        victory = true;
        bool repeats = false;
        for (int i = 1; i <= cells(); ++i)
            for (int j = i + 1; j <= cells(); ++j)
                repeats = repeats || entries[i] == entries[j];
        ++wins[cheat     ? QStringLiteral("cheat")
               : inHint  ? (paused ? QStringLiteral("by a hint while paused")
                                   : QStringLiteral("by a hint"))
               : repeats ? QStringLiteral("typed, with repeated numbers")
                         : QStringLiteral("typed")];
    }

    // A box's text changed: the entry check.
    void textChanged(int k, const QString& text) {
        texts[k] = text;
        if (idle)
            return;
        int entry = 0;
        switch (judge(text, n, entry)) {
        case Verdict::NotANumber:
            messages << notANumber;
            return;
        case Verdict::OutOfRange:
            messages << outOfRange(n);
            return;
        case Verdict::Accepted:
            break;
        }
        entries[k] = entry;
        if (allLinesReach())
            announceWin();
    }

    // The player leaves box j: whether the repeat check takes the focus back.
    bool leave(int j) {
        if (idle || entries[j] == 0)
            return false;
        for (int i = 1; i <= cells(); ++i) {
            if (i == j || entries[i] != entries[j])
                continue;
            messages << repeated;
            textChanged(j, QString());
            return true;
        }
        return false;
    }

    void startNewGame() {
        for (int i = 1; i <= cells(); ++i)
            entries[i] = 0;
        paused = false;
        pausedLook = false;
        clock = 0;
        hints = 0;
        hintText = numberText(0);
        for (int i = 1; i <= 64; ++i) {
            visible[i] = i <= cells();
            if (i <= cells()) {
                enabled[i] = true;
                textChanged(i, QString());
            }
        }
        if (focus > cells())
            focus = 0; // hidden under the focus
        totalText = QString::number(lineTotal(n));
        const std::vector<int>& square = referenceSquares().at(n);
        for (int i = 1; i <= cells(); ++i)
            reference[i] = square[static_cast<std::size_t>(i - 1)];
        timer = true;
        idle = false;
    }

    void setBoardEnabled(bool on) {
        for (int k = 1; k <= cells(); ++k)
            enabled[k] = on;
        if (!on && focus != 0)
            focus = 0; // disabled under the focus: no box is left by the player
    }

    void pauseSwitch() {
        if (idle)
            return;
        paused = !paused;
        pausedLook = paused;
        timer = !paused;
        setBoardEnabled(!paused);
    }

    // A hint that the random numbers lead to cell k (empty); false when the board is full.
    bool hint(int k) {
        if (idle)
            return false;
        int filled = 0;
        for (int i = 1; i <= cells(); ++i)
            filled += entries[i] != 0;
        if (filled == cells())
            return false;
        inHint = true;
        textChanged(k, QString::number(reference[k]));
        inHint = false;
        entries[k] = reference[k];
        ++hints;
        hintText = numberText(hints);
        return true;
    }

    void tick() {
        ++clock;
        timeText = QStringLiteral("%1:%2:%3")
                       .arg(clock / 3600, 2, 10, QLatin1Char('0'))
                       .arg(clock / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(clock % 60, 2, 10, QLatin1Char('0'));
    }

    void sizeChoice(int option, bool yes) {
        if (!idle) {
            messages << resize;
            if (!yes)
                return;
        }
        const int size = Sizes[static_cast<std::size_t>(option - 1)];
        if (size == n)
            return;
        n = size;
        startNewGame();
    }
};

} // namespace

class PlayModelTest : public QObject, testing::FreshGameWindow {
    Q_OBJECT

    std::mt19937 rng{20021231};
    Model model;
    std::deque<float> randomNumbers;
    int randomDrawn = 0;
    qsizetype messagesSeen = 0;
    QString step;
    std::map<QString, int> actions, messages;

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    // ---- Comparing the window with the model ---------------------------------------------------

    void fail(const QString& what, const QString& actual, const QString& expected) {
        QFAIL(qPrintable(QStringLiteral("after step \"%1\", %2: the window has %3, the model %4")
                             .arg(step, what, actual, expected)));
    }

    template <typename T> bool same(const QString& what, const T& actual, const T& expected) {
        if (QTest::currentTestFailed())
            return false;
        if (actual == expected)
            return true;
        QString a, e;
        QDebug(&a).nospace() << actual;
        QDebug(&e).nospace() << expected;
        fail(what, a, e);
        return false;
    }

    QList<Message> newMessages() {
        QList<Message> list;
        for (qsizetype i = messagesSeen; i < w->messages.calls.size(); ++i) {
            const forms::MessageBoxCall& call = w->messages.calls[i];
            list << Message{call.caption, call.text, call.buttons == forms::Buttons::YesNo};
        }
        messagesSeen = w->messages.calls.size();
        return list;
    }

    static QStringList describe(const QList<Message>& list) {
        QStringList texts;
        for (const Message& m : list)
            texts << m.caption + QLatin1Char('|') + m.text + (m.yesNo ? "|YesNo" : "|OK");
        return texts;
    }

    // Compares everything the player can see and the game's state with the model.
    void compare() {
        const QList<Message> raised = newMessages();
        for (const Message& m : raised)
            ++messages[m.caption];
        if (!same(QStringLiteral("the messages"), describe(raised), describe(model.messages)))
            return;
        model.messages.clear();

        if (!same(QStringLiteral("the victory window shown"), windows::Form2::instance().loaded(),
                  model.victory))
            return;
        if (model.victory) {
            // The player clicks it away and comes back to the game window.
            QTest::mouseClick(windows::Form2::instance().window(), Qt::LeftButton);
            if (!same(QStringLiteral("the victory window after a click"),
                      windows::Form2::instance().loaded(), false))
                return;
            form->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form->window()));
            settle();
            model.victory = false;
        }

        same(QStringLiteral("BoardSize"), form->BoardSize, model.n);
        same(QStringLiteral("IdleFlag"), *form->IdleFlag, model.idle);
        same(QStringLiteral("PausedFlag"), int(form->PausedFlag), model.paused ? -1 : 0);
        same(QStringLiteral("Timer1 enabled"), form->Timer1.enabled(), model.timer);
        for (int k = 1; k <= 64; ++k) {
            const QString box = QStringLiteral("box %1 ").arg(k);
            if (!same(box + QStringLiteral("entry"), int(form->Entries[k]), model.entries[k]) ||
                !same(box + QStringLiteral("text"), form->BOX[k].text(), model.texts[k]) ||
                !same(box + QStringLiteral("shown"), form->BOX[k].visible(), model.visible[k]) ||
                !same(box + QStringLiteral("enabled"), form->BOX[k].enabled(), model.enabled[k]))
                return;
        }
        for (int k = 1; k <= 64; ++k)
            if (!same(QStringLiteral("the focus in box %1").arg(k), form->BOX[k].hasFocus(),
                      model.focus == k))
                return;
        for (int i = 1; i <= 5; ++i)
            if (!same(QStringLiteral("option %1 selected").arg(i), form->Option1[i].value(),
                      i == optionOf(model.n)))
                return;
        same(QStringLiteral("hintlbl"), form->hintlbl.caption(), model.hintText);
        if (!model.idle || model.hints > 0)
            same(QStringLiteral("HintsTaken"), int(form->HintsTaken), model.hints);
        same(QStringLiteral("jumlahlbl"), form->jumlahlbl.caption(), model.totalText);
        same(QStringLiteral("timelbl"), form->timelbl.caption(), model.timeText);
        same(QStringLiteral("Label3"), form->Label3.caption(),
             model.pausedLook ? QStringLiteral("Pause") : QStringLiteral("Play"));
        same(QStringLiteral("Label3 colours"),
             QList<forms::ColorValue>{form->Label3.foreColor(), form->Label3.backColor()},
             model.pausedLook ? QList<forms::ColorValue>{0x0000FF, 0x000000}
                              : QList<forms::ColorValue>{0xFF0000, 0xFFFFFF});
    }

    // ---- Player actions, each applied to the window and to the model ------------------------

    void count(const QString& kind) {
        step = kind;
        ++actions[kind];
    }

    // A mouse click on a control that takes the focus: the press moves it and the news arrives
    // before the release. A repeat check that takes the focus back keeps the control unclicked.
    bool pressControl(QAbstractButton* control) {
        const int left = model.focus;
        const bool back = left != 0 && model.leave(left);
        if (back)
            ++actions[QStringLiteral("click kept from its control by a repeat")];
        else
            model.focus = 0;
        QSignalSpy clicked(control, &QAbstractButton::clicked);
        QTest::mousePress(control, Qt::LeftButton);
        settle();
        QTest::mouseRelease(control, Qt::LeftButton);
        settle();
        return clicked.count() == 1 && !back;
    }

    // Puts the focus into box k by a click, as the player does; false when the box it leaves
    // takes the focus back.
    bool clickBox(int k) {
        const int left = model.focus;
        QTest::mouseClick(form->BOX[k].edit(), Qt::LeftButton);
        settle();
        if (left == k)
            return true;
        if (left != 0 && model.leave(left))
            return false;
        model.focus = k;
        return true;
    }

    void tabFrom(bool backward) {
        const int left = model.focus;
        QTest::keyClick(form->BOX[left].edit(), backward ? Qt::Key_Backtab : Qt::Key_Tab);
        settle();
        int next = left;
        do
            next += backward ? -1 : 1;
        while (next >= 1 && next <= 64 && !(model.visible[next] && model.enabled[next]));
        if (next < 1 || next > 64)
            next = 0;
        if (!model.leave(left))
            model.focus = next;
    }

    // Empties box k key by key and types the text, each key a change of the text.
    void retype(int k, const QString& text) {
        if (!clickBox(k))
            return;
        QLineEdit* edit = form->BOX[k].edit();
        QTest::keyClick(edit, Qt::Key_End);
        for (QString now = model.texts[k]; !now.isEmpty();) {
            now.chop(1);
            QTest::keyClick(edit, Qt::Key_Backspace);
            model.textChanged(k, now);
        }
        for (const QChar c : text) {
            QTest::keyClicks(edit, QString(c));
            if (model.texts[k].size() < 2)
                model.textChanged(k, model.texts[k] + c);
        }
        settle();
    }

    QString randomText() {
        const int n2 = model.cells();
        switch (pick(0, 9)) {
        case 0:
            return QStringLiteral(".") + QString::number(pick(0, 9));
        case 1:
            return QStringLiteral("-") + QString::number(pick(0, 9));
        case 2:
            return QString::number(pick(0, 9)) + QStringLiteral(".");
        case 3: {
            static const QString odd = QStringLiteral("a-.+x");
            return QString(odd.at(pick(0, 4))) + QString::number(pick(0, 9));
        }
        case 4:
            return QString::number(pick(n2 + 1, 99)) + (chance(20) ? QStringLiteral("7") : "");
        case 5:
            return QStringLiteral("0") + QString::number(pick(0, 9));
        default:
            return QString::number(pick(1, std::min(n2, 99)));
        }
    }

    QList<int> usableBoxes() const {
        QList<int> boxes;
        for (int k = 1; k <= model.cells(); ++k)
            if (model.enabled[k])
                boxes << k;
        return boxes;
    }

    int randomBox() {
        const QList<int> boxes = usableBoxes();
        return boxes.isEmpty() ? 0 : boxes[pick(0, static_cast<int>(boxes.size()) - 1)];
    }

    void typeSomething() {
        const int k = randomBox();
        if (k == 0)
            return;
        count(QStringLiteral("typing"));
        retype(k, randomText());
        compare();
    }

    // A paste into an emptied box: one change of the text, cut to the box's two characters.
    void paste() {
        const int k = randomBox();
        if (k == 0)
            return;
        static const QStringList pastes = {QString(700, QLatin1Char('9')),
                                           QString::fromUtf8("\xd9\xa3\xd9\xa4"),
                                           QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92"),
                                           QStringLiteral("1e2"),
                                           QStringLiteral("0.") + QString(300, QLatin1Char('0')) +
                                               QLatin1Char('1'),
                                           QStringLiteral("-12"),
                                           QStringLiteral("7")};
        const QString text = pastes[pick(0, static_cast<int>(pastes.size()) - 1)];
        retype(k, QString());
        if (model.focus != k)
            return;
        count(QStringLiteral("pasting"));
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(form->BOX[k].edit(), Qt::Key_V, Qt::ControlModifier);
        settle();
        model.textChanged(k, text.left(2));
        compare();
    }

    void leaveABox() {
        if (model.focus == 0 || !model.enabled[model.focus]) {
            const int k = randomBox();
            if (k == 0)
                return;
            count(QStringLiteral("click into a box"));
            clickBox(k);
        } else if (chance(50)) {
            count(QStringLiteral("click into a box"));
            clickBox(randomBox()); // the focused box is usable, so there is one
        } else {
            const bool backward = chance(30);
            count(backward ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"));
            tabFrom(backward);
        }
        compare();
    }

    // The random numbers that lead a hint to the given empty cell, after some picks of filled
    // cells that it must pass over.
    void planHint(int k) {
        const float cells = static_cast<float>(model.cells());
        randomNumbers.clear();
        for (int skip = pick(0, 2); skip > 0; --skip) {
            const int filled = pick(1, model.cells());
            if (model.entries[filled] != 0)
                randomNumbers.push_back((static_cast<float>(filled) - 0.5f) / cells);
        }
        randomNumbers.push_back((static_cast<float>(k) - 0.5f) / cells);
    }

    void hint() {
        QList<int> empty;
        for (int k = 1; k <= model.cells(); ++k)
            if (model.entries[k] == 0)
                empty << k;
        hintAt(empty.isEmpty() ? 0 : empty[pick(0, static_cast<int>(empty.size()) - 1)]);
    }

    // A click on Hint with the random numbers planned to lead it to cell k, or 0 on a full
    // board.
    void hintAt(int k) {
        randomNumbers.clear();
        if (k != 0)
            planHint(k);
        const auto planned = static_cast<int>(randomNumbers.size());
        count(model.paused ? QStringLiteral("hint while paused") : QStringLiteral("hint"));
        randomDrawn = 0;
        const bool gave = pressControl(form->Command5.button()) && k != 0 && model.hint(k);
        same(QStringLiteral("the random numbers drawn"), randomDrawn, gave ? planned : 0);
        randomNumbers.clear();
        compare();
    }

    void pauseSwitch() {
        count(model.idle ? QStringLiteral("pause switch while idle")
                         : (model.paused ? QStringLiteral("resume") : QStringLiteral("pause")));
        QTest::mouseClick(form->Label3.label(), Qt::LeftButton);
        settle();
        model.pauseSwitch();
        compare();
    }

    void reset() {
        count(QStringLiteral("Reset"));
        if (pressControl(form->Command2.button()))
            model.startNewGame();
        compare();
    }

    void startGame() {
        count(model.idle ? QStringLiteral("Start Game") : QStringLiteral("Start Game in play"));
        if (pressControl(form->Command1.button()) && model.idle)
            model.startNewGame();
        compare();
    }

    void sizeChoice(int option, bool yes) {
        count(model.idle ? QStringLiteral("size while idle")
                         : (yes ? QStringLiteral("size, Yes") : QStringLiteral("size, No")));
        w->messages.answers = {yes ? forms::Answer::Yes : forms::Answer::No};
        if (pressControl(form->Option1[option].radio()))
            model.sizeChoice(option, yes);
        w->messages.answers.clear();
        compare();
    }

    void ticks() {
        if (!form->Timer1.enabled() || !model.timer) {
            compare();
            return;
        }
        count(QStringLiteral("ticks"));
        for (int i = pick(1, 90); i > 0; --i) {
            w->ticks(1);
            model.tick();
        }
        compare();
    }

    // A new game at the current size or at another, as the player may start one.
    void newGame() {
        if (model.idle && chance(50))
            startGame();
        else if (chance(70))
            reset();
        else {
            const int option = pick(1, 5);
            if (Sizes[static_cast<std::size_t>(option - 1)] != model.n)
                sizeChoice(option, true);
            else
                reset();
        }
    }

    // A square whose every line reaches the total: the reference, turned or mirrored, or its
    // complement.
    std::vector<int> magicSquare() {
        const int n = model.n;
        std::vector<int> square = referenceSquares().at(n);
        for (int turns = pick(0, 3); turns > 0; --turns) {
            std::vector<int> turned(square.size());
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    turned[static_cast<std::size_t>(c * n + (n - 1 - r))] =
                        square[static_cast<std::size_t>(r * n + c)];
            square = turned;
        }
        if (chance(50))
            for (int& v : square)
                v = n * n + 1 - v;
        return square;
    }

    // Types a whole square into the boxes of a new game, in a random order of boxes.
    void typeSquare(const std::vector<int>& square, int leaveEmpty) {
        QList<int> order;
        for (int k = 1; k <= model.cells(); ++k)
            order << k;
        std::shuffle(order.begin(), order.end(), rng);
        for (qsizetype i = leaveEmpty; i < order.size() && !model.idle; ++i) {
            const int k = order[i];
            count(QStringLiteral("typing a square"));
            retype(k, QString::number(square[static_cast<std::size_t>(k - 1)]));
            compare();
            if (QTest::currentTestFailed())
                return;
        }
    }

    void plainWin() {
        newGame();
        if (model.idle)
            return;
        typeSquare(magicSquare(), 0);
    }

    // The reference square typed but for a few cells, which hints then fill, sometimes paused.
    void hintedWin(int leaveEmpty) {
        newGame();
        if (model.idle)
            return;
        typeSquare(referenceSquares().at(model.n), leaveEmpty);
        if (chance(40) && !model.paused)
            pauseSwitch();
        for (int i = 0; i < leaveEmpty + 1 && !model.idle && !QTest::currentTestFailed(); ++i)
            hint();
    }

    // A 3 x 3 board won while numbers repeat: 6 3 _ / _ _ 5 / _ 7 4 typed, hints for cells 3, 5
    // and 7 (6, 5, 4), then 5 typed into cell 4; then the player moves on through the boxes.
    void winWithRepeats() {
        if (model.n != 3)
            sizeChoice(1, true);
        else
            newGame();
        if (model.n != 3 || model.idle)
            return;
        std::vector<std::pair<int, int>> typed = {{1, 6}, {2, 3}, {8, 7}, {9, 4}, {6, 5}};
        std::shuffle(typed.begin(), typed.end(), rng);
        for (const auto& [cell, number] : typed) {
            count(QStringLiteral("typing a board with repeats"));
            retype(cell, QString::number(number));
            compare();
        }
        std::vector<int> hinted = {3, 5, 7};
        std::shuffle(hinted.begin(), hinted.end(), rng);
        for (int cell : hinted)
            hintAt(cell);
        count(QStringLiteral("typing a board with repeats"));
        retype(4, QStringLiteral("5"));
        compare();
        for (int i = pick(2, 6); i > 0 && !QTest::currentTestFailed(); --i)
            leaveABox();
    }

    // Two rows of a square exchanged: every row and column still reaches the total.
    void nearWin() {
        newGame();
        if (model.idle)
            return;
        std::vector<int> square = magicSquare();
        const int n = model.n;
        const int a = pick(0, n - 1);
        int b = pick(0, n - 2);
        b += b >= a;
        for (int c = 0; c < n; ++c)
            std::swap(square[static_cast<std::size_t>(a * n + c)],
                      square[static_cast<std::size_t>(b * n + c)]);
        typeSquare(square, 0);
    }

private slots:
    void play() {
        openWindow();
        form->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->window()));
        forms::setRandomSource([this] {
            ++randomDrawn;
            if (randomNumbers.empty())
                return 0.999f; // past the plan: keeps a wrong hint from spinning for ever
            const float r = randomNumbers.front();
            randomNumbers.pop_front();
            return r;
        });
        step = QStringLiteral("load");
        for (int k = 1; k <= 64; ++k)
            model.enabled[k] = false;
        compare();

        QElapsedTimer elapsed;
        elapsed.start();
        for (int s = 0; s < Steps && !QTest::currentTestFailed(); ++s) {
            const int roll = pick(1, 1000);
            if (roll <= 360)
                typeSomething();
            else if (roll <= 380)
                paste();
            else if (roll <= 540)
                leaveABox();
            else if (roll <= 640)
                hint();
            else if (roll <= 700)
                pauseSwitch();
            else if (roll <= 730)
                reset();
            else if (roll <= 750)
                startGame();
            else if (roll <= 820)
                sizeChoice(pick(1, 5), chance(50));
            else if (roll <= 920)
                ticks();
            else if (roll <= 945) {
                plainWin();
            } else if (roll <= 965) {
                hintedWin(pick(1, 3));
            } else if (roll <= 980) {
                // Every cell from hints: a cheat, on the small boards.
                if (model.n <= 5) {
                    newGame();
                    for (int i = 0; i < model.cells() && !model.idle && !QTest::currentTestFailed();
                         ++i)
                        hint();
                }
            } else if (roll <= 990) {
                nearWin();
            } else if (roll <= 995) {
                winWithRepeats();
            } else {
                typeSomething();
            }
        }
        if (QTest::currentTestFailed())
            return;

        QStringList report;
        for (const auto& [kind, number] : actions)
            report << QStringLiteral("%1 %2").arg(kind).arg(number);
        qInfo("%d steps in %lld ms", Steps, static_cast<long long>(elapsed.elapsed()));
        qInfo("actions: %s", qPrintable(report.join(QStringLiteral(", "))));
        report.clear();
        for (const auto& [caption, number] : messages)
            report << QStringLiteral("%1 %2").arg(caption).arg(number);
        qInfo("messages: %s", qPrintable(report.join(QStringLiteral(", "))));
        report.clear();
        for (const auto& [kind, number] : model.wins)
            report << QStringLiteral("%1 %2").arg(kind).arg(number);
        qInfo("wins: %s", qPrintable(report.join(QStringLiteral(", "))));

        // A kind that never happened proves nothing about it.
        for (const char* kind :
             {"typing", "pasting", "typing a square", "click into a box", "Tab", "Shift+Tab",
              "click kept from its control by a repeat", "hint", "hint while paused", "pause",
              "resume", "pause switch while idle", "Reset", "Start Game", "Start Game in play",
              "size while idle", "size, Yes", "size, No", "ticks"})
            QVERIFY2(actions[QString::fromLatin1(kind)] > 0, kind);
        for (const Message& m : {notANumber, outOfRange(3), repeated, youWin, youCheat, resize})
            QVERIFY2(messages[m.caption] > 0, qPrintable(m.caption));
        for (const char* kind : {"typed", "typed, with repeated numbers", "by a hint",
                                 "by a hint while paused", "cheat"})
            QVERIFY2(model.wins[QString::fromLatin1(kind)] > 0, kind);
    }

    void cleanup() {
        forms::setRandomSource({});
        closeWindow();
    }
};

QTEST_MAIN(PlayModelTest)
#include "test_play_model.moc"

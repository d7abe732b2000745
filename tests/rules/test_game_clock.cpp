// The clock's count from tick to tick and the text it shows.
#include "rules/game_clock.h"

#include <QtTest>
#include <string>

namespace {

// Counts a clock up second by second and compares its text with known times. A count starts from a
// default ClockTime, which must read 00:00:00, and each tick feeds the previous result back into
// nextSecond, so a wrong carry shows in later rows too. The long run checks the fields after every
// tick, and the last table formats given times without counting.
rules::ClockTime afterTicks(int ticks) {
    rules::ClockTime time;
    for (int i = 0; i < ticks; ++i)
        time = rules::nextSecond(time);
    return time;
}

} // namespace

class GameClockTest : public QObject {
    Q_OBJECT

private slots:
    void clockAfterTicks_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00:00:00";
        QTest::newRow("1") << 1 << "00:00:01";
        QTest::newRow("9") << 9 << "00:00:09";
        QTest::newRow("10") << 10 << "00:00:10";
        QTest::newRow("59") << 59 << "00:00:59";
        QTest::newRow("60") << 60 << "00:01:00";
        QTest::newRow("61") << 61 << "00:01:01";
        QTest::newRow("600") << 600 << "00:10:00";
        QTest::newRow("3599") << 3599 << "00:59:59";
        QTest::newRow("3600") << 3600 << "01:00:00";
        // 3661 = 3600 + 60 + 1, so each field shows 1 and swapped fields would go unseen here; the
        // table for clockText uses different numbers for that.
        QTest::newRow("3661") << 3661 << "01:01:01";
        QTest::newRow("35999") << 35999 << "09:59:59";
        QTest::newRow("36000") << 36000 << "10:00:00";
        QTest::newRow("359999") << 359999 << "99:59:59";
        // Hours do not wrap at 24 or at 100: the field grows to three digits.
        QTest::newRow("360000") << 360000 << "100:00:00";
    }

    void clockAfterTicks() {
        QFETCH(int, ticks);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(rules::clockText(afterTicks(ticks))), text);
    }

    // Between ticks the minutes and seconds stay below 60 and the text holds no blank.
    void clockNeverShowsSixty() {
        rules::ClockTime time;
        for (int tick = 1; tick <= 360000; ++tick) {
            time = rules::nextSecond(time);
            // A plain condition keeps the 360,000 rounds cheap, as the message is built only on a
            // failure.
            if (time.seconds < 0 || time.seconds > 59 || time.minutes < 0 || time.minutes > 59)
                QFAIL(qPrintable(QStringLiteral("tick %1 leaves %2:%3:%4")
                                     .arg(tick)
                                     .arg(time.hours)
                                     .arg(time.minutes)
                                     .arg(time.seconds)));
            // Padding with blanks instead of zeros would show up here, as in " 1:00:00".
            if (rules::clockText(time).find(' ') != std::string::npos)
                QFAIL("a blank in the clock text");
        }
        // 360,000 seconds are exactly 100 hours. The parentheses keep the commas inside the braces
        // from splitting the macro's arguments.
        QCOMPARE(time, (rules::ClockTime{100, 0, 0}));
    }

    void clockText_data() {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("single digits") << 5 << 7 << 9 << "05:07:09";
        QTest::newRow("two digits") << 12 << 34 << 56 << "12:34:56";
        QTest::newRow("three-digit hours") << 123 << 0 << 5 << "123:00:05";
        // Two digits are the least width for hours, not the most.
        QTest::newRow("many hours") << 32767 << 59 << 59 << "32767:59:59";
    }

    void clockText() {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(rules::clockText({hours, minutes, seconds})), text);
    }
};

QTEST_APPLESS_MAIN(GameClockTest)
#include "test_game_clock.moc"

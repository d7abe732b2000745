// The verdict on a typed text and the cell a hint picks.
#include "rules/board_sizes.h"
#include "rules/entry_rules.h"

#include <QtTest>
#include <cstring>
#include <string>

using rules::EntryVerdict;

// Checks how a typed text is judged against a board size, and which cell a number from 0 up to 1
// picks. Both run as Qt Test tables: a slot ending in _data fills the rows, and the slot of the
// same name then runs once per row and fetches the columns by name. The declarations here let
// std::string and the verdict's kind serve as column types. The last test has no table: it sweeps
// bit patterns through floatFromBits and looks only at whether the cell lies on the board.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(EntryVerdict::Kind)

namespace {

// Copies the bytes, because reading an integer through a float pointer is undefined behaviour in
// C++. The float must be four bytes wide, like the integer.
float floatFromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

class EntryRulesTest : public QObject {
    Q_OBJECT

private slots:
    void verdict_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<EntryVerdict::Kind>("kind");
        QTest::addColumn<int>("value");
        const auto accepted = EntryVerdict::Accepted;
        const auto range = EntryVerdict::OutOfRange;
        const auto nan = EntryVerdict::NotANumber;

        // An empty text counts as the value 0, while a text of blanks alone, further down, is no
        // number.
        QTest::newRow("empty is an empty cell") << std::string() << 8 << accepted << 0;
        QTest::newRow("5") << std::string("5") << 8 << accepted << 5;
        QTest::newRow("07") << std::string("07") << 8 << accepted << 7;
        QTest::newRow("+3") << std::string("+3") << 8 << accepted << 3;
        QTest::newRow("1.") << std::string("1.") << 8 << accepted << 1;
        QTest::newRow("blanks around") << std::string(" 5 ") << 8 << accepted << 5;
        QTest::newRow("1.9 by its whole part") << std::string("1.9") << 8 << accepted << 1;
        // The limit applies to the whole part: 64.5 is above 8 · 8 = 64, but its whole part 64
        // still fits. Comparing the full value would refuse it.
        QTest::newRow("64.5 at 8") << std::string("64.5") << 8 << accepted << 64;
        QTest::newRow("9.9 at 3") << std::string("9.9") << 3 << accepted << 9;

        // A whole part of 0 is an empty cell.
        QTest::newRow("0") << std::string("0") << 8 << accepted << 0;
        QTest::newRow("00") << std::string("00") << 8 << accepted << 0;
        QTest::newRow(".5") << std::string(".5") << 8 << accepted << 0;
        QTest::newRow("-0") << std::string("-0") << 8 << accepted << 0;
        // The 1 stands at the 999th decimal place, far below the smallest double. Underflow on
        // conversion must not turn the text into a refusal.
        QTest::newRow("tiny fraction below double range")
            << "0." + std::string(998, '0') + "1" << 8 << accepted << 0;

        QTest::newRow("-1") << std::string("-1") << 8 << range << 0;
        // The whole part is rounded down, not towards zero, so -0.5 gives -1 and is out of range.
        // Cutting off the fraction would give 0 and pass as an empty cell.
        QTest::newRow("-0.5 has whole part -1") << std::string("-0.5") << 8 << range << 0;
        QTest::newRow("-.5") << std::string("-.5") << 3 << range << 0;
        // This is 10^999, while a double ends near 1.8 · 10^308. Overflow still has to be told
        // apart from a text that is no number.
        QTest::newRow("1000 digits") << "1" + std::string(999, '0') << 8 << range << 0;
        // As long as the row above, but worth 7: the value decides, not the length.
        QTest::newRow("1000 digits, leading zeros")
            << std::string(999, '0') + "7" << 8 << accepted << 7;
        QTest::newRow("-1000 digits") << "-" + std::string(1000, '9') << 8 << range << 0;

        QTest::newRow("ab") << std::string("ab") << 8 << nan << 0;
        QTest::newRow("a") << std::string("a") << 8 << nan << 0;
        QTest::newRow("+") << std::string("+") << 8 << nan << 0;
        QTest::newRow("-") << std::string("-") << 8 << nan << 0;
        QTest::newRow(".") << std::string(".") << 8 << nan << 0;
        QTest::newRow("-.") << std::string("-.") << 8 << nan << 0;
        QTest::newRow("blanks only") << std::string("  ") << 8 << nan << 0;
        // The C library's strtod reads 1e2 as 100 and inf as infinity, so a bare library
        // conversion would accept too much here.
        QTest::newRow("1e2") << std::string("1e2") << 8 << nan << 0;
        QTest::newRow("&H1") << std::string("&H1") << 8 << nan << 0;
        QTest::newRow("inf") << std::string("inf") << 8 << nan << 0;
        QTest::newRow("two points") << std::string("1.2.") << 8 << nan << 0;
        QTest::newRow("two signs") << std::string("+-1") << 8 << nan << 0;
        QTest::newRow("sign after") << std::string("1-") << 8 << nan << 0;
        QTest::newRow("inner blank") << std::string("1 2") << 8 << nan << 0;
        QTest::newRow("tab is no blank") << std::string("\t5") << 8 << nan << 0;
        QTest::newRow("thousands") << std::string("1,0") << 8 << nan << 0;
        // The bytes are the UTF-8 form of a digit outside ASCII; only 0 to 9 count as digits.
        QTest::newRow("arabic-indic three") << std::string("\xd9\xa3") << 8 << nan << 0;
        QTest::newRow("fullwidth five") << std::string("\xef\xbc\x95") << 8 << nan << 0;
        QTest::newRow("stray byte") << std::string("5\xff") << 8 << nan << 0;
        // The explicit length 2 keeps the nul in the string. Without it the text would end after
        // the 5 and be accepted.
        QTest::newRow("embedded nul") << std::string("5\0", 2) << 8 << nan << 0;

        // The ends of the range at every size.
        for (int n : rules::BoardSizes) {
            // At size 3 this gives 1 and 9 as accepted and 10 as out of range.
            const int top = n * n;
            const QByteArray size = QByteArray::number(n);
            QTest::newRow("1 at " + size) << std::string("1") << n << accepted << 1;
            QTest::newRow("n² at " + size) << std::to_string(top) << n << accepted << top;
            QTest::newRow("n²+1 at " + size) << std::to_string(top + 1) << n << range << 0;
        }
    }

    void verdict() {
        QFETCH(std::string, text);
        QFETCH(int, n);
        QFETCH(EntryVerdict::Kind, kind);
        QFETCH(int, value);
        const EntryVerdict verdict = rules::judgeEntry(text, n);
        QCOMPARE(verdict.kind, kind);
        // A refused text has no value to compare; the 0 in its row only fills the column.
        if (kind == EntryVerdict::Accepted)
            QCOMPARE(verdict.value, value);
    }

    void hintCell_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("cell");
        for (int n : rules::BoardSizes) {
            const QByteArray size = QByteArray::number(n);
            QTest::newRow("0 at " + size) << 0.0f << n << 1;
            // The largest single-precision number below 1.
            QTest::newRow("1-2^-24 at " + size) << 1.0f - 0x1p-24f << n << n * n;
        }
        // The expected cell is r · n² rounded down, plus 1: 0.5 · 64 = 32 gives 33, and at size 3
        // 0.5 · 9 = 4.5 gives 5.
        QTest::newRow("half at 8") << 0.5f << 8 << 33;
        QTest::newRow("half at 3") << 0.5f << 3 << 5;
        QTest::newRow("quarter at 4") << 0.25f << 4 << 5;
        QTest::newRow("third at 3") << 1.0f / 3.0f << 3 << 4;
        QTest::newRow("0.1 at 7") << 0.1f << 7 << 5;
        // Here the exact product is just below 7 (cell 7) but a·n, rounded to single precision,
        // is 7 exactly: the pick is cell 8.
        QTest::newRow("rounding up at 3") << 0x1.8e38e2p-1f << 3 << 8;
        // Likewise the exact product is just below 9 at n = 5.
        QTest::newRow("rounding up at 5") << 0x1.70a3d6p-2f << 5 << 10;
    }

    void hintCell() {
        QFETCH(float, r);
        QFETCH(int, n);
        QFETCH(int, cell);
        QCOMPARE(rules::hintCell(r, n), cell);
    }

    // Every single-precision number below 1 picks a cell of the board: all of the top ones,
    // where rounding could carry past n², and a spread over the rest.
    void hintCellStaysOnTheBoard() {
        // The bit pattern of 1.0f. Patterns of non-negative floats sort like their values, so
        // counting up from 0 walks from 0.0 to just below 1.
        const std::uint32_t one = 0x3f800000u;
        for (int n : rules::BoardSizes) {
            // Strides of 4093 cover the low part. The last stride lands at most 4092 past one -
            // 65536, so over 61,000 patterns right under 1.0 are tried one by one.
            for (std::uint32_t bits = 0; bits < one; bits += bits < one - 65536 ? 4093 : 1) {
                const int k = rules::hintCell(floatFromBits(bits), n);
                if (k < 1 || k > n * n)
                    QFAIL(qPrintable(QStringLiteral("n=%1 r bits %2 gives %3")
                                         .arg(n)
                                         .arg(bits, 8, 16, QLatin1Char('0'))
                                         .arg(k)));
            }
        }
    }
};

// The rules need no application object or event loop, so the main function creates none.
QTEST_APPLESS_MAIN(EntryRulesTest)
#include "test_entry_rules.moc"

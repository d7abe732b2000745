// The reference squares, the lines and their total, and the hint threshold.
#include "rules/board_lines.h"
#include "rules/magic_square.h"

#include <QtTest>
#include <set>

using rules::Cells;

// Checks the reference square of each board size, the lines that make a win, their total and the
// hint threshold. The helpers bridge two ways of counting: Cells is indexed from 1, row by row,
// while the expected tables are vectors or lists that start at 0. The square tests compare cell by
// cell and then test the magic property through allLinesReach, which the win table later tries on
// boards of size 3. The declarations let vectors and Cells serve as table columns.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(rules::Cells)

namespace {

Cells squareOf(int n) {
    Cells square;
    rules::buildReferenceSolution(n, square);
    return square;
}

// Reads only the first n² cells, so whatever a larger square left above them does not disturb a
// comparison.
std::vector<int> rowsOf(const Cells& square, int n) {
    std::vector<int> cells;
    for (int k = 1; k <= n * n; ++k)
        cells.push_back(square[k]);
    return cells;
}

// Fills from cell 1 and leaves the cells after the list as a new Cells has them. More than 64
// values would throw at cell 65.
Cells cellsFrom(std::initializer_list<int> values) {
    Cells cells;
    int k = 1;
    for (int v : values)
        cells[k++] = static_cast<Cells::Value>(v);
    return cells;
}

} // namespace

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void referenceSquare_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<std::vector<int>>("rows");
        QTest::newRow("3") << 3 << std::vector<int>{8, 1, 6, 3, 5, 7, 4, 9, 2};
        QTest::newRow("4") << 4 << std::vector<int>{16, 2, 3, 13, 5, 11, 10, 8,
                                                    9,  7, 6, 12, 4, 14, 15, 1};
        QTest::newRow("5") << 5 << std::vector<int>{17, 24, 1,  8,  15, 23, 5, 7,  14, 16, 4, 6, 13,
                                                    20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9};
        QTest::newRow("7") << 7
                           << std::vector<int>{30, 39, 48, 1,  10, 19, 28, 38, 47, 7,  9,  18, 27,
                                               29, 46, 6,  8,  17, 26, 35, 37, 5,  14, 16, 25, 34,
                                               36, 45, 13, 15, 24, 33, 42, 44, 4,  21, 23, 32, 41,
                                               43, 3,  12, 22, 31, 40, 49, 2,  11, 20};
        QTest::newRow("8") << 8
                           << std::vector<int>{46, 56, 3,  25, 32, 6,  49, 43, 63, 37, 18, 12, 13,
                                               23, 36, 58, 17, 11, 64, 38, 35, 57, 14, 24, 4,  26,
                                               45, 55, 50, 44, 31, 5,  60, 34, 21, 15, 10, 20, 39,
                                               61, 41, 51, 8,  30, 27, 1,  54, 48, 7,  29, 42, 52,
                                               53, 47, 28, 2,  22, 16, 59, 33, 40, 62, 9,  19};
    }

    // Cell for cell as the table gives it, magic, and every number once.
    void referenceSquare() {
        QFETCH(int, n);
        QFETCH(std::vector<int>, rows);
        const Cells square = squareOf(n);
        QCOMPARE(rowsOf(square, n), rows);

        // A set drops repeats. With n² members, least 1 and greatest n², it must hold each number
        // from 1 to n² once. The comparison above has already tied these rows to the built square.
        const std::set<int> numbers(rows.begin(), rows.end());
        QCOMPARE(static_cast<int>(numbers.size()), n * n);
        QCOMPARE(*numbers.begin(), 1);
        QCOMPARE(*numbers.rbegin(), n * n);
        QVERIFY(rules::allLinesReach(square, n, rules::lineTotal(n)));
    }

    // The square depends on the size alone, whatever was built before.
    void referenceSquareDependsOnSizeAlone() {
        // One Cells is reused on purpose, so that each build starts on the remains of the last.
        Cells square;
        rules::buildReferenceSolution(8, square);
        const Cells eight = square;
        for (int n : {3, 5, 4, 7})
            rules::buildReferenceSolution(n, square);
        rules::buildReferenceSolution(3, square);
        // Only the nine cells of the board are compared, because the cells above them still hold
        // numbers of the larger squares. After the size 8 build all 64 cells are fresh and the
        // whole object can be compared.
        QCOMPARE(rowsOf(square, 3), rowsOf(squareOf(3), 3));
        rules::buildReferenceSolution(8, square);
        QCOMPARE(square, eight);
    }

    void cellsAboveTheBoardAreKept() {
        Cells square;
        rules::buildReferenceSolution(8, square);
        rules::buildReferenceSolution(3, square);
        const Cells eight = squareOf(8);
        // Cell 10 is the first one past a 3 x 3 board; building size 3 over size 8 must leave it
        // and the rest alone.
        for (int k = 10; k <= 64; ++k)
            QCOMPARE(square[k], eight[k]);
    }

    void outOfRangeCellIsRefused() {
        Cells cells;
        // Cells run from 1 to 64, so a zero-based index fails loudly here instead of reading a
        // neighbour.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cells[0]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cells[65]);
    }

    void lineTotal_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("threshold");
        // The total is n · (n² + 1) / 2, here 3 · 10 / 2 = 15. The thresholds in this table equal
        // seven tenths of n² rounded down: 6.3 gives 6, and 17.5 at size 5 gives 17.
        QTest::newRow("3") << 3 << 15.0 << 6;
        QTest::newRow("4") << 4 << 34.0 << 11;
        QTest::newRow("5") << 5 << 65.0 << 17;
        QTest::newRow("7") << 7 << 175.0 << 34;
        QTest::newRow("8") << 8 << 260.0 << 44;
    }
    void lineTotal() {
        QFETCH(int, n);
        QFETCH(double, total);
        QFETCH(int, threshold);
        QCOMPARE(rules::lineTotal(n), total);
        QCOMPARE(rules::hintThreshold(n), threshold);
    }

    void linesInTestOrder() {
        const auto three = rules::boardLines(3);
        // Columns come first, then rows, then the diagonal from the top left and the one from the
        // top right. The comparison is by position, so a change of order fails.
        const std::vector<std::vector<int>> expected{{1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 2, 3},
                                                     {4, 5, 6}, {7, 8, 9}, {1, 5, 9}, {3, 5, 7}};
        QCOMPARE(three, expected);
        const auto eight = rules::boardLines(8);
        // Eight columns, eight rows and two diagonals. The diagonals are therefore at 16 and 17,
        // stepping by n + 1 = 9 from cell 1 and by n - 1 = 7 from cell 8.
        QCOMPARE(eight.size(), std::size_t(18));
        QCOMPARE(eight[16], (std::vector<int>{1, 10, 19, 28, 37, 46, 55, 64}));
        QCOMPARE(eight[17], (std::vector<int>{8, 15, 22, 29, 36, 43, 50, 57}));
    }

    void winTest_data() {
        QTest::addColumn<Cells>("entries");
        QTest::addColumn<bool>("won");
        QTest::newRow("reference") << cellsFrom({8, 1, 6, 3, 5, 7, 4, 9, 2}) << true;
        // A win asks only for the sums, so repeated numbers count: 5 + 5 + 5 = 15 on every line.
        QTest::newRow("all fives") << cellsFrom({5, 5, 5, 5, 5, 5, 5, 5, 5}) << true;
        QTest::newRow("diagonal misses") << cellsFrom({3, 5, 7, 8, 1, 6, 4, 9, 2}) << false;
        // Every row and column reaches 15, and so does one diagonal; the other has 12.
        QTest::newRow("main diagonal alone misses")
            << cellsFrom({4, 6, 5, 5, 4, 6, 6, 5, 4}) << false;
        // Rows, columns and the main diagonal (5 + 4 + 6) give 15, but 4 + 4 + 4 gives 12. With
        // the row above, this shows that each diagonal is tested by itself.
        QTest::newRow("other diagonal alone misses")
            << cellsFrom({5, 6, 4, 6, 4, 5, 4, 5, 6}) << false;
        QTest::newRow("empty") << cellsFrom({}) << false;
        // The empty last cell counts as 0 and leaves its row, its column and the main diagonal at
        // 13.
        QTest::newRow("one short") << cellsFrom({8, 1, 6, 3, 5, 7, 4, 9, 0}) << false;
    }
    void winTest() {
        QFETCH(Cells, entries);
        QFETCH(bool, won);
        // The boards above are all 3 x 3, hence the fixed size and its total of 15.
        QCOMPARE(rules::allLinesReach(entries, 3, 15), won);
    }
};

QTEST_APPLESS_MAIN(RulesTest)
#include "test_rules.moc"

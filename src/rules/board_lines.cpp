/*
 * Works out the lines of an n by n board as cell numbers and checks the entries against the total.
 * allLinesReach builds the lines afresh on each call and gets the total from its caller.
 */
#include "rules/board_lines.h"

#include <cmath>
#include <cstdint>

namespace rules {

double lineTotal(int n) {
    // For n = 3 this is 0.5 * 3 * (1 + 9) = 15.
    return 0.5 * n * (1 + std::pow(static_cast<double>(n), 2.0));
}

std::vector<std::vector<int>> boardLines(int n) {
    std::vector<std::vector<int>> lines;
    lines.reserve(static_cast<std::size_t>(2 * n + 2));
    // A line is a first cell and a fixed step. For n = 3 the diagonals are line(1, 4), cells 1, 5,
    // 9, and line(3, 2), cells 3, 5, 7.
    const auto line = [n](int first, int step) {
        std::vector<int> cells;
        for (int i = 0; i < n; ++i)
            cells.push_back(first + i * step);
        return cells;
    };
    for (int column = 1; column <= n; ++column)
        lines.push_back(line(column, n));
    for (int rowStart = 1; rowStart <= (n - 1) * n + 1; rowStart += n)
        lines.push_back(line(rowStart, 1));
    lines.push_back(line(1, n + 1));
    lines.push_back(line(n, n - 1));
    return lines;
}

bool allLinesReach(const Cells& entries, int n, double total) {
    for (const auto& cells : boardLines(n)) {
        std::int16_t sum = 0;
        for (int cell : cells)
            sum = static_cast<std::int16_t>(sum + entries[cell]);
        if (sum != total)
            return false;
    }
    return true;
}

int hintThreshold(int n) {
    // For n = 8, 44.8 becomes 44.
    return static_cast<int>(std::floor((0.7 * n) * n));
}

} // namespace rules

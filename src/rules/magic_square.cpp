#include "rules/magic_square.h"

#include <cstdlib>
#include <utility>

namespace rules {

namespace {

void exchange(Cells& square, int a, int b) {
    std::swap(square[a], square[b]);
}

// From the middle of the top row each number goes one up and one right, wrapping at the edges;
// from the top-right corner or onto a taken cell it goes one down instead.
void walk(int n, Cells& square) {
    int p = (n + 1) / 2;
    for (int i = 1; i <= n * n; ++i) {
        if (i != 1) {
            const bool top = p <= n && p > 0;
            const bool lastColumn = p % n == 0;
            const auto toTargetOrDown = [&](int target) {
                p = square[target] == 0 ? target : p + n;
            };
            if (top && !lastColumn)
                toTargetOrDown(p + n * (n - 1) + 1);
            else if (lastColumn && !top)
                toTargetOrDown(p - (2 * n - 1));
            else if (top && lastColumn)
                p += n;
            else
                toTargetOrDown(p - (n - 1));
        }
        square[p] = static_cast<Cells::Value>(i);
    }
}

// From p, each step moves p on and exchanges the cell there with the cell one more step on.
void exchangeSteps(Cells& square, int p, std::initializer_list<int> steps) {
    for (int step : steps) {
        p += step;
        exchange(square, p, p + step);
    }
}

// Reverses both diagonals of the 4 x 4 board.
void exchangesOfFour(Cells& square) {
    exchangeSteps(square, -14, {15, 5});
    exchangeSteps(square, -5, {9, 3});
}

void exchangesOfEight(Cells& square) {
    // Both diagonals of each 4 x 4 quarter reversed.
    for (int start : {-26, -22, 6, 10}) {
        exchangeSteps(square, start, {27, 9});
        exchangeSteps(square, start + 9, {21, 7});
    }
    // Four pairs of 2 x 2 blocks exchanged whole.
    constexpr std::pair<int, int> blockPairs[] = {{54, 1}, {42, 7}, {18, 19}, {14, 21}};
    for (auto [offset, firstCell] : blockPairs) {
        for (int i : {firstCell, firstCell + 8}) {
            exchange(square, i, i + offset);
            exchange(square, i + 1, i + 1 + offset);
        }
    }
}

} // namespace

int constructionMethod(int n) {
    return std::abs(n % 2) == 1 ? 1 : 2;
}

void buildReferenceSolution(int n, Cells& square) {
    for (int i = 1; i <= n * n; ++i)
        square[i] = 0;
    if (constructionMethod(n) == 1) {
        walk(n, square);
        return;
    }
    for (int i = 1; i <= n * n; ++i)
        square[i] = static_cast<Cells::Value>(i);
    if (n == 4)
        exchangesOfFour(square);
    else if (n == 8)
        exchangesOfEight(square);
}

} // namespace rules

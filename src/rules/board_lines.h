// The lines of a board, the total each must reach, and when a game is won.
#pragma once

#include "rules/cells.h"

#include <vector>

namespace rules {

// n(n² + 1)/2: 15, 34, 65, 175, 260 for the offered sizes.
double lineTotal(int n);

// The 2n + 2 lines in the order the win check sums them: the columns from the left, the rows
// from the top, the main diagonal, then the anti-diagonal. Each line lists its cells in order.
std::vector<std::vector<int>> boardLines(int n);

// True when the sum of every line equals the total. Only the sums count: not whether the cells
// are filled or the numbers differ. Stops at the first line that misses.
bool allLinesReach(const Cells& entries, int n, double total);

// The number of hints from which a win is reported as cheating: the whole part of (0.7n)·n.
int hintThreshold(int n);

} // namespace rules

// The reference square of each board size, from which hints are drawn.
#pragma once

#include "rules/cells.h"

namespace rules {

// 1: the stepwise walk (odd n); 2: numbers in cell order, then fixed exchanges (even n).
int constructionMethod(int n);

// Writes an equal-sum square of 1..n² into cells 1..n² and leaves the cells above n² alone.
// The square depends on n alone.
void buildReferenceSolution(int n, Cells& square);

} // namespace rules

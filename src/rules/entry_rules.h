// What the game makes of a text typed into a box, and where a hint goes.
#pragma once

#include <string_view>

namespace rules {

struct EntryVerdict {
    enum Kind { NotANumber, OutOfRange, Accepted };
    Kind kind = NotANumber;
    // For an accepted text: the entry to store, 0 for an empty cell, else 1..n².
    int value = 0;

    friend bool operator==(const EntryVerdict&, const EntryVerdict&) = default;
};

// The text is UTF-8. A number is, after trimming blanks, an optional sign and decimal digits
// with at most one decimal point and at least one digit; it is judged by its whole part (the
// greatest whole number not above it), which must lie from 0 to n². The empty text is an empty
// cell; a whole part of 0 is accepted as an empty cell too.
EntryVerdict judgeEntry(std::string_view text, int n);

// The cell a hint picks from a random number r in [0, 1): the whole part of (r·n)·n, each
// product rounded to single precision, plus 1. Always 1..n².
int hintCell(float r, int n);

} // namespace rules

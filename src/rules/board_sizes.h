// The board sizes the game offers, each with the size option that chooses it.
#pragma once

#include <array>
#include <stdexcept>

namespace rules {

// Option1(1) to Option1(5), in order; 6 is not offered.
inline constexpr std::array<int, 5> BoardSizes = {3, 4, 5, 7, 8};
// The size a game has before the player picks one.
inline constexpr int StartBoardSize = 8;

// The board size that size option 1..5 chooses.
constexpr int sizeOfOption(int option) {
    if (option < 1 || option > static_cast<int>(BoardSizes.size()))
        throw std::out_of_range("Subscript out of range");
    return BoardSizes[static_cast<std::size_t>(option - 1)];
}

// The size option (1..5) that chooses board size n, or 0 for a size that is not offered.
constexpr int optionOfSize(int n) {
    for (std::size_t i = 0; i < BoardSizes.size(); ++i)
        if (BoardSizes[i] == n)
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace rules

// One value per cell of the board, cells numbered 1 to 64 row by row from the top left.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

namespace rules {

inline constexpr int MaxCells = 64;

class Cells {
public:
    using Value = std::int16_t;

    Value& operator[](int cell) {
        if (cell < 1 || cell > MaxCells)
            throw std::out_of_range("Subscript out of range");
        return values_[static_cast<std::size_t>(cell - 1)];
    }
    Value operator[](int cell) const { return const_cast<Cells&>(*this)[cell]; }

    friend bool operator==(const Cells&, const Cells&) = default;

private:
    std::array<Value, MaxCells> values_{};
};

} // namespace rules

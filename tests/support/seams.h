// The test seams: the only places where a test stands in for something the program normally does
// for itself. Everything else a test touches is the real widget or the real function.
//
//   message box script   forms::setMessageBoxScript (src/forms/message_box.h). While installed,
//                        MsgBox asks the script instead of opening a modal box. MessageScript
//                        (support/message_script.h) answers and records every box.
//   random source        forms::setRandomSource (src/forms/random.h). While installed, Rnd
//                        returns its numbers and Randomize leaves it alone. FixedRandom below
//                        replays a list.
//   registry store       platform::registryStore() (src/platform/registry.h). Off Windows the
//                        program reads this in-process store, empty until a test fills it.
//
// Every fixture holds a SeamGuard, so each test starts with all three at rest and leaves them so,
// whatever it installed and however it ended.
#pragma once

#include "forms/message_box.h"
#include "forms/random.h"
#include "platform/registry.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace testing {

// No script, the real generator, an empty registry.
inline void resetSeams() {
    forms::setMessageBoxScript({});
    forms::setRandomSource({});
    platform::registryStore().clear();
}

// Resets the seams when made and again when gone.
class SeamGuard {
public:
    SeamGuard() { resetSeams(); }
    ~SeamGuard() { resetSeams(); }
    SeamGuard(const SeamGuard&) = delete;
    SeamGuard& operator=(const SeamGuard&) = delete;
};

// Replays a fixed list of random numbers, round and round, and counts how many were drawn.
class FixedRandom {
public:
    explicit FixedRandom(std::vector<float> numbers) : numbers_(std::move(numbers)) {
        forms::setRandomSource([this] {
            const float r = numbers_[next_ % numbers_.size()];
            ++next_;
            return r;
        });
    }
    ~FixedRandom() { forms::setRandomSource({}); }
    FixedRandom(const FixedRandom&) = delete;
    FixedRandom& operator=(const FixedRandom&) = delete;
    std::size_t drawn() const { return next_; }

private:
    std::vector<float> numbers_;
    std::size_t next_ = 0;
};

// The number that makes a hint on an n x n board pick cell k: the middle of the cell's share.
inline float pickOfCell(int k, int n) {
    return (static_cast<float>(k) - 0.5f) / static_cast<float>(n * n);
}

// Numbers that pick the given cells, one per hint, in order.
inline std::vector<float> picksOfCells(std::initializer_list<int> cells, int n) {
    std::vector<float> numbers;
    for (int k : cells)
        numbers.push_back(pickOfCell(k, n));
    return numbers;
}

} // namespace testing

// Any text at any board size gets a verdict, never a crash, and an accepted text is an entry
// of the board. Texts of one or two decimal digits always read as their value.
#include "rules/entry_rules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int Sizes[] = {3, 4, 5, 7, 8};

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool isDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string padded = " " + std::string(text) + " ";
    for (int n : Sizes) {
        const rules::EntryVerdict verdict = rules::judgeEntry(text, n);
        check(verdict.kind == rules::EntryVerdict::NotANumber ||
              verdict.kind == rules::EntryVerdict::OutOfRange ||
              verdict.kind == rules::EntryVerdict::Accepted);
        if (verdict.kind == rules::EntryVerdict::Accepted)
            check(verdict.value >= 0 && verdict.value <= n * n);

        if (!text.empty() && text.size() <= 2 && isDigits(text)) {
            const int value = std::stoi(std::string(text));
            check(value <= n * n
                      ? verdict == rules::EntryVerdict{rules::EntryVerdict::Accepted, value}
                      : verdict.kind == rules::EntryVerdict::OutOfRange);
        }
        // Blanks around a text change nothing but for the empty text, an empty cell, where
        // blanks alone are no number.
        if (!text.empty())
            check(rules::judgeEntry(padded, n) == verdict);
    }
    return 0;
}

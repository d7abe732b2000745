#include "rules/entry_rules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace rules {

namespace {

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a plain decimal number, or nothing when the text is not one.
bool readDecimal(std::string_view text, double& value) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int digits = 0;
    int points = 0;
    for (char c : text) {
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    if (digits == 0 || points > 1)
        return false;
    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double, or a fraction too small for one: the fraction keeps its sign,
        // so that its whole part is 0, or -1 below 0.
        const bool wholeDigits =
            text.substr(0, text.find('.')).find_first_not_of('0') != std::string_view::npos;
        magnitude = wholeDigits ? std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::denorm_min();
    } else if (error != std::errc{} || end != text.data() + text.size())
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

EntryVerdict judgeEntry(std::string_view text, int n) {
    if (text.empty())
        return {EntryVerdict::Accepted, 0};
    double value = 0;
    if (!readDecimal(trimBlanks(text), value))
        return {EntryVerdict::NotANumber, 0};
    const double whole = std::floor(value);
    if (whole < 0 || whole > static_cast<double>(n) * n)
        return {EntryVerdict::OutOfRange, 0};
    return {EntryVerdict::Accepted, static_cast<int>(whole)};
}

int hintCell(float r, int n) {
    const float size = static_cast<float>(n);
    const float a = r * size;
    const float b = a * size;
    return static_cast<int>(std::floor(b)) + 1;
}

} // namespace rules

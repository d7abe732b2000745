#include "forms/random.h"

#include <chrono>
#include <random>
#include <utility>

namespace forms {

namespace {

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

RandomSource& source() {
    static RandomSource installed;
    return installed;
}

} // namespace

float Rnd() {
    if (source())
        return source()();
    // 24 random bits make every float of [0, 1) with the spacing of the largest ones, and
    // never reach 1.
    const auto bits = generator()() >> 8;
    return static_cast<float>(bits) / 16777216.0f;
}

void Randomize() {
    if (source())
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::mt19937::result_type>(now));
}

void setRandomSource(RandomSource installed) {
    source() = std::move(installed);
}

} // namespace forms

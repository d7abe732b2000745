// Random numbers in single precision, reseeded from the clock.
#pragma once

#include <functional>

namespace forms {

// At least 0 and below 1.
float Rnd();
// Reseeds the generator from the clock.
void Randomize();

// While a source is installed, Rnd returns its numbers and Randomize leaves it alone; tests use
// this to replay a fixed sequence. Pass an empty function to go back to the generator.
using RandomSource = std::function<float()>;
void setRandomSource(RandomSource source);

} // namespace forms

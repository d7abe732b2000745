// Random numbers in single precision, reseeded from the clock.
#pragma once

#include <functional>

namespace forms {

// At least 0 and below 1.
float Rnd();
// Reseeds the generator from the clock.
void Randomize();

// A test seam, one of three (the others: the message box script, the in-process registry store;
// tests/support/seams.h lists them and resets them all). While a source is installed, Rnd returns
// its numbers and Randomize leaves it alone, so a test can replay a fixed sequence. Pass an empty
// function to go back to the generator.
using RandomSource = std::function<float()>;
void setRandomSource(RandomSource source);

} // namespace forms

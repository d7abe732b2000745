// The run-time failures of the platform services: a failure ends the running procedure and passes
// to its caller, where an error handler may take it.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class RunTimeError : public std::runtime_error {
public:
    // The runtime's error numbers for the failures raised here.
    static constexpr int InvalidArgument = 5; // "Invalid procedure call or argument"
    static constexpr int Overflow = 6;
    static constexpr int FileNotFound = 53;

    RunTimeError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    int number() const { return number_; }

private:
    int number_;
};

} // namespace platform

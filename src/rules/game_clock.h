// The game clock: a count of one-second ticks shown as hours, minutes and seconds.
#pragma once

#include <string>

namespace rules {

struct ClockTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// One second later; the seconds carry into the minutes and the minutes into the hours.
ClockTime nextSecond(ClockTime time);

// "hh:mm:ss", each part at least two digits ("100:00:00" from 100 hours on).
std::string clockText(const ClockTime& time);

} // namespace rules

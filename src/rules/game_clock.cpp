/*
 * Advances a clock time by one second and turns it into text, keeping no state.
 */
#include "rules/game_clock.h"

namespace rules {

ClockTime nextSecond(ClockTime time) {
    time.seconds += 1;
    if (time.seconds >= 60) {
        time.minutes += 1;
        time.seconds -= 60;
    }
    // Tested after the seconds have carried, so 00:59:59 passes through 00:60:00 to 01:00:00.
    if (time.minutes >= 60) {
        time.hours += 1;
        time.minutes -= 60;
    }
    return time;
}

std::string clockText(const ClockTime& time) {
    const auto part = [](int count) {
        std::string digits = std::to_string(count);
        return count < 10 ? "0" + digits : digits;
    };
    return part(time.hours) + ":" + part(time.minutes) + ":" + part(time.seconds);
}

} // namespace rules

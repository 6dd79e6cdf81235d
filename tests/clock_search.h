#pragma once
// Finds a clock second at which a screen that seeds its draws from the clock draws what a test
// wants. The search gives up after a bounded number of seconds, so a test asking for something
// no second gives fails at once instead of searching for ever.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace testing_support {

inline constexpr std::int64_t kFirstClockSecond = 1700000000;
inline constexpr int kClockTries = 10000;

inline std::int64_t firstSecondWhere(const std::function<bool(std::int64_t)>& wanted,
                                     std::int64_t from = kFirstClockSecond,
                                     int tries = kClockTries) {
    for (int k = 0; k < tries; ++k)
        if (wanted(from + k)) return from + k;
    throw std::runtime_error("no clock second of the " + std::to_string(tries) + " from " +
                             std::to_string(from) + " draws what the test asks for");
}

}  // namespace testing_support

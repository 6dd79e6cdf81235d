// The tests' search for a clock second that draws a wanted arrangement or order: it finds the
// first such second, and gives up on one that no second draws.

#include "clock_search.h"

#include <gtest/gtest.h>

#include "puzzle_support.h"
#include "quiz_support.h"

namespace {

TEST(ClockSearch, FindsTheFirstSecondThatDrawsWhatIsAsked) {
    EXPECT_EQ(testing_support::firstSecondWhere([](std::int64_t s) { return s % 7 == 0; }, 100),
              105);
    for (int arrangement = 1; arrangement <= 3; ++arrangement) {
        const std::int64_t s = puzzle_support::clockFor(arrangement);
        EXPECT_EQ(puzzle_support::arrangementFor(s), arrangement);
        for (std::int64_t earlier = testing_support::kFirstClockSecond; earlier < s; ++earlier)
            EXPECT_NE(puzzle_support::arrangementFor(earlier), arrangement);
    }
}

TEST(ClockSearch, GivesUpOnWhatNoSecondDraws) {
    EXPECT_THROW(puzzle_support::clockFor(4), std::runtime_error) << "there are three";
    EXPECT_THROW(quiz_support::clockWhere(
                     5, [](const std::vector<int>& order) { return order.size() != 5; }),
                 std::runtime_error);
    EXPECT_THROW(testing_support::firstSecondWhere([](std::int64_t) { return false; }, 0, 10),
                 std::runtime_error);
}

}  // namespace

/*
 * Builds a random permutation by redrawing duplicates until the list holds `count` entries.
 */
#include "levels/quiz/quiz_order.h"

#include <algorithm>

namespace levels {

std::vector<int> drawQuizOrder(engine::Random& random, int count) {
    random.between(1, count);
    std::vector<int> order;
    while (static_cast<int>(order.size()) < count) {
        const int next = random.between(1, count);
        // With a count of 3, draws 2, 2, 1, 3 give 2, 1, 3.
        if (std::find(order.begin(), order.end(), next) == order.end()) order.push_back(next);
    }
    return order;
}

}  // namespace levels

#pragma once
// The app's one random generator.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    void seed(std::int64_t wholeSeconds) { engine_.seed(static_cast<std::uint32_t>(wholeSeconds)); }
    // A whole number from lo to hi, both included.
    int between(int lo, int hi) {
        ++draws_;
        if (hi <= lo) return lo;
        const std::uint32_t span = static_cast<std::uint32_t>(hi - lo) + 1;
        return lo + static_cast<int>(engine_() % span);
    }

    // How many numbers were drawn so far: a screen that drew none did not depend on the seed.
    std::uint64_t draws() const { return draws_; }

  private:
    std::mt19937 engine_{0};
    std::uint64_t draws_ = 0;
};

}  // namespace engine

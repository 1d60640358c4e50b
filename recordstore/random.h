// The game's one pseudo-random generator, seedable for tests.
#pragma once

#include <cstdint>
#include <random>

namespace vm {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : eng_(seed) {}
    void seed(std::uint64_t s) { eng_.seed(s); }
    // A uniform number in [0, 1).
    double rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(eng_); }
    // Int(Rnd * n): a whole number in [0, n) for n > 0; 0 otherwise.
    int below(int n) {
        if (n <= 0) return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(eng_);
    }
    // A whole number in [lo, hi].
    int between(int lo, int hi) {
        if (hi < lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(eng_);
    }

private:
    std::mt19937_64 eng_;
};

}  // namespace vm

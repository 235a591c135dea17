// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace engine {

// A small seedable generator (xoshiro256**) with its own mapping to ranges,
// so the same seed draws the same numbers on every platform and library.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t seed() const { return _seed; }

    uint64_t Next();
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [min, max].
    float Range(float min, float max);
    // A float in [0, 1].
    float Value();

private:
    uint64_t _state[4]{};
    uint64_t _seed = 1;
};

} // namespace engine

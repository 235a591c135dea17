// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/CameraNoise.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace engine {

// Produces a smooth camera shake from one-dimensional gradient noise. The constructor shuffles a
// permutation and draws random gradients from the seed; Advance moves a phase through that noise
// and samples it on two channels, one for x and one for y.
CameraNoise::CameraNoise(uint64_t seed) {
    // The shake's own generator: the game's shared one is never drawn from.
    Random random(seed);
    std::array<uint8_t, 256> p{};
    std::iota(p.begin(), p.end(), static_cast<uint8_t>(0));
    for (int i = 255; i > 0; --i)
        std::swap(p[static_cast<size_t>(i)], p[static_cast<size_t>(random.Range(0, i + 1))]);
    for (size_t i = 0; i < 512; ++i)
        _permutation[i] = p[i & 255];
    for (float& g : _gradients)
        g = random.Range(-1.0f, 1.0f);
}

float CameraNoise::Gradient1D(double t, int channel) const {
    const double cell = std::floor(t);
    const float f = static_cast<float>(t - cell);
    const auto i0 = static_cast<int64_t>(cell);
    auto gradient = [&](int64_t i) {
        // Each channel reads 101 cells further on, so x and y differ. The mask wraps negative
        // cells too, and the noise repeats every 256 cells.
        size_t a = static_cast<size_t>((i + channel * 101) & 255);
        return _gradients[_permutation[a]];
    };
    const float n0 = gradient(i0) * f;
    const float n1 = gradient(i0 + 1) * (f - 1.0f);
    // The fade is flat at both ends of a cell, so neighbouring cells join without a kink; f = 0.5
    // gives 0.5.
    const float u = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    // Gradient noise peaks near half its gradients' range; doubling brings it close to [-1, 1].
    return 2.0f * (n0 + (n1 - n0) * u);
}

glm::vec2 CameraNoise::Advance(float dt) {
    // A NaN or infinite step would spoil the phase for good, so it is skipped.
    if (dt > 0 && std::isfinite(dt)) _phase += static_cast<double>(dt) * frequency * frequencyGain;
    const float gain = amplitude * amplitudeGain;
    if (gain == 0.0f) {
        _offset = {0, 0};
        return _offset;
    }
    _offset = {Gradient1D(_phase, 0) * gain, Gradient1D(_phase, 1) * gain};
    return _offset;
}

} // namespace engine

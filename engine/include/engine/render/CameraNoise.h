// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Random.h"

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// The noise stage of a follow camera: a smooth shake made from gradient
// (Perlin-style) noise. amplitudeGain and frequencyGain scale the base
// profile; an amplitude gain of 0 leaves the view still. The noise has a
// generator of its own, so shaking never draws from the game's numbers.
class CameraNoise final : public Component {
public:
    explicit CameraNoise(uint64_t seed = 0x5eedc0deULL);

    float amplitudeGain = 0.0f;
    float frequencyGain = 1.0f;
    // The profile at gains of 1: world units of displacement and noise cycles per second.
    float amplitude = 0.25f;
    float frequency = 8.0f;

    // Advances the noise by dt seconds and returns the offset of the view (world units).
    glm::vec2 Advance(float dt);
    glm::vec2 lastOffset() const { return _offset; }

private:
    float Gradient1D(double t, int channel) const;

    std::array<uint8_t, 512> _permutation{};
    std::array<float, 256> _gradients{};
    double _phase = 0;
    glm::vec2 _offset{0, 0};
};

} // namespace engine

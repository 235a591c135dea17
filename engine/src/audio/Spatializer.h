// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <glm/glm.hpp>

namespace engine {

struct StereoGain {
    float left = 1.0f;
    float right = 1.0f;
};

// Stereo gains of a positioned sound heard from the listener, in the plane of
// the game (depth is ignored: the camera sits in front of the scene).
// Full volume within minDistance, falling linearly to silence at maxDistance;
// panned by the horizontal offset, never fully out of one ear.
class Spatializer {
public:
    static constexpr float kMaxPan = 0.8f;

    static StereoGain Gains(const glm::vec2& listener, float panWidth, const glm::vec2& source,
                            float minDistance, float maxDistance);
};

} // namespace engine

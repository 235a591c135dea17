// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spatializer.h"

#include <algorithm>

namespace engine {

// Turns the distance to the source into one attenuation for both ears, then lowers the ear away
// from it by the pan.
StereoGain Spatializer::Gains(const glm::vec2& listener, float panWidth, const glm::vec2& source,
                              float minDistance, float maxDistance) {
    const glm::vec2 offset = source - listener;
    const float distance = glm::length(offset);
    float attenuation = 1.0f;
    if (distance > minDistance) {
        // The floor keeps the division finite when maxDistance is not above minDistance.
        const float span = std::max(maxDistance - minDistance, 1e-3f);
        attenuation = std::clamp(1.0f - (distance - minDistance) / span, 0.0f, 1.0f);
    }
    const float pan = panWidth > 0 ? std::clamp(offset.x / panWidth, -1.0f, 1.0f) * kMaxPan : 0.0f;
    StereoGain g;
    // The near ear stays at full: pan 0.8 gives left 0.2 and right 1.
    g.left = attenuation * std::min(1.0f, 1.0f - pan);
    g.right = attenuation * std::min(1.0f, 1.0f + pan);
    return g;
}

} // namespace engine

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/AnimationTrack.h"

#include <algorithm>

namespace engine {

// Finds a track's value at a time: KeyAt picks the last key at or before t (0 if there is none),
// and ValueAt holds that key or blends towards the next.
size_t AnimationTrack::KeyAt(float t) const {
    if (times.empty()) return 0;
    // Of keys sharing a time the last wins: times 0, 1, 1 at t = 1 give key 2.
    auto it = std::upper_bound(times.begin(), times.end(), t);
    if (it == times.begin()) return 0;
    return static_cast<size_t>(it - times.begin()) - 1;
}

glm::vec4 AnimationTrack::ValueAt(float t) const {
    if (values.empty()) return {0, 0, 0, 0};
    const size_t k = KeyAt(t);
    const bool steps = stepped || kind == Kind::Text || kind == Kind::Flag;
    if (steps || k + 1 >= times.size() || t <= times[k]) return values[k];
    const float span = times[k + 1] - times[k];
    if (span <= 0) return values[k + 1];
    const float f = std::clamp((t - times[k]) / span, 0.0f, 1.0f);
    return values[k] + (values[k + 1] - values[k]) * f;
}

} // namespace engine

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Builds a clip from its name, length, tracks and events; a length that is not finite becomes 1
// second, and one below kMinLength is raised to it.
AnimationClip::AnimationClip(std::string name, float length, std::vector<AnimationTrack> tracks,
                             std::vector<AnimationEvent> events)
    : _name(std::move(name)), _length(std::isfinite(length) ? std::max(length, kMinLength) : 1.0f),
      _tracks(std::move(tracks)), _events(std::move(events)) {
    // Stable, so events that share a time keep their given order when FireEvents walks the list.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

} // namespace engine

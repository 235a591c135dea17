// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationTrack.h"

#include <string>
#include <vector>

namespace engine {

// A named animation: tracks of keyed properties and events over `length` seconds.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, std::vector<AnimationTrack> tracks,
                  std::vector<AnimationEvent> events);

    const std::string& name() const { return _name; }
    // Seconds of one pass; never below a millisecond, so passes can be counted.
    float length() const { return _length; }
    const std::vector<AnimationTrack>& tracks() const { return _tracks; }
    // Sorted by time.
    const std::vector<AnimationEvent>& events() const { return _events; }

    static constexpr float kMinLength = 1e-3f;

private:
    std::string _name;
    float _length = 1.0f;
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

} // namespace engine

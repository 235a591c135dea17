// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <vector>

namespace engine {
class Animator;
class AnimationClip;
} // namespace engine

// A skull decoration that plays every clip of its animator once per pass, in a fresh
// random order each pass.
class Skull final : public engine::Component {
public:
    engine::Handle<engine::Animator> _animator;

    const std::vector<const engine::AnimationClip*>& clips() const { return _animationClips; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::Routine RandomPlay();
    std::vector<const engine::AnimationClip*> _animationClips;
    std::vector<const engine::AnimationClip*> _order;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/EngineSystem.h"

#include <cstddef>
#include <vector>

namespace engine {

class Animator;

// Advances every enabled animator in frame step 5, before the cameras follow
// and the frame is drawn (add it before the render system). Animators enabled
// during the pass start with the next frame.
class AnimationSystem final : public EngineSystem {
public:
    ~AnimationSystem() override;

    void OnLateFrame(float deltaTime) override;

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    size_t animatorCount() const { return _animators.size(); }

private:
    std::vector<Animator*> _animators;
    bool _advancing = false;
    bool _holes = false;
};

} // namespace engine

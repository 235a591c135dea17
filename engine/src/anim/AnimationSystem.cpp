// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"

#include <algorithm>

namespace engine {

// Advances the registered animators once per late frame. Animators join and leave through Register
// and Unregister, even from inside the pass: an entry removed then becomes a null hole, swept out
// afterwards, so the indices of the running loop stay put. On destruction the system clears each
// animator's back pointer, so that an animator outliving it does not unregister from a dead
// system.
AnimationSystem::~AnimationSystem() {
    for (Animator* a : _animators) {
        if (a) a->_system = nullptr;
    }
}

void AnimationSystem::OnLateFrame(float deltaTime) {
    _advancing = true;
    // Animators enabled by an event during the pass wait for the next frame.
    const size_t count = _animators.size();
    for (size_t i = 0; i < count; ++i) {
        if (Animator* a = _animators[i]) a->Advance(deltaTime);
    }
    _advancing = false;
    if (_holes) {
        _animators.erase(std::remove(_animators.begin(), _animators.end(), nullptr), _animators.end());
        _holes = false;
    }
}

void AnimationSystem::Register(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end())
        _animators.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it == _animators.end()) return;
    if (_advancing) {
        *it = nullptr;
        _holes = true;
    } else {
        _animators.erase(it);
    }
}

} // namespace engine

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternState.h"

#include <glm/glm.hpp>

#include <string_view>

class Game;
class NecroSkeletonController;

// What the summoned skeleton's states share: the skeleton, the run, the ground's mask, and
// the probes they ask: standing on something, a ray from the eye, a clip played through.
class NecroSkeletonStateMachine : public StateMachine {
public:
    static constexpr float kFootRadius = 0.1f;

    engine::Handle<NecroSkeletonController> necroSkeletonController;
    uint32_t ground = 0;
    engine::Handle<Game> _game;

    void OnEnterState() override {}
    void OnUpdateState() override {}
    void OnExitState() override {}

    // Its foot stands on the floor, a wall's top or a platform.
    bool onLend() const;
    bool RayCheck(uint32_t mask, glm::vec2 direction, float dist) const;

protected:
    void OnCreate() override;
    void Play(std::string_view clip) const;
    bool Finished() const;
};

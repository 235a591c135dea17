// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternState.h"

#include <string_view>

class Game;
class SkeletonController;

// What the skeleton's states share: the skeleton, the run and the ground's mask, and the two
// questions most of them ask of the animator.
class SkeletonStateMachine : public StateMachine {
public:
    engine::Handle<SkeletonController> skeletonController;
    uint32_t ground = 0;
    engine::Handle<Game> _game;

    void OnEnterState() override {}
    void OnUpdateState() override {}
    void OnExitState() override {}

protected:
    void OnCreate() override;
    void Play(std::string_view clip) const;
    // The current animator state has played through once.
    bool Finished() const;
};

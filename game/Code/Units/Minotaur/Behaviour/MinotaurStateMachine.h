// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternState.h"

class Game;
class MinotaurControler;
class PoolManager;

// What the minotaur's states share: the controller, the run, the pools, the player, and the
// look along its facing.
class MinotaurStateMachine : public StateMachine {
public:
    engine::Handle<MinotaurControler> _controler;
    engine::Handle<PoolManager> _poolManager;
    engine::Handle<Game> _game;
    engine::Handle<engine::GameObject> _player;

    void OnEnterState() override {}
    void OnUpdateState() override {}
    void OnExitState() override {}
    virtual void ResetState() {}

    // The player in line within 12 along the facing, seen from the eye.
    bool RayCheck() const;

    static constexpr float kSight = 12.0f;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

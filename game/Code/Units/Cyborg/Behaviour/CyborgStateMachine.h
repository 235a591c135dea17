// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternState.h"

class CyborgControler;
class Game;
class PoolManager;

// What the cyborg's states share: the controller, the run, the pools, the player, and the
// probes of the ground, the way ahead and the player.
class CyborgStateMachine : public StateMachine {
public:
    engine::Handle<CyborgControler> _controler;
    engine::Handle<Game> _game;
    engine::Handle<PoolManager> _poolManager;
    engine::Handle<engine::GameObject> _player;

    void OnEnterState() override {}
    void OnUpdateState() override {}
    void OnExitState() override {}
    // Timers and flags back to their first values (a cyborg drawn again starts as new).
    virtual void ResetState() {}

    // Ground ahead and below (false: a pit ahead).
    bool PitCheck() const;
    // Ground at the obstacle probe (an obstacle ahead).
    bool ObstacleCheck() const;
    // Ground under the foot.
    bool onLend() const;
    // The player within 2 along the facing, seen from the eye.
    bool RayCheck() const;
    // The player within 5 across and more than 1 above, or below.
    bool FloCheck() const;
    bool FallCheck() const;
    void JumpForce();
    float VerticalVelocity() const;

    static constexpr float kProbeRadius = 0.2f;
    static constexpr float kFootRadius = 0.1f;
    static constexpr float kSight = 2.0f;
    static constexpr float kLevelReach = 5.0f;
    static constexpr float kLevelStep = 1.0f;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    bool GroundAt(const engine::GameObject* point, float radius) const;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternState.h"

class Game;
class MinotaurControler;

// The throw: its animation calls for the shot once the arm is back (kRelease in), then standing
// again at the clip's end.
class MinotaurStateRangeAttack final : public StateMachine {
public:
    engine::Handle<MinotaurControler> _controler;
    engine::Handle<Game> _game;
    float attackDelay = kAttackTime;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override {}
    void ResetState() { attackDelay = kAttackTime; }

    static constexpr float kAttackTime = 0.6f;
    // When the clip lets the shot go.
    static constexpr float kRelease = 0.35f;

protected:
    void OnCreate() override;
};

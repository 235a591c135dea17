#pragma once
#include "Code/Utilits/PatternState.h"

class Game;
class MinotaurControler;

// The throw: its animation calls for the shot; 0.2 s, then standing again.
class MinotaurStateRangeAttack final : public StateMachine {
public:
    engine::Handle<MinotaurControler> _controler;
    engine::Handle<Game> _game;
    float attackDelay = kAttackTime;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override {}
    void ResetState() { attackDelay = kAttackTime; }

    static constexpr float kAttackTime = 0.2f;

protected:
    void OnCreate() override;
};

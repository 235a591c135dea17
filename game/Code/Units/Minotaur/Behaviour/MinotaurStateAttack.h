/*
 * Counts a swing down from a full delay, refilled when it runs out or when ResetState prepares a
 * new life.
 */
#pragma once
#include "Code/Units/Minotaur/Behaviour/MinotaurStateMachine.h"

// A swing: 0.2 s, then standing again.
class MinotaurStateAttack final : public MinotaurStateMachine {
public:
    float attackDelay = kAttackTime;

    void OnEnterState() override;
    void OnUpdateState() override;
    void ResetState() override { attackDelay = kAttackTime; }

    static constexpr float kAttackTime = 0.2f;
};

/*
 * Times one strike with a countdown that both its normal end and ResetState put back to the full
 * length.
 */
#pragma once
#include "Code/Units/Cyborg/Behaviour/CyborgStateMachine.h"

// A punch: 0.2 s, then the chase again.
class CyborgStateAttack final : public CyborgStateMachine {
public:
    float attackDelay = kAttackTime;

    void OnEnterState() override;
    void OnUpdateState() override;
    void ResetState() override { attackDelay = kAttackTime; }

    static constexpr float kAttackTime = 0.2f;
};

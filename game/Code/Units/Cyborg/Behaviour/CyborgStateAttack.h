// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Cyborg/Behaviour/CyborgStateMachine.h"

// A punch: the arm drawn back for kWindUp, then the blow while the punch lasts (kAttackTime in
// all), then the chase again (or, asleep, the wait). The cyborg's touch hurts only here, and
// only after the wind-up, so every blow it lands has shown itself coming.
class CyborgStateAttack final : public CyborgStateMachine {
public:
    float attackDelay = kAttackTime;

    void OnEnterState() override;
    void OnUpdateState() override;
    void ResetState() override { attackDelay = kAttackTime; }
    // Past the wind-up: a touch now is the blow.
    bool Striking() const { return kAttackTime - attackDelay >= kWindUp; }

    static constexpr float kAttackTime = 0.55f;
    static constexpr float kWindUp = 0.35f;
};

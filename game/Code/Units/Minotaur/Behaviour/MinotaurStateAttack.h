// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Minotaur/Behaviour/MinotaurStateMachine.h"

// A swing: the axe raised for kWindUp, then the blow while the swing lasts (kAttackTime in
// all), then standing again. Its touch hurts only here, past the wind-up.
class MinotaurStateAttack final : public MinotaurStateMachine {
public:
    float attackDelay = kAttackTime;

    void OnEnterState() override;
    void OnUpdateState() override;
    void ResetState() override { attackDelay = kAttackTime; }
    // Past the wind-up: a touch now is the blow.
    bool Striking() const { return kAttackTime - attackDelay >= kWindUp; }

    static constexpr float kAttackTime = 0.5f;
    static constexpr float kWindUp = 0.35f;
};

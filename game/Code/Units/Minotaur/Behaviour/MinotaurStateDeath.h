// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Minotaur/Behaviour/MinotaurStateMachine.h"

// Down: the reward once, the death sound by the blow's kind, a second later back to its pool.
class MinotaurStateDeath final : public MinotaurStateMachine {
public:
    float deathTimer = kLieTime;

    void OnEnterState() override;
    void OnUpdateState() override;
    void ResetState() override { deathTimer = kLieTime; }

    static constexpr float kLieTime = 1.0f;
};

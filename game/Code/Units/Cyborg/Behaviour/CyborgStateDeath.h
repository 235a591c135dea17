// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Cyborg/Behaviour/CyborgStateMachine.h"

// Down: the reward once, and a second later back to its pool.
class CyborgStateDeath final : public CyborgStateMachine {
public:
    float deathTimer = kLieTime;

    void OnEnterState() override;
    void OnUpdateState() override;
    void ResetState() override { deathTimer = kLieTime; }

    static constexpr float kLieTime = 1.0f;
};

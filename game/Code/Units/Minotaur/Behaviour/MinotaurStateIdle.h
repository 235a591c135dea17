// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Minotaur/Behaviour/MinotaurStateMachine.h"

// Standing: a player within reach is struck (it turns to face them first); after three quiet
// seconds a player in line draws a shot.
class MinotaurStateIdle final : public MinotaurStateMachine {
public:
    float firstRangeAttackTimer = kRangeAttackTime;
    float rangeAttackTimer = kRangeAttackTime;

    void OnUpdateState() override;
    void OnExitState() override { rangeAttackTimer = kRangeAttackTime; }
    void ResetState() override { rangeAttackTimer = firstRangeAttackTimer; }

    static constexpr float kRangeAttackTime = 3.0f;
};

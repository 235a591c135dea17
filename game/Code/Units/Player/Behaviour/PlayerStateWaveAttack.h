// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/PlayerState.h"

// The ultimate: a wave of 0.8 s, or the dragon form (15 s the first time, 5 s later, then 1 s back).
class PlayerStateWaveAttack final : public PlayerState {
public:
    float attackDelay = 0.8f;
    float ultyTime = 15;
    float offTime = -1;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/PlayerState.h"

// A drone attack of 0.3 s (no transition leads here; the drone is fired from the movement states).
class PlayerStateDronAttack final : public PlayerState {
public:
    float attackDelay = 0.3f;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/PlayerState.h"

// A sword swing of 0.6 s: standing still on the ground, or on the move and in the air.
class PlayerStateAttack final : public PlayerState {
public:
    float attackDelay = 0.6f;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

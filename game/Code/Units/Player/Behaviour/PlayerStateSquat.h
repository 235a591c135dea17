// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/PlayerState.h"

// Ducking while the squat button is held, then 0.1 s of standing up.
class PlayerStateSquat final : public PlayerState {
public:
    float animationUpDelay = 0.1f;
    bool isStartingUp = false;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

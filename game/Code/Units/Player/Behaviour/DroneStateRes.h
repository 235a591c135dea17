// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/DronStateMachine.h"

// Reviving with the player.
class DroneStateRes final : public DronStateMachine {
public:
    // Seconds still to wait; the clip may hold the state longer.
    float time = 0.2f;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

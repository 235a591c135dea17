// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/DronStateMachine.h"

// Firing, then turning back into line with the player.
class DroneStateShoot final : public DronStateMachine {
public:
    float fireDelay = 0.5f;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/DronStateMachine.h"

// Choosing what to shoot, and aiming at it.
class DroneStateTargeting final : public DronStateMachine {
public:
    glm::vec3 _dir{0, 0, 0};
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

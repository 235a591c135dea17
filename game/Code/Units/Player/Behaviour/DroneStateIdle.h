// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/DronStateMachine.h"

// Hovering: the drone eases towards its fly point by the player. With automatic targeting
// bought, it also looks for a target now and then, and spends a charge on the best it finds.
class DroneStateIdle final : public DronStateMachine {
public:
    // How often the automatic targeting looks for a target, in seconds.
    static constexpr float kAutoSearchEvery = 0.25f;

    glm::vec3 dir{0, 0, 0};
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;

private:
    // True when the drone was fired.
    bool AutoFire();
    float _autoSearch = 0;
};

#pragma once
#include "Code/Units/Player/Behaviour/DronStateMachine.h"

// Hovering: the drone eases towards its fly point by the player.
class DroneStateIdle final : public DronStateMachine {
public:
    glm::vec3 dir{0, 0, 0};
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Melee: swings while the player stays within reach ahead, a swing every 1.5 s, on the ground.
class AttackState final : public NecromantStateMachine {
public:
    static constexpr float kSwing = 1.5f;
    float time = kSwing;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
    void Restore() override;
};

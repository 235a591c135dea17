// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Phase one, fourth action: from the platform, a flying skull every 2 s (the "AttackRange"
// clip releases it) until a blow ends it.
class PhaseOneActionFor final : public NecromantStateMachine {
public:
    static constexpr float kEvery = 2.0f;
    float time = kEvery;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
    void Restore() override;
};

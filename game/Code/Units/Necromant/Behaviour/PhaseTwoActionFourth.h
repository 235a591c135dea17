// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Phase two: the higher jump onto the second platform, carried forward at 4 units per second,
// then 1.0 s standing.
class PhaseTwoActionFourth final : public NecromantStateMachine {
public:
    static constexpr float kWait = 1.0f;
    static constexpr int kForward = 4;
    static constexpr float kImpulse = 10.0f;
    float time = kWait;
    bool lending = true;
    int speed = kForward;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
    void Restore() override;
};

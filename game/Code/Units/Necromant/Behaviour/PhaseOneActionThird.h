// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Phase one, third action: jumps onto the first platform, carried forward at 3 units per
// second, lands, and stands 0.5 s before its ranged attack.
class PhaseOneActionThird final : public NecromantStateMachine {
public:
    static constexpr float kWait = 0.5f;
    static constexpr int kForward = 3;
    static constexpr float kImpulse = 8.0f;
    float time = kWait;
    bool lending = true;
    int speed = kForward;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
    void Restore() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Jumps back onto the first platform and stands 1.0 s; then the bone protection breaks
// (the first time) or it stands dazed (every later time).
class BackToThePlatformState final : public NecromantStateMachine {
public:
    static constexpr float kWait = 1.0f;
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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Cyborg/Behaviour/CyborgStateMachine.h"

// In the air: up with an impulse (or falling already), through platforms on the way up, and
// back to the run once it has landed and settled.
class CyborgStateJump final : public CyborgStateMachine {
public:
    float _jumpDelay = kFirstDelay;
    float _lendingDelay = kFirstDelay;
    bool isLending = false;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
    void ResetState() override;

    static constexpr float kFirstDelay = 0.01f;
};

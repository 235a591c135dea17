// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Succub/Behaviour/SuccubStateMachine.h"

// Hangs in the air for two seconds, then flies or attacks, by turns: a flight first.
class SuccubStateIdle final : public SuccubStateMachine {
public:
    static constexpr float kWait = 2.0f;
    float waitTime = kWait;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
    void Restore() override;
};

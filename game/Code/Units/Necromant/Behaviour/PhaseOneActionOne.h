// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Phase one, first action: runs along the floor, strikes a player within reach, and at the
// first wall turns about and goes on with the second action.
class PhaseOneActionOne final : public NecromantStateMachine {
public:
    static constexpr float kRun = 5.0f;
    int runCount = 0;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
    void Restore() override;
};

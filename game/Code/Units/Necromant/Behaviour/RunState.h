// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Runs away from the player to the wall, and turns about there.
class RunState final : public NecromantStateMachine {
public:
    static constexpr float kRun = 5.0f;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

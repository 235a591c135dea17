// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// The final phase's first state: turns about and walks back to a console.
class BackToConsoleState final : public NecromantStateMachine {
public:
    static constexpr float kWalk = 2.0f;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

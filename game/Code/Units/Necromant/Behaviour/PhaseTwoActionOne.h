// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Phase two, first action: runs until a console hangs above it within reach.
class PhaseTwoActionOne final : public NecromantStateMachine {
public:
    static constexpr float kRun = 5.0f;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

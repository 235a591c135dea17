// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Displacer/Behaviour/DisplacerStateMachine.h"

// The dash: straight ahead at 7 units a second, turning about at each wall and striking the
// player on contact; after its third turn it runs out.
class DisplacerAttackActionState final : public DisplacerStateMachine {
public:
    static constexpr float MoveSpeed = 7.0f;
    static constexpr float LookAtRayLength = 0.5f;
    static constexpr int kTurns = 3;
    int runCount = 0;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

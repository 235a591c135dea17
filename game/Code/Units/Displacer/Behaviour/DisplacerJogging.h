// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Displacer/Behaviour/DisplacerStateMachine.h"

// The run-out after the third turn: a second more of running, without striking or looking
// for walls.
class DisplacerJogging final : public DisplacerStateMachine {
public:
    static constexpr float MoveSpeed = 7.0f;
    static constexpr float kRunOut = 1.0f;
    float _time = kRunOut;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

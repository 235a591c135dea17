// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Displacer/Behaviour/DisplacerStateMachine.h"

// Exposed and out of breath for three seconds: the only state in which blows count. Then
// it winds up again.
class DisplacerHurtState final : public DisplacerStateMachine {
public:
    static constexpr float HurtTime = 3.0f;
    float _timerTime = 0;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

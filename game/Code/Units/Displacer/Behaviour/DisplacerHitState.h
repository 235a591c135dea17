// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Displacer/Behaviour/DisplacerStateMachine.h"

// The recoil from an accepted blow. The end of its "Hit" clip starts the attack again.
class DisplacerHitState final : public DisplacerStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

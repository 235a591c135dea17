// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Displacer/Behaviour/DisplacerStateMachine.h"

// Its death: "Death" plays through, then the arena is told the skeleton's turn has come and
// the displacer is gone for good.
class DisplacerDeadState final : public DisplacerStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Displacer/Behaviour/DisplacerStateMachine.h"

// Stands still. No turn of the fight leads here; it is there for a scene that presets it.
class DisplacerIdleState final : public DisplacerStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// A pause of one frame between two summons of the final phase.
class TempIdleState final : public NecromantStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
};

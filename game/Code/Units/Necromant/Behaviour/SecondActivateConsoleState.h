// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Works the console again, for half a "Summon".
class SecondActivateConsoleState final : public NecromantStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Waiting, invulnerable (the controller ignores blows in this state): before the fight and
// between phases two and three. The arena's word that its skeleton has died starts the final phase.
class IdleState final : public NecromantStateMachine {
public:
    void OnEnterState() override;
    void OnExitState() override;
    void EnableNecromantFinalPhase();

protected:
    void OnDestroy() override;

private:
    bool _listening = false;
};

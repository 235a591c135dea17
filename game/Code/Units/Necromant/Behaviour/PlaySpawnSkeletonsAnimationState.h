// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// The summoning gesture: one whole "Summon" before each summon.
class PlaySpawnSkeletonsAnimationState final : public NecromantStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
};

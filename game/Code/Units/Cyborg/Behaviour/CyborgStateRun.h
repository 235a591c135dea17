// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Cyborg/Behaviour/CyborgStateMachine.h"

// The chase: jumps what is in the way, climbs to or drops from the player's level, and
// attacks when the player is within reach.
class CyborgStateRun final : public CyborgStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Succub/Behaviour/SuccubStateMachine.h"

class NPC_succub;

// The succub's death: it scores, gives an ultimate charge unless the ultimate itself killed
// it, falls out of every query onto the dead units' layer, and a second later goes back to
// the pool it came from.
class SuccubStateDie final : public SuccubStateMachine {
public:
    static constexpr float kToPool = 1.0f;
    float deathTimer = kToPool;
    engine::Handle<NPC_succub> npc_succub;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override {}
    void Restore() override;
};

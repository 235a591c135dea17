// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Succub/Behaviour/SuccubStateMachine.h"

class NPC_succub;

// Casts at the floor: once the attack clip (its name holds "Attack") has handed over, the
// floor tile where the player will be 1.3 s from now, against the scrolling street, catches
// fire; over a pit nothing burns.
class SuccubStateAttack final : public SuccubStateMachine {
public:
    static constexpr float kLead = 1.3f;
    static constexpr float kProbeY = -5.0f;
    static constexpr float kProbeRadius = 0.2f;
    engine::Handle<NPC_succub> npc_succub;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override {}

    // Where the fire is aimed with the player and the world as they are now.
    glm::vec2 AimPoint() const;
};

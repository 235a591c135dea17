// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

namespace engine {
class Animator;
}
class NPC_NECROMANT;

// Phase two, last: holds the bone protection for one pass of its "Idle", pinned where it
// stands, then waits invulnerable while the arena sends its displacer.
class PhaseTwoActionSixth final : public NecromantStateMachine {
public:
    engine::Handle<engine::Animator> _boneProtectionAnimator;
    engine::Handle<NPC_NECROMANT> NecromantActions;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

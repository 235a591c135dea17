// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

namespace engine {
class Animator;
}
class NPC_NECROMANT;

// Phase two: raises the bone protection and waits for its "Start" to play through.
class PhaseTwoActionFifth final : public NecromantStateMachine {
public:
    engine::Handle<engine::Animator> _boneProtectionAnimator;
    engine::Handle<NPC_NECROMANT> NecromantActions;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

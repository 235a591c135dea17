// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

namespace engine {
class Animator;
}
class NPC_NECROMANT;

// The bone protection breaks, once a fight: the arena's floor turns harmful, the pin of
// phase two is lifted, and when its "Death" has played through the bones are gone.
class DisableBoneProtectionState final : public NecromantStateMachine {
public:
    engine::Handle<engine::Animator> _boneProtectionAnimator;
    engine::Handle<NPC_NECROMANT> NecromantActions;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionSixth.h"

#include "Code/Sound/NPC_NECROMANT.h"
#include "Code/Units/Necromant/Behaviour/IdleState.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Utilits/EventBus.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

// Plays the bone protection's "Idle" and its cue on entry, and once that clip has run through goes
// to IdleState and starts the arena's phase one. The animator handle filled on entry is what the
// update reads to decide when to leave.
void PhaseTwoActionSixth::OnEnterState() {
    NecromantControler& c = *_controler;
    NecromantActions = GetComponent<NPC_NECROMANT>();
    engine::GameObject* bones = c.boneProtection.Get();
    _boneProtectionAnimator = bones ? bones->GetComponent<engine::Animator>() : nullptr;
    if (engine::Animator* b = _boneProtectionAnimator.Get()) b->Play("Idle");
    if (NPC_NECROMANT* cue = NecromantActions.Get()) cue->NPC_NecromantBoneshieldIdle();
    // Height stays free: only X and rotation are frozen, and OnExitState does not lift them.
    if (engine::Rigidbody* b = c.body.Get())
        b->SetConstraints(engine::RigidbodyConstraints::FreezePositionX |
                          engine::RigidbodyConstraints::FreezeRotation);
    engine::Log::Info("Phase two action sixth enter");
}

void PhaseTwoActionSixth::OnUpdateState() {
    // Without a bone protection to wait for, the fight goes on.
    const engine::Animator* a = _boneProtectionAnimator.Get();
    // A reading of 0.6 keeps waiting and 1.02 ends the state; a null animator ends it at the first
    // update.
    if (!a || a->normalizedTime() > 1.0f) {
        // NecromantControler::Hit() returns early in IdleState, so blows do nothing from here on.
        _controler->ChangeState<IdleState>();
        GameTrace::Line("the Necromant waits behind its bones; the arena's phase one");
        EventBus::ActivateArenaPhaseOne();
    }
    UpdateLine("Phase two action sixth update");
}

void PhaseTwoActionSixth::OnExitState() {
    engine::Log::Info("Phase two action sixth exit");
}

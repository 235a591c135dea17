// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/DisableBoneProtectionState.h"

#include "Code/Sound/NPC_NECROMANT.h"
#include "Code/Units/Necromant/Behaviour/StartSpawnSkeletonsState.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Utilits/EventBus.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

// Announces the arena's phase two, plays the bones' "Death" and, once that is over, hides them and
// goes on to StartSpawnSkeletonsState. Entry looks up the bones' animator, and the updates wait on
// that handle.
void DisableBoneProtectionState::OnEnterState() {
    GameTrace::Line("the Necromant's bone protection breaks; the arena's phase two");
    EventBus::ActivateArenaPhaseTwo();
    NecromantControler& c = *_controler;
    NecromantActions = GetComponent<NPC_NECROMANT>();
    engine::GameObject* bones = c.boneProtection.Get();
    _boneProtectionAnimator = bones ? bones->GetComponent<engine::Animator>() : nullptr;
    if (bones) bones->SetActive(true);
    if (engine::Animator* b = _boneProtectionAnimator.Get()) b->Play("Death");
    if (NPC_NECROMANT* cue = NecromantActions.Get()) cue->NPC_NecromantBoneshielStop();
    // Rotation stays frozen so that the body keeps upright, while no position axis is named, which
    // is what lifts the pin.
    if (engine::Rigidbody* b = c.body.Get()) b->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    engine::Log::Info("Disable Bone Protection state enter");
}

void DisableBoneProtectionState::OnUpdateState() {
    // Without a bone protection to wait for, the fight goes on.
    const engine::Animator* a = _boneProtectionAnimator.Get();
    // One full pass is 1.0 in normalized time: at 0.4 the state waits, at 1.02 it moves on.
    if (!a || a->normalizedTime() > 1.0f) {
        // Hiding the bones also steers later jumps: BackToThePlatformState finds them inactive and
        // picks NecromantHurtState instead of this state.
        if (engine::GameObject* bones = _controler->boneProtection.Get()) bones->SetActive(false);
        _controler->ChangeState<StartSpawnSkeletonsState>();
    }
    UpdateLine("Disable Bone Protection state update");
}

void DisableBoneProtectionState::OnExitState() {
    engine::Log::Info("Disable Bone Protection state exit");
}

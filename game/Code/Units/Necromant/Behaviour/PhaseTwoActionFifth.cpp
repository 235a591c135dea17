// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFifth.h"

#include "Code/Sound/NPC_NECROMANT.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionSixth.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "engine/anim/Animator.h"

// Shows the bones, starts their "Start" clip and the shield's sound, and goes on to
// PhaseTwoActionSixth when the clip has played once. Entry looks up the animator that the updates
// then wait on.
void PhaseTwoActionFifth::OnEnterState() {
    NecromantControler& c = *_controler;
    NecromantActions = GetComponent<NPC_NECROMANT>();
    engine::GameObject* bones = c.boneProtection.Get();
    _boneProtectionAnimator = bones ? bones->GetComponent<engine::Animator>() : nullptr;
    // This state does not hide the bones again on leaving: while they are active,
    // BackToThePlatformState chooses DisableBoneProtectionState, which breaks and hides them.
    if (bones) bones->SetActive(true);
    if (engine::Animator* b = _boneProtectionAnimator.Get()) b->Play("Start");
    if (NPC_NECROMANT* cue = NecromantActions.Get()) cue->NPC_NecromantBoneshieldStart();
    GameTrace::Line("the Necromant raises its bone protection");
    engine::Log::Info("Phase two action fifth enter");
}

void PhaseTwoActionFifth::OnUpdateState() {
    // Without a bone protection to wait for, the fight goes on.
    const engine::Animator* a = _boneProtectionAnimator.Get();
    // Past 1.0 the clip has finished its first pass; a missing animator ends the wait at the first
    // update.
    if (!a || a->normalizedTime() > 1.0f) _controler->ChangeState<PhaseTwoActionSixth>();
    UpdateLine("Phase two action fifth update");
}

void PhaseTwoActionFifth::OnExitState() {
    engine::Log::Info("Phase two action fifth exit");
}

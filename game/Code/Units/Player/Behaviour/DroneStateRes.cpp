// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/DroneStateRes.h"

#include "Code/Sound/PC.h"
#include "Code/Units/Player/Behaviour/DroneStateIdle.h"
#include "Code/Units/Player/Dron.h"
#include "engine/anim/Animator.h"

// Plays the revival clip and sound, then hands over to DroneStateIdle once the countdown has run
// out and the clip has ended.
void DroneStateRes::OnEnterState() {
    Dron& d = *_controler;
    if (engine::Animator* a = d.animator.Get()) a->Play("Res");
    if (PC* cue = d.GetComponent<PC>()) cue->PC_Dron_res();
}

void DroneStateRes::OnUpdateState() {
    time -= engine().time().deltaTime();
    const engine::Animator* a = _controler->animator.Get();
    // Without an animator the countdown alone decides. With one, a clip longer than 0.2 s holds
    // the state until it is over.
    const bool reviving = a && a->currentClipName() == "Res";
    if (time <= 0 && !reviving) _controler->ChangeState<DroneStateIdle>();
}

void DroneStateRes::OnExitState() {
    // Refilled for the next revival, since entry does not set it.
    time = 0.2f;
}

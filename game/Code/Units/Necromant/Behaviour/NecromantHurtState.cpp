// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/NecromantHurtState.h"

#include "Code/Units/Necromant/Behaviour/StartSpawnSkeletonsState.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Idles while `_timerTime` adds up the frames, and goes on to StartSpawnSkeletonsState once it has
// reached HurtTime.
void NecromantHurtState::OnEnterState() {
    Play("Idle");
    GameTrace::Line("the Necromant stands dazed");
    engine::Log::Info("Necromant hurt state enter");
}

void NecromantHurtState::OnUpdateState() {
    // The sum is tested before the frame is added, so the update that brings it to 5 s still waits
    // and the next one changes state.
    if (_timerTime < HurtTime) {
        _timerTime += dt();
    } else {
        _controler->ChangeState<StartSpawnSkeletonsState>();
    }
    UpdateLine("Necromant hurt state update");
}

void NecromantHurtState::OnExitState() {
    // Without this a later entry would start with the time already spent and cut the daze short.
    _timerTime = 0;
    engine::Log::Info("Necromant hurt state exit");
}

void NecromantHurtState::Restore() {
    _timerTime = 0;
}

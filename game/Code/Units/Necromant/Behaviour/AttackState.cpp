// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/AttackState.h"

#include "Code/Units/Necromant/Behaviour/PhaseOneActionOne.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Swings again whenever a swing runs out on the ground with the player within reach ahead, and
// otherwise hands over to PhaseOneActionOne. `time` counts each swing down from kSwing, and
// Striking reads the blow from it.
void AttackState::OnEnterState() {
    // From the clip's first frame: the drawn-back staff is the tell.
    time = kSwing;
    PlayFromStart("AttackMeele");
}

void AttackState::OnUpdateState() {
    time -= dt();
    // In the air the countdown runs on below zero, and the choice falls to the first update that
    // finds ground.
    if (!onLend() || time > 0) return;
    if (PlayerAhead(kPlayerReach)) {
        time = kSwing;
        PlayFromStart("AttackMeele");
    } else {
        _controler->ChangeState<PhaseOneActionOne>();
    }
}

void AttackState::OnExitState() {
    time = kSwing;
}

void AttackState::Restore() {
    time = kSwing;
}

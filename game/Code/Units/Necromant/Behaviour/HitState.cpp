// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/HitState.h"

#include "Code/Units/Necromant/Behaviour/PhaseOneActionOne.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionOne.h"
#include "Code/Units/Necromant/Behaviour/StartSpawnSkeletonsState.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "engine/physics/Rigidbody.h"

// Pushes the Necromant back with the clip and force of its phase, then lets kRecoil run out and
// picks the next state from the phase, the iterations left and the ground.
void HitState::OnEnterState() {
    NecromantControler& c = *_controler;
    if (c.activePhase == 3) {
        Play("Hit 2");
        Rollback(kFinalPush);
    } else {
        Play("Hit");
        Rollback(kPush);
    }
    // PhaseOneActionFor sets action 4, so a blow during the ranged attack counts against the
    // iterations, and one during actions 1 to 3 does not.
    if (c.CurrentActionOfPhase == 4) c.DecreasePhaseIteration();
}

void HitState::OnUpdateState() {
    NecromantControler& c = *_controler;
    time -= dt();
    // Tested before the ground check: with no iterations left and the feet on the ground both
    // conditions hold, and this one has to win for phase two to start.
    if (time <= 0 && c.PhaseOneIteration <= 0 && c.activePhase != 3) {
        c.ChangeState<PhaseTwoActionOne>();
        return;
    }
    if (onLend() && time <= 0 && c.activePhase != 3) {
        c.ChangeState<PhaseOneActionOne>();
        return;
    }
    if (c.activePhase == 3 && time <= 0) c.ChangeState<StartSpawnSkeletonsState>();
}

void HitState::OnExitState() {
    time = kRecoil;
}

void HitState::Restore() {
    time = kRecoil;
}

void HitState::Rollback(float force) {
    engine::Rigidbody* b = _controler->body.Get();
    // Backward along its own facing: with right at (1, 0) and a force of 2 the impulse is (-2, 0).
    const glm::vec3 back = -gameObject().right() * force;
    if (b) b->AddForce({back.x, back.y}, engine::ForceMode::Impulse);
}

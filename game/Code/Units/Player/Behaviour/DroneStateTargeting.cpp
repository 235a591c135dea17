// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/DroneStateTargeting.h"

#include "Code/Units/Player/Behaviour/DroneStateIdle.h"
#include "Code/Units/Player/Behaviour/DroneStateShoot.h"
#include "Code/Units/Player/Dron.h"
#include "Code/Units/Player/PlayerControler.h"

// Searches for a target on entry, and on the next update either aims at it and moves on to
// DroneStateShoot or, with none found, goes back to hovering.
void DroneStateTargeting::OnEnterState() {
    SearchingTarget();
    if (const engine::GameObject* t = target.Get())
        _dir = glm::normalize(t->position() - _controler->gameObject().position());
    if (PlayerControler* p = _player.Get()) p->RotationDron();
}

void DroneStateTargeting::OnUpdateState() {
    if (target) {
        // Aim before changing state: OnExitState drops the target, and DroneStateShoot does not
        // aim by itself.
        LookingToTarget();
        _controler->ChangeState<DroneStateShoot>();
    } else {
        _controler->ChangeState<DroneStateIdle>();
    }
}

void DroneStateTargeting::OnExitState() {
    target.Reset();
}

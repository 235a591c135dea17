// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonJumpState.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonAttackState.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRunState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/World/Game.h"

void NecroSkeletonJumpState::OnEnterState() {
    Play("Jump");
    necroSkeletonController->Jump(NecroSkeletonController::kJumpPower);
}

void NecroSkeletonJumpState::OnUpdateState() {
    NecroSkeletonController& c = *necroSkeletonController;
    // A player in reach takes it out of the jump at once, in the air too; the rest of this
    // update then runs with the fields the exit has just put back.
    if (c.PlayerAhead(NecroSkeletonController::kReach)) c.ChangeState<NecroSkeletonAttackState>();
    time -= Component::time().deltaTime();
    c.Move(static_cast<float>(speed));
    if (time > 0 || !onLend()) return;
    if (lending) {
        Play("Lending");
        lending = false;
        time = kAirTime;
        speed = 0;
    } else {
        c.ChangeState<NecroSkeletonRunState>();
    }
}

void NecroSkeletonJumpState::OnExitState() {
    time = kAirTime;
    lending = true;
    speed = kAirSpeed;
}

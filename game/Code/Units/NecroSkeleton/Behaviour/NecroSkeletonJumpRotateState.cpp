// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonJumpRotateState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRunState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/World/Game.h"

// Turns the skeleton first, then starts the clip and the hop, with a power of 7 against the
// forward jump's 8.5. Updates never call Move; they only wait for the clip to end.
void NecroSkeletonJumpRotateState::OnEnterState() {
    NecroSkeletonController& c = *necroSkeletonController;
    c.Rotation();
    Play("Jump");
    c.Jump(NecroSkeletonController::kJumpRotatePower);
    engine::Log::Info("Skeleton jump rotate state enter");
}

void NecroSkeletonJumpRotateState::OnUpdateState() {
    // The clip alone ends the hop. Landing is not checked, so running can resume in the air.
    if (Finished()) necroSkeletonController->ChangeState<NecroSkeletonRunState>();
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton jump rotate state update");
}

void NecroSkeletonJumpRotateState::OnExitState() {
    engine::Log::Info("Skeleton jump rotate state exit");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/StartSpawnSkeletonsState.h"

#include "Code/Units/Necromant/Behaviour/PlaySpawnSkeletonsAnimationState.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Runs at kRun until ConsoleAbove(kConsoleReach) holds, then starts the summoning with
// PlaySpawnSkeletonsAnimationState.
void StartSpawnSkeletonsState::OnEnterState() {
    Play("Run");
    engine::Log::Info("Start spawn skeleton enter");
}

void StartSpawnSkeletonsState::OnUpdateState() {
    _controler->Move(kRun);
    // Later summons come back to that state through TempIdleState, so the run is not repeated
    // between them.
    if (ConsoleAbove(kConsoleReach)) _controler->ChangeState<PlaySpawnSkeletonsAnimationState>();
    UpdateLine("Start spawn skeleton update");
}

void StartSpawnSkeletonsState::OnExitState() {
    engine::Log::Info("Start spawn skeleton exit");
}

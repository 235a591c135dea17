/*
 * Runs at 5 units per second with the console ray pointed upward, and begins the summoning gesture
 * at the first hit.
 */
#include "Code/Units/Necromant/Behaviour/StartSpawnSkeletonsState.h"

#include "Code/Units/Necromant/Behaviour/PlaySpawnSkeletonsAnimationState.h"
#include "Code/Units/Necromant/NecromantControler.h"

void StartSpawnSkeletonsState::OnEnterState() {
    Play("Run");
}

void StartSpawnSkeletonsState::OnUpdateState() {
    _controler->Move(kRun);
    if (ConsoleAbove(kConsoleReach)) _controler->ChangeState<PlaySpawnSkeletonsAnimationState>();
}

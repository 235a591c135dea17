// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/TempIdleState.h"

#include "Code/Units/Necromant/Behaviour/PlaySpawnSkeletonsAnimationState.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Starts "Idle" on entry and at its first update returns to PlaySpawnSkeletonsAnimationState,
// whose entry plays "Summon" again.
void TempIdleState::OnEnterState() {
    Play("Idle");
}

void TempIdleState::OnUpdateState() {
    _controler->ChangeState<PlaySpawnSkeletonsAnimationState>();
}

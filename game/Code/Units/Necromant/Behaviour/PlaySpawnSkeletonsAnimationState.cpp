// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/PlaySpawnSkeletonsAnimationState.h"

#include "Code/Units/Necromant/Behaviour/SpawnSkeletonsState.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Starts "Summon" on entry and goes to SpawnSkeletonsState only after the whole clip, so the
// skeleton is made at the gesture's end.
void PlaySpawnSkeletonsAnimationState::OnEnterState() {
    Play("Summon");
}

void PlaySpawnSkeletonsAnimationState::OnUpdateState() {
    if (PlayedThrough(1.0f)) _controler->ChangeState<SpawnSkeletonsState>();
}

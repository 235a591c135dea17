// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/SpawnSkeletonsState.h"

#include "Code/Units/Necromant/Behaviour/RunState.h"
#include "Code/Units/Necromant/Behaviour/TempIdleState.h"
#include "Code/Units/Necromant/NecromantControler.h"

void SpawnSkeletonsState::OnUpdateState() {
    NecromantControler& c = *_controler;
    c.Summon();
    --c.SpawnCount;
    c.Rotation();
    c.ChangeState<TempIdleState>();
    // Its only update makes one summon: one line a summon, written untraced too.
    engine::Log::Info("Spawn skeleton");
    if (c.SpawnCount <= 0) {
        c.ChangeState<RunState>();
        c.SpawnCount = NecromantControler::kLaterSummons;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/RunState.h"

#include "Code/Units/Necromant/Behaviour/CheckDownSidePlatformState.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Turns the Necromant's back to the player on entry, then runs at kRun until a wall is within
// kWallReach, where it turns about and goes to CheckDownSidePlatformState.
void RunState::OnEnterState() {
    NecromantControler& c = *_controler;
    const float x = c.gameObject().position().x;
    const bool left = c.facesLeft();
    const engine::GameObject* p = c.player.Get();
    if (p) {
        const float px = p->position().x;
        // With the player at 3 and the Necromant at 5 facing left, it turns right; at equal x it
        // keeps its facing.
        if ((px < x && left) || (px > x && !left)) c.Rotation();
    }
    Play("Run");
    engine::Log::Info("Run state enter");
}

void RunState::OnUpdateState() {
    NecromantControler& c = *_controler;
    c.Move(kRun);
    if (WallAhead(kWallReach)) {
        c.Rotation();
        c.ChangeState<CheckDownSidePlatformState>();
    }
    UpdateLine("Run state update");
}

void RunState::OnExitState() {
    engine::Log::Info("Run state exit");
}

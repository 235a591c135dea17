// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/DeathState.h"

#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/World/Game.h"

// Plays the fall, then waits for both the end of kDying and ground under the feet before it opens
// the portal and destroys the Necromant's object.
void DeathState::OnEnterState() {
    Play("Death");
}

void DeathState::OnUpdateState() {
    time -= dt();
    // Should another update follow the ending, `_gone` keeps it from running a second time.
    if (_gone || !onLend() || time > 0) return;
    _gone = true;
    Game* game = _game.Get();
    engine::GameObject* portal = game ? game->BossPortalEndIn.Get() : nullptr;
    if (portal) {
        portal->SetActive(true);
    } else {
        engine::Log::Warning("The Necromant died with no portal out of the arena to open");
    }
    GameTrace::Line("the Necromant is gone; the portal out of the arena opens");
    scene().Destroy(_controler->gameObject());
}

// Leaves `_gone` as it is; only Restore clears it.
void DeathState::OnExitState() {
    time = kDying;
}

void DeathState::Restore() {
    time = kDying;
    _gone = false;
}

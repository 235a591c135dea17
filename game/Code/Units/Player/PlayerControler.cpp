#include "Code/Units/Player/PlayerControler.h"

#include "Code/World/Game.h"

void PlayerControler::OnCreate() {
    if (!body) body = GetComponent<engine::Rigidbody>();
    _game = SceneService<Game>::Get(false);
}

bool PlayerControler::IsDeadForGood() const {
    if (!inDeathState) return false;
    const Game* game = _game.Get();
    return isAbsoluteDead || !game || game->resurectionCount <= 0;
}

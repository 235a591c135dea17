// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/DroneStateIdle.h"

#include "Code/Units/Player/Dron.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"

void DroneStateIdle::OnEnterState() {}
void DroneStateIdle::OnExitState() {}

void DroneStateIdle::OnUpdateState() {
    if (Data::autoTarget && AutoFire()) return;
    Dron& d = *_controler;
    const engine::GameObject* fly = d.flyPoint.Get();
    if (!fly) return;
    engine::GameObject& o = d.gameObject();
    dir = (fly->position() - o.position()) * (d.dronFlySpeed * engine().time().deltaTime());
    o.Translate(dir);
}

bool DroneStateIdle::AutoFire() {
    Game* game = _game.Get();
    const PlayerControler* player = _player.Get();
    // Only in a run, with a charge to spend and the player on their feet.
    if (!game || !player || game->isPause || !game->isGameStarted || game->dronChargeCount <= 0 ||
        player->inDeathState)
        return false;
    _autoSearch -= engine().time().deltaTime();
    if (_autoSearch > 0) return false;
    _autoSearch = kAutoSearchEvery;
    // The charge is spent only on a target the search found: the targeting state searches again
    // at once and finds the same one.
    SearchingTarget();
    const engine::GameObject* found = target.Get();
    if (!found) return false;
    GameTrace::Line("drone fires on its own at ", found->name());
    target.Reset();
    game->dronChargeCount -= 1;
    _controler->Fire();
    return true;
}

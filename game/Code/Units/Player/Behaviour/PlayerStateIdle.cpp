// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"

#include "Code/Ui/InputManager.h"
#include "Code/Units/Player/Behaviour/PlayerStateAttack.h"
#include "Code/Units/Player/Behaviour/PlayerStateJump.h"
#include "Code/Units/Player/Behaviour/PlayerStateRun.h"
#include "Code/Units/Player/Behaviour/PlayerStateSquat.h"
#include "Code/Units/Player/Behaviour/PlayerStateWaveAttack.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"

using Key = InputManager::UiKey;

// Reads the stick, buttons and kept presses while the player stands, and hands over to the state
// that carries out the first action found. Entry plays no clip; PlayerStateRun and
// PlayerStateSquat start the Idle clip as they exit.
void PlayerStateIdle::OnEnterState() {}
void PlayerStateIdle::OnExitState() {}

void PlayerStateIdle::OnUpdateState() {
    PlayerControler& c = *_controler;
    // A pause stops the input but not the fall check. A taken action returns first, so the fall
    // cannot replace the state it chose.
    if (!_game->isPause && Act()) return;
    // At a speed of -1.5, for example, PlayerStateJump sees the fall on entry and plays DownJump
    // without an upward push.
    if (vy() < -1 && !c.dragonUlty) c.ChangeState<PlayerStateJump>();
}

bool PlayerStateIdle::Act() {
    PlayerControler& c = *_controler;
    Game& game = *_game;
    const bool dragon = c.dragonUlty;
    // Setting off is no action: a jump or a swing may come with it.
    if (c.stick().x != 0 && !dragon) c.ChangeState<PlayerStateRun>();
    if (InputManager::GetUiKeyDown(Key::Squat) && OnGround(kStandProbe) && !dragon) {
        c.ChangeState<PlayerStateSquat>();
        return true;
    }
    if (Take(Kind::Jump)) {
        c.ChangeState<PlayerStateJump>();
        return true;
    }
    const bool sword =
        InputManager::GetUiKeyDown(Key::Sword) || (InputManager::GetActionDown(PlayAction::Sword) && !dragon);
    if (sword && OnGround(kStandProbe)) {
        c.ChangeState<PlayerStateAttack>();
        return true;
    }
    // A drone shot does not end the update, so the ultimate may still follow it.
    if (Take(Kind::Dron)) DronShot();
    if (InputManager::GetUiKeyDown(Key::Ulty)) engine::Log::Info("!");
    // Off the ground the ultimate waits for the feet to touch it.
    if (Waiting(Kind::Ulty) && OnGround(kStandProbe)) {
        // The press is spent before the charges are counted: with 2 it is lost and nothing starts,
        // with 3 the count drops to 0 and the ultimate begins.
        Take(Kind::Ulty);
        if (game.ultyChargeCount > 2) {
            game.ultyChargeCount = 0;
            c.ChangeState<PlayerStateWaveAttack>();
            return true;
        }
    }
    return false;
}

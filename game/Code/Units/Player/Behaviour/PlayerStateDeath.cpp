// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/PlayerStateDeath.h"

#include "Code/Sound/PC.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"

// Clears the bought boosters when the state is created, and at each death pauses the run, plays
// the matching clip and shows a window after a wait. The controller's isAbsoluteDead decides both
// the clip and the window, so it and deathType must be set before this state is entered.
void PlayerStateDeath::OnCreate() {
    PlayerState::OnCreate();
    // Boosters bought in the shop apply to the run of the scene they were bought for.
    Data::jumpBooster = false;
    Data::shield = false;
    Data::autoTarget = false;
}

void PlayerStateDeath::OnEnterState() {
    PlayerControler& c = *_controler;
    Game& game = *_game;
    c.inDeathState = true;
    PC* cue = pc();
    if (!c.isAbsoluteDead) {
        Play("Death");
    } else if (c.deathType == DeathType::succubFire) {
        Play("Death3");
        if (cue) cue->PC_Death_succub();
    } else {
        Play("Death2");
        if (cue) cue->PC_Death_laser();
    }
    // Sounds for every death, on top of the succub or laser cue.
    if (cue) cue->PC_Death_other();
    game.isPause = true;
    if (c.isAbsoluteDead) {
        StartRoutine(StartMenu(game.deadMenu));
    } else {
        StartRoutine(StartMenu(game.advertising));
        game.resurectionCount = 0;
    }
}

void PlayerStateDeath::OnUpdateState() {}

// Only the death flag is cleared here; isPause stays as it is.
void PlayerStateDeath::OnExitState() {
    _controler->inDeathState = false;
}

engine::Routine PlayerStateDeath::StartMenu(engine::Handle<engine::GameObject> window) {
    co_await engine::WaitSeconds{1.5};
    // The handle is resolved after the wait, so a window destroyed in the meantime is skipped.
    if (engine::GameObject* w = window.Get()) {
        w->SetActive(true);
        GameTrace::Line(w->name(), " shown");
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Arena/Behaviour/ArenaStateMachine.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Units/Arena/ArenaController.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

void ArenaStateMachine::OnCreate() {
    OnGetClass(arenaController);
    _game = SceneService<Game>::Get(false);
}

bool ArenaStateMachine::PlayedThrough(const AbstractUnit* unit) {
    if (!unit) return false;
    // A unit without clips has nothing to play through: its birth is over at once.
    const engine::Animator* a = unit->animator.Get();
    return !a || a->normalizedTime() > 1;
}

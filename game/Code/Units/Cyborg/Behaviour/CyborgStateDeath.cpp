// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Cyborg/Behaviour/CyborgStateDeath.h"

#include "Code/Abstractions/EnemyDeath.h"
#include "Code/Units/Cyborg/CyborgControler.h"
#include "Code/World/Game.h"
#include "Scene/GameLayers.h"
#include "engine/anim/Animator.h"

// Pays the reward and moves the body to the dead units' layer on entry, then counts down to its
// return to the pool.
void CyborgStateDeath::OnEnterState() {
    CyborgControler& c = *_controler;
    if (engine::Animator* a = c.animator.Get()) a->Play("Death");
    c.PlaySound(c.actionAudio.Get(), c.audioDeath);
    if (Game* game = _game.Get()) EnemyDeath::Reward(*game, c.deathType);
    GameTrace::Line("cyborg dies (", EnemyDeath::Word(c.deathType, c.isAbsoluteDead), ")");
    c.gameObject().SetLayer(GameLayers::Number(GameLayer::DeadUnit));
    // Cleared last, because the reward and the trace line above still read it.
    c.deathType = DeathType::Null;
}

void CyborgStateDeath::OnUpdateState() {
    deathTimer -= time().deltaTime();
    // The timer is not refilled here; ResetState does that.
    if (deathTimer < 0) _controler->ReturnToPool();
}

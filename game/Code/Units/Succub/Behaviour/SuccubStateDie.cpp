// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Succub/Behaviour/SuccubStateDie.h"

#include "Code/Abstractions/EnemyDeath.h"
#include "Code/Sound/NPC_succub.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "Code/World/Game.h"
#include "Scene/GameLayers.h"
#include "engine/anim/Animator.h"

namespace {

// Words the cause of death for the trace. The switch has no default, so Null and values outside
// the enum both end as "unknown".
const char* KindOf(DeathType type) {
    switch (type) {
    case DeathType::Laser:
        return "laser";
    case DeathType::fall:
        return "fall";
    case DeathType::succubFire:
        return "fire";
    case DeathType::sword:
        return "sword";
    case DeathType::dron:
        return "drone";
    case DeathType::ulty:
        return "ultimate";
    case DeathType::fireBollet:
        return "shot";
    case DeathType::Null:
        break;
    }
    return "unknown";
}

} // namespace

// Does the one-time work of dying; the update then only counts down to the pool.
void SuccubStateDie::OnEnterState() {
    SuccubControler& c = *_controler;
    if (engine::Animator* a = c.animator.Get()) a->Play("Die");
    npc_succub = GetComponent<NPC_succub>();
    if (NPC_succub* cue = npc_succub.Get()) cue->succub_death();
    // Without a game there is nothing to score in, but the death still runs its course.
    if (Game* game = _game.Get()) EnemyDeath::Reward(*game, c.deathType);
    gameObject().SetLayer(GameLayers::Number(GameLayer::DeadUnit));
    GameTrace::Line("succub dies (", KindOf(c.deathType), ")");
    // Cleared last, because the reward and the trace line above both read it.
    c.deathType = DeathType::Null;
}

void SuccubStateDie::OnUpdateState() {
    deathTimer -= time().deltaTime();
    // The timer must fall below zero; exactly zero waits one more frame.
    if (deathTimer < 0) _controler->ReturnToPool();
}

// OnEnterState does not refill the timer, so without this a reused succub would go back to the
// pool on the first update of its next death.
void SuccubStateDie::Restore() {
    SuccubStateMachine::Restore();
    deathTimer = kToPool;
}

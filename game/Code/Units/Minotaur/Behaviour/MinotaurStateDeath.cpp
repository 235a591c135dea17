// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Minotaur/Behaviour/MinotaurStateDeath.h"

#include "Code/Abstractions/EnemyDeath.h"
#include "Code/Units/Minotaur/MinotaurControler.h"
#include "Code/World/Game.h"
#include "Scene/GameLayers.h"
#include "engine/anim/Animator.h"

// Does the one-time work of dying on entry (clip, sound, reward, trace, change of layer), then
// counts the timer down until the unit goes back to its pool. The timer is refilled by ResetState,
// which the controller's Restart calls for the next life.
void MinotaurStateDeath::OnEnterState() {
    MinotaurControler& c = *_controler;
    if (engine::Animator* a = c.animator.Get()) a->Play("Death");
    const bool blast = c.deathType == DeathType::ulty || c.deathType == DeathType::dron;
    c.PlaySound(c.actionAudio.Get(), blast ? c.audioDeath : c.audioSwordDeath);
    if (Game* game = _game.Get()) EnemyDeath::Reward(*game, c.deathType);
    GameTrace::Line("minotaur dies (", EnemyDeath::Word(c.deathType, false), ")");
    c.gameObject().SetLayer(GameLayers::Number(GameLayer::DeadUnit));
    // Cleared last, because the sound, the reward and the trace above all read it.
    c.deathType = DeathType::Null;
}

void MinotaurStateDeath::OnUpdateState() {
    deathTimer -= time().deltaTime();
    if (deathTimer < 0) _controler->ReturnToPool();
}

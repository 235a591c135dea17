// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/PlayerState.h"

#include "Code/Sound/PC.h"
#include "Code/Ui/InputManager.h"
#include "Code/Units/Player/Dron.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Looks up the controller and the run once, when the state is created, and answers the derived
// states' questions about ground, speed and presses from them. A state that overrides this must
// call it first, as PlayerStateDeath does, or both handles stay empty. The queries give false or 0
// when there is no controller, but DronShot and Play need one.
void PlayerState::OnCreate() {
    OnGetClass(_controler);
    _game = SceneService<Game>::Get(false);
}

bool PlayerState::OnGround(float radius) const {
    const PlayerControler* c = _controler.Get();
    engine::PhysicsWorld* physics = c ? c->physics() : nullptr;
    if (!physics) return false;
    const glm::vec3 at = c->footPosition();
    // Touching anything in the player's ground layers counts; a larger radius accepts a foot
    // slightly further off.
    return physics->OverlapCircle({at.x, at.y}, radius, _game->layerMaskPlayerGround) != nullptr;
}

float PlayerState::vy() const {
    const PlayerControler* c = _controler.Get();
    const engine::Rigidbody* b = c ? c->body.Get() : nullptr;
    // With no body the speed reads 0, which the states take as not falling.
    return b ? b->velocity().y : 0.0f;
}

bool PlayerState::Waiting(Kind kind) const {
    const PlayerControler* c = _controler.Get();
    // Only looks, so the press stays for a later update; Take is what uses it up.
    return c && c->presses.Waiting(kind);
}
bool PlayerState::Take(Kind kind) const {
    PlayerControler* c = _controler.Get();
    return c && c->presses.Take(kind);
}
bool PlayerState::SwordPressed() const {
    return InputManager::GetUiKeyDown(InputManager::UiKey::Sword) ||
           InputManager::GetActionDown(PlayAction::Sword);
}

void PlayerState::DronShot() const {
    Game& game = *_game;
    // The callers have already taken the press, so with no charge it is used up without a shot.
    if (game.dronChargeCount <= 0) return;
    if (Dron* d = _controler->dron.Get()) d->Fire();
    game.dronChargeCount -= 1;
}

void PlayerState::Play(const char* animatorState) const {
    if (engine::Animator* a = _controler->animator.Get()) a->Play(animatorState);
}

PC* PlayerState::pc() const {
    return _controler ? _controler->GetComponent<PC>() : nullptr;
}

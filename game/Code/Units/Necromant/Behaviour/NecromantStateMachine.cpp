// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/PoolManager.h"
#include "Code/World/Game.h"
#include "Scene/GameLayers.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

// Gives the states their shared handles and masks, and the probes and animator helpers built on
// them. The ray probes all go through RayCheck to the controller's eye ray, while the ground and
// obstacle tests ask the physics world for an overlap at a point on the Necromant. A probe that
// lacks something it needs answers false. JumpLanded spreads one jump over many updates and keeps
// its progress in variables owned by the calling state.
void NecromantStateMachine::OnCreate() {
    OnGetClass(_controler);
    _game = SceneService<Game>::Get(false);
    firstPlatform = GameLayers::Mask({GameLayer::Roof1});
    secondPlatform = GameLayers::Mask({GameLayer::Roof2});
    layerMaskConsole = GameLayers::Mask({GameLayer::Console});
}

// Until this has run there is no player handle, and FloCheck and FallCheck answer false.
void NecromantStateMachine::OnFirstFrame() {
    _poolManager = SceneService<PoolManager>::Get(false);
    _player = scene().FindFirstOfType<PlayerControler>();
}

bool NecromantStateMachine::RayCheck(uint32_t mask, glm::vec3 direction, float dist) const {
    const NecromantControler* c = _controler.Get();
    return c && c->EyaRay(mask, {direction.x, direction.y}, dist);
}

// A missing controller, physics world or Game counts as not standing, so a state that waits for
// the ground keeps waiting.
bool NecromantStateMachine::onLend() const {
    const NecromantControler* c = _controler.Get();
    engine::PhysicsWorld* physics = c ? c->physics() : nullptr;
    const Game* game = _game.Get();
    if (!physics || !game) return false;
    const glm::vec3 f = c->footPosition();
    return physics->OverlapCircle({f.x, f.y}, kFootRadius, game->layerMaskGround) != nullptr;
}

bool NecromantStateMachine::FirstPlatformCheck() const {
    const engine::GameObject& o = gameObject();
    // With right at (1, 0) and up at (0, 1) the ray points along (1, 1), 45 degrees up and ahead;
    // once right is (-1, 0) it points along (-1, 1).
    return RayCheck(firstPlatform, o.right() + o.up(), kPlatformRay);
}

bool NecromantStateMachine::SecondPlatformCheck() const {
    const engine::GameObject& o = gameObject();
    return RayCheck(secondPlatform, o.right() + o.up(), kPlatformRay);
}

void NecromantStateMachine::JumpForce() {
    NecromantControler* c = _controler.Get();
    if (c) c->Jump(c->jumpPower);
}

bool NecromantStateMachine::ObstacleCheck() const {
    const NecromantControler* c = _controler.Get();
    engine::PhysicsWorld* physics = c ? c->physics() : nullptr;
    const engine::GameObject* point = c ? c->obstacleCheckPoint.Get() : nullptr;
    const Game* game = _game.Get();
    if (!physics || !point || !game) return false;
    const glm::vec3 p = point->position();
    return physics->OverlapCircle({p.x, p.y}, kObstacleRadius, game->layerMaskGround) != nullptr;
}

bool NecromantStateMachine::FloCheck() const {
    const PlayerControler* p = _player.Get();
    if (!p) return false;
    const glm::vec3 me = gameObject().position();
    const glm::vec3 at = p->gameObject().position();
    // The player is above when less than 5 to the side and more than 1 higher: from (0, 0), a
    // player at (3, 2) passes, while (3, 1) and (6, 2) do not.
    return std::fabs(at.x - me.x) < 5 && at.y > me.y && std::fabs(at.y - me.y) > 1;
}

bool NecromantStateMachine::FallCheck() const {
    const PlayerControler* p = _player.Get();
    if (!p) return false;
    const glm::vec3 me = gameObject().position();
    const glm::vec3 at = p->gameObject().position();
    // The mirror of FloCheck: from (0, 0), a player at (-4, -2) counts as below. Within 1 unit of
    // height both answer false.
    return std::fabs(at.x - me.x) < 5 && at.y < me.y && std::fabs(at.y - me.y) > 1;
}

bool NecromantStateMachine::PlayerAhead(float dist) const {
    const Game* game = _game.Get();
    return game && RayCheck(game->layerMaskPlayer, gameObject().right(), dist);
}

bool NecromantStateMachine::WallAhead(float dist) const {
    const Game* game = _game.Get();
    return game && RayCheck(game->layerMaskGround, gameObject().right(), dist);
}

bool NecromantStateMachine::ConsoleAbove(float dist) const {
    return RayCheck(layerMaskConsole, gameObject().up(), dist);
}

bool NecromantStateMachine::PlayedThrough(float passes) const {
    const NecromantControler* c = _controler.Get();
    const engine::Animator* a = c ? c->animator.Get() : nullptr;
    // With `passes` at 2, a clip at 2.1 has played through and one at 1.9 has not. Without an
    // animator this stays false.
    return a && a->normalizedTime() > passes;
}

void NecromantStateMachine::Play(const char* animatorState) const {
    const NecromantControler* c = _controler.Get();
    if (engine::Animator* a = c ? c->animator.Get() : nullptr) a->Play(animatorState);
}

void NecromantStateMachine::PlayFromStart(const char* animatorState) const {
    const NecromantControler* c = _controler.Get();
    if (engine::Animator* a = c ? c->animator.Get() : nullptr) a->Play(animatorState, 0, 0);
}

// A state's own field called `time` hides the inherited time(), so such states get the frame's
// length through here.
float NecromantStateMachine::dt() const {
    return time().deltaTime();
}

bool NecromantStateMachine::JumpLanded(float& time, bool& lending, int& speed, float wait) {
    bool onTheGround = false;
    return JumpLanded(time, lending, speed, wait, onTheGround);
}

// The three variables must hold their starting values at take-off, and the calling state has to
// put them back before its next jump, since they end with `lending` false and `speed` 0.
bool NecromantStateMachine::JumpLanded(float& time, bool& lending, int& speed, float wait,
                                       bool& onTheGround) {
    time -= dt();
    _controler->Move(static_cast<float>(speed));
    // `time` also runs during the flight: with a wait of 0.5, feet still touching the ground in
    // the first half second after take-off do not count as a landing.
    onTheGround = onLend() && time <= 0;
    if (!onTheGround) return false;
    // The first time on the ground is the touchdown, which starts the stand below; the second,
    // with `lending` already false, is the stand's end. Landing at 1.2 s with a wait of 0.5 gives
    // true at about 1.7 s.
    if (!lending) return true;
    Play("Lending");
    lending = false;
    time = wait;
    speed = 0;
    return false;
}

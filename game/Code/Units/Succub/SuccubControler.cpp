// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Succub/SuccubControler.h"

#include "Code/Sound/NPC_succub.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Succub/Behaviour/SuccubStateDie.h"
#include "Code/Units/Succub/Behaviour/SuccubStateIdle.h"
#include "Code/Units/Succub/Behaviour/SuccubStateMachine.h"
#include "Code/World/Game.h"
#include "engine/physics/Collider.h"

void SuccubControler::OnCreate() {
    StreetUnit::OnCreate();
    liveLayer = kLiveLayer;
    // The template's turn is its authored facing; every turn about after it is the states' own.
    _facing = gameObject().rotation();
    if (maxHp < hp) maxHp = hp;
}

void SuccubControler::OnFirstFrame() {
    if (PlayerControler* player = scene().FindFirstOfType<PlayerControler>())
        _playerControler = &player->gameObject();
    // A succub taken from its pool has started already; one set in the scene starts here.
    if (!state) Restart();
}

void SuccubControler::Restart() {
    StreetUnit::Restart();
    engine::GameObject& o = gameObject();
    o.SetRotation(_facing);
    const glm::vec3 at = o.position();
    o.SetPosition({at.x, kStartHeight, 0});
    for (const auto& component : o.components()) {
        if (component->IsDestroyed()) continue;
        if (auto* s = dynamic_cast<SuccubStateMachine*>(component.get())) s->Restore();
    }
    // No exit of the state it died in: a turn's exit would turn it about once more.
    state = {};
    ChangeState<SuccubStateIdle>();
}

bool SuccubControler::InDeathState() const {
    return InState<SuccubStateDie>();
}

void SuccubControler::Hit(int value, DeathType type) {
    if (!TakeBlow(value, type)) return;
    if (!_cues) _cues = GetComponent<NPC_succub>();
    if (NPC_succub* cues = _cues.Get()) cues->succub_dmg();
}

bool SuccubControler::Halted() const {
    return StreetUnit::Halted() || _game->isStreetClosed;
}

void SuccubControler::EnterDeath() {
    ChangeState<SuccubStateDie>();
}

void SuccubControler::Steer(float dt) {
    const engine::GameObject* player = _playerControler.Get();
    if (!player) return;
    engine::GameObject& o = gameObject();
    const float playerY = player->position().y;
    if (o.position().y - playerY < kHoverLow) o.Translate({0, kClimbSpeed * dt, 0});
    if (o.position().y - playerY > kHoverHigh) o.Translate({0, -kSinkSpeed * dt, 0});
}

void SuccubControler::OnTriggerEnter(engine::Collider& other) {
    if (dead || other.gameObject().tag() != "Death") return;
    hp = 0;
    deathType = DeathType::fall;
}

#include "Code/Units/Succub/SuccubControler.h"

#include "Code/Abstractions/HurtTint.h"
#include "Code/Sound/NPC_succub.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Succub/Behaviour/SuccubStateDie.h"
#include "Code/Units/Succub/Behaviour/SuccubStateIdle.h"
#include "Code/Units/Succub/Behaviour/SuccubStateMachine.h"
#include "Code/World/Game.h"
#include "engine/physics/Collider.h"

void SuccubControler::OnCreate() {
    AbstractUnit::OnCreate();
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

void SuccubControler::OnTakenFromPool(std::string_view pool) {
    _pool = pool;
    Restart();
}

void SuccubControler::Restart() {
    hp = maxHp;
    dead = false;
    deathType = DeathType::Null;
    damageDelay = 0;
    _hurtTint = 0;
    HurtTint::Fade(spriteRenderer.Get(), _hurtTint, 0);
    engine::GameObject& o = gameObject();
    o.SetLayer(kLiveLayer);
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

void SuccubControler::Hit(int value, DeathType type) {
    const bool alive = !dead;
    AbstractUnit::Hit(value, type);
    if (!alive) return;
    _hurtTint = HurtTint::Show(spriteRenderer.Get());
    if (!_cues) _cues = GetComponent<NPC_succub>();
    if (NPC_succub* cues = _cues.Get()) cues->succub_dmg();
}

void SuccubControler::OnFrame() {
    const Game* game = _game.Get();
    HurtTint::Fade(spriteRenderer.Get(), _hurtTint, time().deltaTime());
    // Behind the boss portal the street holds for good: no flight, no aim at the arena.
    if (!game || game->isPause || game->isStreetClosed) return;
    if (StateMachine* current = state.Get()) current->OnUpdateState();
    Hover(time().deltaTime());
    if (hp <= 0 && !dead) {
        ChangeState<SuccubStateDie>();
        dead = true;
    }
}

void SuccubControler::Hover(float dt) {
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

/*
 * Gathers a character's parts from its children on creation and offers the actions that work
 * through them: sounds, blows, shield and sight. A child that is absent leaves an empty handle,
 * and the helpers then do nothing or fall back to the unit's own position. Taking a blow and dying
 * are separate steps: Hit only lowers `hp` and records the kind, and Death destroys the object.
 */
#include "Code/Abstractions/AbstractUnit.h"

#include "Code/Flags/Eya.h"
#include "Code/Flags/Foot.h"
#include "Code/Flags/Shield.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace {

template <class T> engine::GameObject* FirstWith(const engine::GameObject& root) {
    if (T* found = root.GetComponentInChildren<T>(true)) return &found->gameObject();
    return nullptr;
}

} // namespace

void AbstractUnit::OnCreate() {
    _game = SceneService<Game>::Get(false);
    _physics = engine().GetSystem<engine::PhysicsWorld>();
    engine::GameObject& o = gameObject();
    // Found before the end of this method switches the shield off; ActivedShield needs this handle
    // to switch it on again.
    shield = o.GetComponentInChildren<Shield>(false);
    strikePoint = o.GetComponentInChildren<StrikePoint>(false);
    animator = o.GetComponentInChildren<engine::Animator>(true);
    body = o.GetComponent<engine::Rigidbody>();
    // The sound sources are found by these exact child names. Renaming a child leaves its handle
    // empty, and PlaySound ignores a null source.
    if (engine::GameObject* move = o.FindChild("Move")) moveAudio = move->GetComponent<engine::AudioSource>();
    if (engine::GameObject* action = o.FindChild("Action")) actionAudio = action->GetComponent<engine::AudioSource>();
    eya = FirstWith<Eya>(o);
    foot = FirstWith<Foot>(o);
    spriteRenderer = o.GetComponentInChildren<engine::SpriteRenderer>(true);
    // Every unit starts without an active shield.
    if (Shield* s = shield.Get()) s->gameObject().SetActive(false);
}

void AbstractUnit::PlaySound(engine::AudioSource* source, const engine::AudioClip& clip) {
    if (!source) return;
    source->clip = clip;
    source->Play();
}

void AbstractUnit::Hit(int value, DeathType type) {
    // `hp` may fall below zero, and a later blow replaces the recorded kind.
    hp -= static_cast<float>(value);
    deathType = type;
    // Told only in the traced story: a line built for every blow would allocate in steady play.
    GameTrace::Line("Hit unit ", gameObject().name());
    GameTrace::Line("blow ", static_cast<int>(type), " on ", gameObject().name(), ", hp ", hp);
}

void AbstractUnit::Death() { scene().Destroy(gameObject()); }

void AbstractUnit::ActivedShield(int power) {
    Shield* s = shield.Get();
    if (!s) return;
    s->gameObject().SetActive(true);
    // Power adds to what is left: 3 remaining and a call with 2 make 5.
    s->shieldPower += power;
}

bool AbstractUnit::EyaRay(uint32_t mask, glm::vec2 direction, float dist) const {
    engine::PhysicsWorld* world = physics();
    if (!world) return false;
    const glm::vec3 from = eyaPosition();
    return world->Raycast({from.x, from.y}, direction, dist, mask).collider != nullptr;
}

bool AbstractUnit::PlayerAhead(float dist) const {
    const Game* game = _game.Get();
    if (!game) return false;
    // The facing is the object's own right axis, so turning the unit turns its sight too.
    const glm::vec3 r = gameObject().right();
    return EyaRay(game->layerMaskPlayer, {r.x, r.y}, dist);
}

glm::vec3 AbstractUnit::eyaPosition() const {
    const engine::GameObject* e = eya.Get();
    return e ? e->position() : gameObject().position();
}

glm::vec3 AbstractUnit::footPosition() const {
    const engine::GameObject* f = foot.Get();
    return f ? f->position() : gameObject().position();
}

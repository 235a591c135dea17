// SPDX-License-Identifier: GPL-3.0-or-later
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

// Gives the object that carries the first T under the root, or null; inactive children are
// searched too.
template <class T> engine::GameObject* FirstWith(const engine::GameObject& root) {
    if (T* found = root.GetComponentInChildren<T>(true)) return &found->gameObject();
    return nullptr;
}

} // namespace

void AbstractUnit::OnCreate() {
    _game = SceneService<Game>::Get(false);
    _physics = engine().GetSystem<engine::PhysicsWorld>();
    engine::GameObject& o = gameObject();
    // The shield and the strike point are searched among active children only, so both must be
    // active at creation. That is why the shield is switched off last, once its handle is held.
    shield = o.GetComponentInChildren<Shield>(false);
    strikePoint = o.GetComponentInChildren<StrikePoint>(false);
    animator = o.GetComponentInChildren<engine::Animator>(true);
    body = o.GetComponent<engine::Rigidbody>();
    if (engine::GameObject* move = o.FindChild("Move")) moveAudio = move->GetComponent<engine::AudioSource>();
    if (engine::GameObject* action = o.FindChild("Action"))
        actionAudio = action->GetComponent<engine::AudioSource>();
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
    // Nothing stops hp from going below 0, and death is not entered here: LiveOrDie notices it at
    // the end of an unpaused frame.
    hp -= static_cast<float>(value);
    deathType = type;
    // Told only in the traced story: a line built for every blow would allocate in steady play.
    GameTrace::Line("Hit unit ", gameObject().name());
    GameTrace::Line("blow ", static_cast<int>(type), " on ", gameObject().name(), ", hp ", hp);
}

void AbstractUnit::Death() {
    scene().Destroy(gameObject());
}

bool AbstractUnit::Halted() const {
    const Game* game = _game.Get();
    return !game || game->isPause;
}

void AbstractUnit::OnFrame() {
    const float dt = time().deltaTime();
    // Before the pause check, so a tint already showing does not stay on while the run is paused.
    FadeHurt(dt);
    if (Halted()) return;
    if (StateMachine* current = state.Get()) current->OnUpdateState();
    // A state that put the unit away (back in its pool, or switched off) ends its frame.
    if (!gameObject().activeSelf()) return;
    Steer(dt);
    // Left to run below 0; Strike::Melee refuses only while it is above 0, so any value from 0
    // down means ready.
    damageDelay -= dt;
    // Last, so hit points lost during this frame's state update or movement are already counted.
    LiveOrDie();
}

void AbstractUnit::LiveOrDie() {
    if (hp <= 0 && !dead) {
        // Entered once: a death state entered again every frame would start its clip over, and
        // its reward would be given again.
        dead = true;
        EnterDeath();
    } else if (!dead) {
        WhileAlive();
    }
}

bool AbstractUnit::TakeBlow(int value, DeathType type) {
    // Read before the hit, and dead is set later by LiveOrDie, so the killing blow counts as
    // landing on a living unit: with hp 1, a blow of 1 leaves 0 and still returns true.
    const bool alive = !dead;
    // Named with its class so that an override of Hit can call TakeBlow without calling itself.
    AbstractUnit::Hit(value, type);
    if (alive) ShowHurt();
    return alive;
}

void AbstractUnit::ShowHurt(glm::vec3 tint, float time) {
    _hurtTint = HurtTint::Show(spriteRenderer.Get(), tint, time);
}

void AbstractUnit::FadeHurt(float dt) {
    HurtTint::Fade(spriteRenderer.Get(), _hurtTint, dt);
}

void AbstractUnit::ClearHurt() {
    _hurtTint = 0;
    // A step of 0 gets past Fade's early return, which restores the colour at once even when no
    // tint was counting.
    HurtTint::Fade(spriteRenderer.Get(), _hurtTint, 0);
}

void AbstractUnit::StartAfresh() {
    hp = maxHp;
    dead = false;
    damageDelay = 0;
    deathType = DeathType::Null;
    ClearHurt();
}

// Follows the unit's facing, so a turned unit moves the other way at the same speed; 3 units a
// second over a 0.02 s frame is 0.06.
void AbstractUnit::Move(float unitsPerSecond) {
    engine::GameObject& o = gameObject();
    o.Translate(o.right() * (unitsPerSecond * time().deltaTime()));
}

void AbstractUnit::Jump(float power) {
    // An impulse acts at once, so it is not scaled by the frame time; calling this every frame
    // would add up.
    if (engine::Rigidbody* b = body.Get()) b->AddForce({0, power}, engine::ForceMode::Impulse);
}

void AbstractUnit::ActivedShield(int power) {
    Shield* s = shield.Get();
    if (!s) return;
    s->gameObject().SetActive(true);
    // Added to what is left, not set: 2 left and a power of 3 give 5.
    s->shieldPower += power;
}

bool AbstractUnit::EyaRay(uint32_t mask, glm::vec2 direction, float dist) const {
    engine::PhysicsWorld* world = physics();
    if (!world) return false;
    // The ray is flat: the eye's z is dropped.
    const glm::vec3 from = eyaPosition();
    return world->Raycast({from.x, from.y}, direction, dist, mask).collider != nullptr;
}

bool AbstractUnit::PlayerAhead(float dist) const {
    const Game* game = _game.Get();
    if (!game) return false;
    // The right axis gives the facing: a unit turned half round about y looks along (-1, 0), so
    // the ray goes left.
    const glm::vec3 r = gameObject().right();
    return EyaRay(game->layerMaskPlayer, {r.x, r.y}, dist);
}

glm::vec3 AbstractUnit::eyaPosition() const {
    const engine::GameObject* e = eya.Get();
    // Without an eye object the unit's own position serves; footPosition falls back the same way.
    return e ? e->position() : gameObject().position();
}

glm::vec3 AbstractUnit::footPosition() const {
    const engine::GameObject* f = foot.Get();
    return f ? f->position() : gameObject().position();
}

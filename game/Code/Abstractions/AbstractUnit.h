#pragma once
#include "Code/Abstractions/DeathType.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/Utilits/PatternState.h"
#include "Interfaces/TakenDamage.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"

namespace engine {
class Animator;
class PhysicsWorld;
class AudioSource;
class Rigidbody;
class SpriteRenderer;
namespace ui {
class Text;
}
} // namespace engine

class Game;
class Shield;
class StrikePoint;

// Base of every fighting character: hit points, the current state, and what it finds among
// its children when created (sound sources, eye and foot points, animator, sprite, body,
// strike area, shield).
class AbstractUnit : public engine::Component, public Interfaces::TakenDamage {
public:
    float hp = 1;
    float maxHp = 1;
    float speed = 0;
    float maxSpeed = 0;
    bool isRuning = false;
    engine::Handle<StateMachine> state;
    engine::Handle<engine::AudioSource> moveAudio;
    engine::Handle<engine::AudioSource> actionAudio;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Rigidbody> body;
    // The objects whose positions are the eye and the foot.
    engine::Handle<engine::GameObject> eya;
    engine::Handle<engine::GameObject> foot;
    engine::AudioClip deth, hart, step, attack;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    DeathType deathType = DeathType::Null;
    engine::Handle<engine::ui::Text> messege;
    engine::Handle<engine::GameObject> messegeCloud;
    engine::Handle<Game> _game;
    float damageDelay = 0;
    engine::Handle<StrikePoint> strikePoint;
    engine::Handle<Shield> shield;

    template <class T> void ChangeState() {
        StateMachine::ChangeState<T>(*this, state);
        if (GameTrace::enabled()) GameTrace::Line(gameObject().name(), " state ", engine::TypeName::Of<T>());
    }
    void PlaySound(engine::AudioSource* source, const engine::AudioClip& clip);
    void Hit(int value, DeathType type) override;
    void Death();
    void ActivedShield(int power);

    // The physics world, found when the unit is created (null without one).
    engine::PhysicsWorld* physics() const { return _physics; }
    glm::vec3 eyaPosition() const;
    glm::vec3 footPosition() const;
    // A ray from the eye, `dist` long along `direction` (its x and y): does it meet a collider of
    // `mask`? False without a physics world.
    bool EyaRay(uint32_t mask, glm::vec2 direction, float dist) const;
    // The player straight ahead along the unit's facing, within `dist`.
    bool PlayerAhead(float dist) const;

protected:
    void OnCreate() override;

private:
    engine::PhysicsWorld* _physics = nullptr;
};

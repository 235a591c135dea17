// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/DeathType.h"
#include "Code/Abstractions/HurtTint.h"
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
// strike area, shield). It holds the body every unit's frame shares (`OnFrame`): the moment of
// tint a blow shows fades; unless the run is paused, the state updates, the unit moves as its
// kind does (`Steer`), the countdown between its blows runs and, its hit points gone, it enters
// its death once (`EnterDeath`); alive, it does what it does alive (`WhileAlive`).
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
    // Its hit points are gone and its death was entered, once (until it starts as new).
    bool dead = false;

    template <class T> void ChangeState() {
        StateMachine::ChangeState<T>(*this, state);
        if (GameTrace::enabled()) GameTrace::Line(gameObject().name(), " state ", engine::TypeName::Of<T>());
    }
    // Its current state is the one of type T on its object.
    template <class T> bool InState() const {
        const StateMachine* current = state.Get();
        return current && current == GetComponent<T>();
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
    // Along its own right axis, `unitsPerSecond` a second, for this frame.
    void Move(float unitsPerSecond);
    // An upward impulse on its body.
    void Jump(float power);
    // Seconds of the hurt tint still to show.
    float hurtTintLeft() const { return _hurtTint; }

protected:
    void OnCreate() override;
    void OnFrame() override;

    // The run stands still for it: no run, or the run paused.
    virtual bool Halted() const;
    // Its own movement each unpaused frame, after its state's update.
    virtual void Steer(float /*dt*/) {}
    // Its hit points are gone: entered once, `dead` already set.
    virtual void EnterDeath() {}
    // Each unpaused frame it is alive, after the death's check.
    virtual void WhileAlive() {}
    // The end of the frame's body: a unit out of hit points enters its death once; else it does
    // what it does alive.
    void LiveOrDie();

    // A blow that lowers its hit points and, when it was still alive, shows as a moment of hot
    // tint. Returns whether it was alive (its hurt cue then sounds).
    bool TakeBlow(int value, DeathType type);
    // The moment of tint a blow shows, and its fading; cleared at once when it starts as new.
    void ShowHurt(glm::vec3 tint = HurtTint::kEnemyTint, float time = HurtTint::kTime);
    void FadeHurt(float dt);
    void ClearHurt();
    // Starts as new: whole hit points, alive, no blow counted, no kind of death, no tint.
    void StartAfresh();

private:
    engine::PhysicsWorld* _physics = nullptr;
    float _hurtTint = 0;
};

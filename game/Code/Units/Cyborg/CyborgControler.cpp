// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Cyborg/CyborgControler.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Sound/NPC_cyborg.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateAttack.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateDeath.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateIdle.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateJump.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateRun.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

void CyborgControler::OnCreate() {
    StreetUnit::OnCreate();
    // Listening for its whole life, not from enabling to disabling: a pooled cyborg is
    // enabled and disabled at every draw, and changing the bus's list each time would allocate
    // in steady play. A cyborg out of the street ignores the wake-up.
    EventBus::enableCyborgs.Add(this, &CyborgControler::Activate);
    _subscribed = true;
}

CyborgControler::~CyborgControler() {
    Unsubscribe();
}

void CyborgControler::OnEnable() {
    dead = false;
}

void CyborgControler::OnDisable() {
    _waking = false;
}
void CyborgControler::OnDestroy() {
    Unsubscribe();
}

// Called from OnDestroy and again from the destructor; the flag makes the second call harmless.
void CyborgControler::Unsubscribe() {
    if (_subscribed) EventBus::enableCyborgs.Remove(this, &CyborgControler::Activate);
    _subscribed = false;
}

void CyborgControler::FindParts() {
    if (!player) {
        if (PlayerControler* p = scene().FindFirstOfType<PlayerControler>()) player = &p->gameObject();
    }
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
    FindGun("CyborgBoolets");
}

void CyborgControler::OnFirstFrame() {
    FindParts();
    // A draw from the pool may have set a state already, which is then left alone.
    if (!state) {
        ChangeState<CyborgStateIdle>();
        if (engine::Animator* a = animator.Get()) a->Play("Idle");
    }
}

void CyborgControler::Restart() {
    FindParts();
    StreetUnit::Restart();
    engine::GameObject& o = gameObject();
    isAbsoluteDead = false;
    isActive = false;
    _waking = false;
    speed = 0;
    StandAsLaid();
    if (engine::Rigidbody* b = body.Get()) b->SetVelocity({0, 0});
    if (engine::BoxCollider* c = boxCollider.Get()) c->SetEnabled(true);
    for (const auto& component : o.components()) {
        if (auto* s = dynamic_cast<CyborgStateMachine*>(component.get())) s->ResetState();
    }
    ChangeState<CyborgStateIdle>();
    if (engine::Animator* a = animator.Get()) a->Play("Idle");
}

void CyborgControler::Activate() {
    // Repeated events neither restart a running timer nor wake a cyborg that is awake, dying or
    // out of the street.
    if (!gameObject().activeInHierarchy() || isActive || _waking || InDeathState()) return;
    _waking = true;
    _wakeTimer = kWakeDelay;
}

void CyborgControler::Waking(float dt) {
    // Counted in every frame, paused or not, like a timed wait.
    if (!_waking) return;
    _wakeTimer -= dt;
    if (_wakeTimer > 0) return;
    _waking = false;
    // It may have been killed during the wait, and waking it would replace the death state.
    if (InDeathState()) return;
    GameTrace::Line("cyborg wakes");
    ChangeState<CyborgStateRun>();
    isActive = true;
}

bool CyborgControler::InDeathState() const {
    return InState<CyborgStateDeath>();
}

void CyborgControler::CreateBoolet() {
    // Close by it holds its fire: a shot from there would land before it could be seen.
    if (const engine::GameObject* p = player.Get();
        p && std::fabs(p->position().x - gameObject().position().x) < kHoldFireWithin)
        return;
    if (StreetShot()) GameTrace::Line("cyborg shoots");
}

float CyborgControler::Drift() const {
    const Game* game = _game.Get();
    if (!game) return 0;
    if (isActive && !dead) return gameObject().right().x * speed;
    // Negative because the street runs left: with speed 4 and booster 1 a sleeping cyborg drifts
    // at -5.
    return -(game->objectSpeed + game->objectSpeedBooster);
}

void CyborgControler::Hit(int value, DeathType type) {
    if (!TakeBlow(value, type)) return;
    if (!_cues) _cues = GetComponent<NPC_cyborg>();
    if (NPC_cyborg* cues = _cues.Get()) cues->Cyborg_dmg();
}

void CyborgControler::OnPhysicsStep() {
    const Game* game = _game.Get();
    if (!game || game->isPause || (isActive && !dead)) return;
    // Asleep (or lying dead) it is on the street and goes by with it.
    const float distance = (game->objectSpeed + game->objectSpeedBooster) * time().fixedDeltaTime();
    if (distance != 0) gameObject().Translate({-distance, 0, 0});
}

void CyborgControler::OnFrame() {
    const Game* game = _game.Get();
    // Behind the boss portal the street holds for good: not even a waking second runs on.
    if (game && game->isStreetClosed) return;
    Waking(time().deltaTime());
    StreetUnit::OnFrame();
}

void CyborgControler::Steer(float dt) {
    engine::GameObject& o = gameObject();
    if (const engine::GameObject* p = player.Get(); p && p->activeInHierarchy()) {
        glm::vec3 e = o.localEulerAngles();
        e.y = o.position().x > p->position().x ? 180.0f : 0.0f;
        o.SetLocalEulerAngles(e);
    }
    if (isActive && !dead) {
        speed = _game->objectSpeed + kRunOverWorld;
        o.Translate(o.right() * (speed * dt));
    }
}

void CyborgControler::EnterDeath() {
    ChangeState<CyborgStateDeath>();
}

void CyborgControler::WhileAlive() {
    // Running into the player, or lying in its way, is no blow.
    if (const auto* punch = dynamic_cast<const CyborgStateAttack*>(state.Get()); punch && punch->Striking())
        Strike::Melee(*this, kContactRadius);
    const glm::vec3 at = gameObject().position();
    if (at.x <= kRecycleLine || at.y < kLostBelow) ReturnToPool();
}

void CyborgControler::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Death")) return;
    // A unit already dying ignores the kill trigger: its reward is given once.
    if (InDeathState() || dead) return;
    // Both flags are set before the change: the death state reads the first for its trace line,
    // and the second stops OnFrame from starting another death.
    isAbsoluteDead = true;
    dead = true;
    ChangeState<CyborgStateDeath>();
}

void CyborgControler::DescribeMessages(engine::MessageTable& table) {
    StreetUnit::DescribeMessages(table);
    table.Add("CreateBoolet", &CyborgControler::CreateBoolet);
}

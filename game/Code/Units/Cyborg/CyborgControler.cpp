#include "Code/Units/Cyborg/CyborgControler.h"

#include "Code/Abstractions/HurtTint.h"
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

void CyborgControler::OnCreate() {
    AbstractUnit::OnCreate();
    _templateEuler = gameObject().localEulerAngles();
    liveLayer = gameObject().layer();
    // Listening for its whole life, not from enabling to disabling: a pooled cyborg is
    // enabled and disabled at every draw, and changing the bus's list each time would allocate
    // in steady play. A cyborg out of the street ignores the wake-up.
    EventBus::enableCyborgs.Add(this, &CyborgControler::Activate);
    _subscribed = true;
}

CyborgControler::~CyborgControler() { Unsubscribe(); }

void CyborgControler::OnEnable() { dead = false; }

void CyborgControler::OnDisable() { _waking = false; }
void CyborgControler::OnDestroy() { Unsubscribe(); }

void CyborgControler::Unsubscribe() {
    if (_subscribed) EventBus::enableCyborgs.Remove(this, &CyborgControler::Activate);
    _subscribed = false;
}

void CyborgControler::FindParts() {
    if (!player) {
        if (PlayerControler* p = scene().FindFirstOfType<PlayerControler>()) player = &p->gameObject();
    }
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
    if (!_poolManager) _poolManager = SceneService<PoolManager>::Get(false);
    if (!_boolet) {
        if (PoolManager* pools = _poolManager.Get()) _boolet = pools->Find("CyborgBoolets");
    }
    if (!booletPoint) booletPoint = gameObject().FindChild("BooletPoint");
}

void CyborgControler::OnFirstFrame() {
    FindParts();
    if (!state) {
        ChangeState<CyborgStateIdle>();
        if (engine::Animator* a = animator.Get()) a->Play("Idle");
    }
}

void CyborgControler::OnTakenFromPool(std::string_view pool) {
    FindParts();
    if (PoolManager* pools = _poolManager.Get()) _sourcePool = pools->Find(pool);
    engine::GameObject& o = gameObject();
    hp = maxHp;
    dead = false;
    isAbsoluteDead = false;
    isActive = false;
    _waking = false;
    damageDelay = 0;
    deathType = DeathType::Null;
    speed = 0;
    o.SetLayer(liveLayer);
    o.SetLocalEulerAngles(_templateEuler);
    const glm::vec3 at = o.position();
    o.SetPosition({at.x, flor, at.z});
    _hurtTint = 0;
    HurtTint::Fade(spriteRenderer.Get(), _hurtTint, 0);
    if (engine::Rigidbody* b = body.Get()) b->SetVelocity({0, 0});
    if (engine::BoxCollider* c = boxCollider.Get()) c->SetEnabled(true);
    for (const auto& component : o.components()) {
        if (auto* s = dynamic_cast<CyborgStateMachine*>(component.get())) s->ResetState();
    }
    ChangeState<CyborgStateIdle>();
    if (engine::Animator* a = animator.Get()) a->Play("Idle");
}

void CyborgControler::Activate() {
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
    if (InDeathState()) return;
    GameTrace::Line("cyborg wakes");
    ChangeState<CyborgStateRun>();
    isActive = true;
}

bool CyborgControler::InDeathState() const {
    const StateMachine* current = state.Get();
    return current && current == GetComponent<CyborgStateDeath>();
}

void CyborgControler::CreateBoolet() {
    const engine::GameObject* at = booletPoint.Get();
    Game* game = _game.Get();
    // Its run's clip goes on looping on a street held behind the boss portal; it fires nothing.
    if (!at || !game || game->isStreetClosed || InDeathState()) return;
    if (game->InjectPoolBoolet(_boolet, *at)) GameTrace::Line("cyborg shoots");
}

void CyborgControler::ReturnToPool() {
    engine::GameObject& o = gameObject();
    o.SetLayer(liveLayer);
    if (PoolManager* pools = _poolManager.Get()) pools->PutBackOr(_sourcePool, "Cyborgs", o);
    else o.SetActive(false);
}

float CyborgControler::Drift() const {
    const Game* game = _game.Get();
    if (!game) return 0;
    if (isActive && !dead) return gameObject().right().x * speed;
    return -(game->objectSpeed + game->objectSpeedBooster);
}

void CyborgControler::Hit(int value, DeathType type) {
    const bool alive = !dead;
    AbstractUnit::Hit(value, type);
    if (!alive) return;
    _hurtTint = HurtTint::Show(spriteRenderer.Get());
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
    Game* game = _game.Get();
    // Behind the boss portal the street holds for good: not even a waking second runs on.
    if (game && game->isStreetClosed) return;
    const float dt = time().deltaTime();
    Waking(dt);
    HurtTint::Fade(spriteRenderer.Get(), _hurtTint, dt);
    if (!game || game->isPause) return;
    if (StateMachine* s = state.Get()) s->OnUpdateState();
    if (!gameObject().activeSelf()) return;
    engine::GameObject& o = gameObject();
    if (const engine::GameObject* p = player.Get(); p && p->activeInHierarchy()) {
        glm::vec3 e = o.localEulerAngles();
        e.y = o.position().x > p->position().x ? 180.0f : 0.0f;
        o.SetLocalEulerAngles(e);
    }
    if (isActive && !dead) {
        speed = game->objectSpeed + kRunOverWorld;
        o.Translate(o.right() * (speed * dt));
    }
    damageDelay -= dt;
    if (hp <= 0 && !dead) {
        ChangeState<CyborgStateDeath>();
        dead = true;
    } else if (hp > 0 && !dead) {
        Strike::Melee(*this, kContactRadius);
    }
    // Gone off the left of the view (or fallen where no trigger caught it): back to the pool.
    if (!dead && (o.position().x <= kRecycleLine || o.position().y < kLostBelow)) ReturnToPool();
}

void CyborgControler::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Death")) return;
    // A unit already dying ignores the kill trigger: its reward is given once.
    if (InDeathState() || dead) return;
    isAbsoluteDead = true;
    dead = true;
    ChangeState<CyborgStateDeath>();
}

void CyborgControler::DescribeMessages(engine::MessageTable& table) {
    AbstractUnit::DescribeMessages(table);
    table.Add("CreateBoolet", &CyborgControler::CreateBoolet);
}

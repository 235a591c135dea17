#include "Code/Units/Necromant/NecromantControler.h"

#include "Code/Abstractions/HurtTint.h"
#include "Code/Abstractions/Strike.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/Units/Necromant/Behaviour/DeathState.h"
#include "Code/Units/Necromant/Behaviour/HitState.h"
#include "Code/Units/Necromant/Behaviour/IdleState.h"
#include "Code/Units/Necromant/Behaviour/NecromantHurtState.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionOne.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Interfaces/Summoned.h"
#include "engine/anim/Animator.h"
#include "engine/core/MessageTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <vector>

void NecromantControler::OnEnable() {
    if (!_subscribed) EventBus::portal.Add(this, &NecromantControler::Activate);
    _subscribed = true;
    dead = false;
}

void NecromantControler::OnDisable() {
    if (_subscribed) EventBus::portal.Remove(this, &NecromantControler::Activate);
    _subscribed = false;
}

void NecromantControler::OnDestroy() {
    OnDisable();
}

void NecromantControler::OnFirstFrame() {
    if (PlayerControler* p = scene().FindFirstOfType<PlayerControler>()) player = &p->gameObject();
    boxCollider = GetComponent<engine::BoxCollider>();
    _poolManager = SceneService<PoolManager>::Get(false);
    if (PoolManager* pools = _poolManager.Get()) _boolet = pools->Find("FlyingSkulls");
    booletPoint = gameObject().FindChild("BooletPoint");
    ReportMissing();
    // One put into a phase before its first frame (a test hook's) keeps it.
    if (state) return;
    if (engine::Animator* a = animator.Get()) a->Play("Idle");
    activePhase = 1;
    ChangeState<IdleState>();
}

void NecromantControler::ReportMissing() {
    const auto missing = [this](const char* what) {
        engine::Log::WarningF("Necromant \"", gameObject().name(), "\" has no ", what,
                              "; it fights on without it");
    };
    if (!player) missing("player to fight");
    if (!_boolet) missing("\"FlyingSkulls\" pool");
    if (!booletPoint) missing("\"BooletPoint\" child");
    const engine::GameObject* bones = boneProtection.Get();
    if (!bones || !bones->GetComponent<engine::Animator>()) missing("bone protection with an animator");
    if (!SpawnUnit) missing("template to summon");
    if (!SpawnSkeletonPoint) missing("summoning point");
}

void NecromantControler::OnFrame() {
    const Game* game = _game.Get();
    HurtTint::Fade(spriteRenderer.Get(), _hurtTint, time().deltaTime());
    if (!game || game->isPause) return;
    if (StateMachine* current = state.Get()) current->OnUpdateState();
    damageDelay -= time().deltaTime();
    if (hp <= 0 && !dead) {
        dead = true;
        GameTrace::Line("the Necromant dies");
        ChangeState<DeathState>();
        TakeSummonsAlong();
    }
    if (!dead) StrikeCheck();
}

void NecromantControler::TakeSummonsAlong() {
    // Its summons fall with it, so the way to the portal out of the arena, and the end area
    // beyond it, are at peace. Once a fight: the search may allocate.
    std::vector<Interfaces::Summoned*> summons;
    scene().FindAllOfType(summons);
    int fallen = 0;
    for (Interfaces::Summoned* summon : summons) fallen += summon->SummonerFalls() ? 1 : 0;
    if (fallen > 0) GameTrace::Line("the Necromant's summons fall with it: ", fallen);
}

void NecromantControler::StrikeCheck() {
    const Game* game = _game.Get();
    const StrikePoint* point = strikePoint.Get();
    engine::PhysicsWorld* world = physics();
    if (!game || !point || !world || damageDelay > 0) return;
    const glm::vec3 p = point->gameObject().position();
    engine::Collider* found = world->OverlapCircle({p.x, p.y}, kStrikeRadius, game->layerMaskPlayer);
    if (!found) return;
    // Dazed, its touch only drains a raised shield.
    if (Data::shield) {
        Strike::Deliver(*found, 1, DeathType::fireBollet, true);
    } else if (!dynamic_cast<NecromantHurtState*>(state.Get())) {
        Strike::Deliver(*found, 1, DeathType::fireBollet, false);
    }
    damageDelay = kStrikeDelay;
}

void NecromantControler::Hit(int value, DeathType type) {
    if (dead || dynamic_cast<IdleState*>(state.Get())) return;
    AbstractBoss::Hit(value, type);
    _hurtTint = HurtTint::Show(spriteRenderer.Get());
    const engine::GameObject* p = player.Get();
    const bool playerRight = p && p->position().x > gameObject().position().x;
    gameObject().SetEulerAngles({0, playerRight ? 0.0f : 180.0f, 0});
    ChangeState<HitState>();
}

void NecromantControler::Move(float unitsPerSecond) {
    gameObject().Translate(gameObject().right() * (unitsPerSecond * time().deltaTime()));
}

void NecromantControler::Rotation() {
    float yaw = std::fmod(gameObject().eulerAngles().y, 360.0f);
    if (yaw < 0) yaw += 360.0f;
    // Angles read back from a turn are near 180, not exactly: half a degree tells them apart.
    const bool turnedAbout = std::fabs(yaw - 180.0f) < 0.5f;
    gameObject().SetEulerAngles({0, turnedAbout ? 0.0f : 180.0f, 0});
}

void NecromantControler::Jump(float power) {
    if (engine::Rigidbody* b = body.Get()) b->AddForce({0, power}, engine::ForceMode::Impulse);
}

void NecromantControler::CreateBoolet() {
    Game* game = _game.Get();
    const engine::GameObject* at = booletPoint.Get();
    if (!game || !at) return;
    if (game->InjectPoolBoolet(_boolet, *at)) GameTrace::Line("the Necromant looses a flying skull");
}

void NecromantControler::DecreasePhaseIteration() {
    if (activePhase == 1) --PhaseOneIteration;
    engine::Log::InfoF("PhaseOneIteration: ", PhaseOneIteration);
}

void NecromantControler::Activate(CameraEffect::Borders) {
    if (isActive) return;
    StartRoutine(Starter());
}

engine::Routine NecromantControler::Starter() {
    co_await engine::WaitSeconds{kWakeUp};
    GameTrace::Line("the Necromant wakes: phase one");
    ChangeState<PhaseOneActionOne>();
    isActive = true;
}

bool NecromantControler::facesLeft() const {
    return gameObject().position().x > eyaPosition().x;
}

engine::GameObject* NecromantControler::Summon() {
    const engine::GameObject* unit = SpawnUnit.Get();
    const engine::GameObject* at = SpawnSkeletonPoint.Get();
    if (!unit || !at) return nullptr;
    const bool left = facesLeft();
    const glm::quat turn = left ? engine::Rotation::Euler({0, 180, 0}) : glm::quat(1, 0, 0, 0);
    engine::GameObject& made = scene().Instantiate(*unit, SummonPlace(*unit, at->position()), turn);
    if (left) {
        if (auto* summoned = made.GetComponent<Interfaces::Summoned>()) summoned->SetClockwise(true);
    }
    ++_summoned;
    GameTrace::Line("the Necromant summons skeleton ", _summoned, left ? " going left" : " going right");
    return &made;
}

glm::vec3 NecromantControler::SummonPlace(const engine::GameObject& unit, glm::vec3 point) {
    // The summoning point stands a stride ahead of the Necromant. With its back to a wall (a
    // blow or the burning floor pushes it into the corner under the wall's console, where it
    // summons one skeleton each way) the point lies in the wall's bulk: a body made there is
    // pushed out through the wall's outer face, beyond the floor, and falls out of the arena.
    // So the summon is made as far ahead as its body has room, short of the wall.
    const engine::BoxCollider* box = unit.GetComponent<engine::BoxCollider>();
    engine::PhysicsWorld* world = physics();
    const Game* game = _game.Get();
    if (!box || !world || !game) return point;
    const glm::vec3 from = gameObject().position();
    const float ahead = point.x - from.x;
    const float way = ahead < 0 ? -1.0f : 1.0f;
    const float halfWidth = box->size().x * 0.5f;
    const float middle = point.y + box->offset().y;
    const engine::RaycastHit wall = world->Raycast({from.x, middle}, {way, 0}, std::fabs(ahead) + halfWidth,
                                                   game->layerMaskGround);
    if (!wall) return point;
    const float room = std::max(0.0f, wall.distance - halfWidth - kSummonClearance);
    point.x = from.x + way * std::min(room, std::fabs(ahead));
    return point;
}

void NecromantControler::DescribeMessages(engine::MessageTable& table) {
    AbstractBoss::DescribeMessages(table);
    table.Add("CreateBoolet", &NecromantControler::CreateBoolet);
}

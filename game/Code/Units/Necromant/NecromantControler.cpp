// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/NecromantControler.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/Units/Necromant/Behaviour/AttackState.h"
#include "Code/Units/Necromant/Behaviour/DeathState.h"
#include "Code/Units/Necromant/Behaviour/HitState.h"
#include "Code/Units/Necromant/Behaviour/IdleState.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionOne.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/EventBus.h"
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
    // The flag keeps the handler from being added twice, and lets OnDestroy call OnDisable again
    // after an earlier disable without a second removal.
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
    // Comes after the lookups above, because it reports on their results.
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

void NecromantControler::EnterDeath() {
    GameTrace::Line("the Necromant dies");
    ChangeState<DeathState>();
    TakeSummonsAlong();
}

void NecromantControler::TakeSummonsAlong() {
    // Its summons fall with it, so the way to the portal out of the arena, and the end area
    // beyond it, are at peace. Once a fight: the search may allocate.
    std::vector<Interfaces::Summoned*> summons;
    scene().FindAllOfType(summons);
    int fallen = 0;
    for (Interfaces::Summoned* summon : summons)
        fallen += summon->SummonerFalls() ? 1 : 0;
    if (fallen > 0) GameTrace::Line("the Necromant's summons fall with it: ", fallen);
}

void NecromantControler::StrikeCheck() {
    const Game* game = _game.Get();
    const StrikePoint* point = strikePoint.Get();
    engine::PhysicsWorld* world = physics();
    if (!game || !point || !world || damageDelay > 0) return;
    // Only its swing hurts, past the wind-up: landing beside the player, running past it or
    // turning on a blow from behind, its touch is no blow.
    const auto* swing = dynamic_cast<const AttackState*>(state.Get());
    if (!swing || !swing->Striking()) return;
    const glm::vec3 p = point->gameObject().position();
    engine::Collider* found = world->OverlapCircle({p.x, p.y}, kStrikeRadius, game->layerMaskPlayer);
    if (!found) return;
    Strike::Deliver(*found, 1, DeathType::fireBollet, true);
    damageDelay = kStrikeDelay;
}

void NecromantControler::Hit(int value, DeathType type) {
    if (dead || dynamic_cast<IdleState*>(state.Get())) return;
    AbstractBoss::Hit(value, type);
    ShowHurt();
    const engine::GameObject* p = player.Get();
    const bool playerRight = p && p->position().x > gameObject().position().x;
    gameObject().SetEulerAngles({0, playerRight ? 0.0f : 180.0f, 0});
    ChangeState<HitState>();
}

void NecromantControler::Rotation() {
    // fmod keeps the sign, so negative angles are lifted by 360: -180 becomes 180 and counts as
    // turned about, giving 0. Any yaw not near 180 becomes 180.
    float yaw = std::fmod(gameObject().eulerAngles().y, 360.0f);
    if (yaw < 0) yaw += 360.0f;
    // Angles read back from a turn are near 180, not exactly: half a degree tells them apart.
    const bool turnedAbout = std::fabs(yaw - 180.0f) < 0.5f;
    gameObject().SetEulerAngles({0, turnedAbout ? 0.0f : 180.0f, 0});
}

void NecromantControler::CreateBoolet() {
    Game* game = _game.Get();
    const engine::GameObject* at = booletPoint.Get();
    if (!game || !at) return;
    // A skull loosed at a player close by would strike before it was seen: it is held, and this
    // pass looses none.
    if (PlayerWithin(kSkullClearance, at->position())) {
        GameTrace::Line("the Necromant holds its skull: the player is too close");
        return;
    }
    if (game->InjectPoolBoolet(_boolet, *at)) GameTrace::Line("the Necromant looses a flying skull");
}

bool NecromantControler::PlayerWithin(float distance, glm::vec3 from) const {
    const engine::GameObject* p = player.Get();
    if (!p || !p->activeInHierarchy()) return false;
    // Measured to the middle of the player's body, which is what a skull flies at.
    glm::vec3 middle = p->position();
    if (const auto* box = p->GetComponent<engine::BoxCollider>()) middle.y += box->offset().y;
    return glm::length(glm::vec2(middle - from)) < distance;
}

void NecromantControler::DecreasePhaseIteration() {
    // Blows outside phase one leave the count as it is, though the value is still logged.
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
    const engine::RaycastHit wall =
        world->Raycast({from.x, middle}, {way, 0}, std::fabs(ahead) + halfWidth, game->layerMaskGround);
    if (!wall) return point;
    const float room = std::max(0.0f, wall.distance - halfWidth - kSummonClearance);
    point.x = from.x + way * std::min(room, std::fabs(ahead));
    return point;
}

void NecromantControler::DescribeMessages(engine::MessageTable& table) {
    AbstractBoss::DescribeMessages(table);
    // Registers the method under the name by which the "AttackRange" clip calls it, so the two
    // must stay the same.
    table.Add("CreateBoolet", &NecromantControler::CreateBoolet);
}

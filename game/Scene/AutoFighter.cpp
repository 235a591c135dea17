#include "Scene/AutoFighter.h"

#include "Code/Units/Displacer/Behaviour/DisplacerHurtState.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "Code/Units/Necromant/Behaviour/NecromantHurtState.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionFor.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Units/Platforms/Floor.h"
#include "Code/Units/Platforms/TriggerObserver.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDefenseState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Scene/Arena/ArenaTuning.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputSystem.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace {
// Near enough on each axis for the sword's swing to land.
constexpr float kReachX = 1.0f;
constexpr float kReachY = 1.2f;
// Higher than this above the player, the target is on a platform to be jumped onto.
constexpr float kAbove = 1.5f;
// Kept this far from an enemy whose blows do not count now: beyond the Necromant's reach.
constexpr float kStandOff = 6.0f;
constexpr float kBehind = 3.0f;
constexpr int kSwordEvery = 20;
constexpr int kJumpEvery = 45;
constexpr int kFindEvery = 30;

bool Alive(const engine::GameObject& o) { return o.activeInHierarchy(); }
} // namespace

void AutoFighter::Find() {
    if (--_findWait > 0) return;
    _findWait = kFindEvery;
    if (!_player) _player = scene().FindFirstOfType<PlayerControler>();
    if (!_necromant) _necromant = scene().FindFirstOfType<NecromantControler>(true);
    if (!_displacer) _displacer = scene().FindFirstOfType<DisplacerController>(true);
    if (!_skeleton) _skeleton = scene().FindFirstOfType<SkeletonController>(true);
    if (!_floor) _floor = scene().FindFirstOfType<Floor>(true);
}

bool AutoFighter::Target(glm::vec2& at, bool& strike) {
    strike = false;
    _keepSide = false;
    _finalPhase = false;
    if (const DisplacerController* d = _displacer.Get(); d && Alive(d->gameObject()) && !d->dead) {
        at = glm::vec2(d->gameObject().position());
        _targetFacing = d->gameObject().right().x >= 0 ? 1.0f : -1.0f;
        strike = dynamic_cast<const DisplacerHurtState*>(d->state.Get()) != nullptr;
        return true;
    }
    if (const SkeletonController* s = _skeleton.Get(); s && Alive(s->gameObject()) && !s->dead) {
        // Its stance blocks a blow from the side it faces: the blow comes from behind.
        const glm::vec3 p = s->gameObject().position();
        const float facing = s->gameObject().right().x >= 0 ? 1.0f : -1.0f;
        at = {p.x - facing * 0.8f, p.y};
        _targetFacing = facing;
        // It turns about to look for the player and swings at one close ahead, which puts off
        // its stance: kept well off on one side until it stands.
        _keepSide = true;
        strike = dynamic_cast<const SkeletonDefenseState*>(s->state.Get()) != nullptr;
        return true;
    }
    const NecromantControler* n = _necromant.Get();
    if (!n || n->isDead() || !Alive(n->gameObject())) return false;
    at = glm::vec2(n->gameObject().position());
    _targetFacing = n->gameObject().right().x >= 0 ? 1.0f : -1.0f;
    const StateMachine* now = n->state.Get();
    if (n->activePhase == 1) strike = dynamic_cast<const PhaseOneActionFor*>(now) != nullptr;
    // In the final phase it is struck while it stands dazed on its platform (where its touch
    // does no harm); struck sooner, it would neither break its bones nor summon.
    _finalPhase = n->activePhase == 3;
    if (_finalPhase) strike = dynamic_cast<const NecromantHurtState*>(now) != nullptr;
    return true;
}

void AutoFighter::OnFrame() {
    Find();
    const PlayerControler* p = _player.Get();
    if (!p) return;
    const glm::vec2 me(p->gameObject().position());
    if (_swordWait > 0) --_swordWait;
    if (_jumpWait > 0) --_jumpWait;
    if (_held != engine::Scancode::Unknown) {
        if (auto* input = engine().GetSystem<engine::InputSystem>()) input->Push(engine::InputEvent::Key(_held, false));
        _held = engine::Scancode::Unknown;
    }
    // Out on the street: on towards the portal and through it.
    if (me.x < ArenaTuning::kLeftWallX - 1) {
        Stick({1, 0});
        return;
    }
    glm::vec2 target;
    bool strike = false;
    if (!Target(target, strike)) {
        // Nothing left to fight: on to the way out, wherever it stands.
        Stick({1, 0});
        return;
    }
    const engine::Rigidbody* body = p->body.Get();
    const bool grounded = std::fabs(body ? body->velocity().y : 0.0f) < 0.01f;
    Go(me, target, strike, grounded);
}

bool AutoFighter::Reach(glm::vec2 me, glm::vec2 at, bool grounded, float near) {
    const float dx = at.x - me.x;
    const float dy = at.y - me.y;
    const float toward = dx > 0 ? 1.0f : -1.0f;
    if (dy > kAbove) {
        // On a platform above: under it, and up with a jump (the platforms let a jump through).
        Stick({std::fabs(dx) > 0.5f ? toward : 0.0f, 0});
        if (grounded && std::fabs(dx) < 2.0f && _jumpWait == 0) {
            Tap(engine::Scancode::Space);
            _jumpWait = kJumpEvery;
        }
        return false;
    }
    if (-dy > kAbove) {
        // Below: down through the platform.
        Stick({std::fabs(dx) > near ? toward : 0.0f, -1});
        return false;
    }
    if (std::fabs(dx) > near) {
        Stick({toward, 0});
        return false;
    }
    return true;
}

void AutoFighter::Go(glm::vec2 me, glm::vec2 target, bool strike, bool grounded) {
    const Floor* floor = _floor.Get();
    const EnemyScripts::TriggerObserver* relay = floor ? floor->_triggerObserver.Get() : nullptr;
    const bool burning = relay && relay->gameObject().activeInHierarchy();
    if ((burning || _finalPhase) && (!strike || target.y < kAbove)) {
        // The floor burns, or soon will once the bones break: wait on the first platform nearer
        // the player.
        const float left = ArenaTuning::kRoof1LeftX, right = ArenaTuning::kRoof1RightX;
        const float roof = std::fabs(me.x - left) < std::fabs(me.x - right) ? left : right;
        if (Reach(me, {roof, ArenaTuning::kRoof1Y}, grounded, 1.0f)) Stick({0, 0});
        return;
    }
    const float dx = target.x - me.x;
    if (!strike) {
        // Keep off until its blows count: on the floor behind it, where it neither looks nor
        // swings, or else well ahead of it, inside the walls.
        float want = _keepSide ? target.x + (dx > 0 ? -kStandOff : kStandOff) : target.x - _targetFacing * kBehind;
        if (want < ArenaTuning::kLeftWallX + 1 || want > ArenaTuning::kRightWallX - 1) {
            want = _keepSide ? target.x + (dx > 0 ? kStandOff : -kStandOff) : target.x + _targetFacing * kStandOff;
        }
        const float wx = want - me.x;
        Stick({std::fabs(wx) > 0.5f ? (wx > 0 ? 1.0f : -1.0f) : 0.0f, me.y > 1.0f ? -1.0f : 0.0f});
        return;
    }
    if (!Reach(me, target, grounded, kReachX * 0.8f)) return;
    const bool facing = (_player->gameObject().right().x >= 0) == (dx >= 0);
    if (!facing) {
        Stick({dx > 0 ? 1.0f : -1.0f, 0});
        return;
    }
    Stick({0, 0});
    if (std::fabs(target.y - me.y) < kReachY && _swordWait == 0) {
        Tap(engine::Scancode::E);
        _swordWait = kSwordEvery;
    }
}

void AutoFighter::Stick(glm::vec2 direction) {
    if (direction == _stick) return;
    _stick = direction;
    if (auto* input = engine().GetSystem<engine::InputSystem>()) input->Push(engine::InputEvent::StickDirection(direction));
}

void AutoFighter::Tap(engine::Scancode key) {
    auto* input = engine().GetSystem<engine::InputSystem>();
    if (!input || _held != engine::Scancode::Unknown) return;
    input->Push(engine::InputEvent::Key(key, true));
    _held = key;
}

#include "Scene/AutoFighter.h"

#include "Code/Units/Displacer/Behaviour/DisplacerHurtState.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "Code/Units/Necromant/Behaviour/HitState.h"
#include "Code/Units/Necromant/Behaviour/NecromantHurtState.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionFor.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Units/Platforms/Floor.h"
#include "Code/Units/Platforms/TriggerObserver.h"
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"
#include "Code/Units/Player/Behaviour/PlayerStateRun.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDefenseState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/Game.h"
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
// Centre to centre: the Necromant's strike reaches a player nearer than 0.95, the sword one
// within 1.8.
constexpr float kSpacedNear = 1.1f;
constexpr float kSpacedFar = 1.5f;
constexpr int kSwordEvery = 20;
// How far beside a first platform a jump from the floor leaves to land on it.
constexpr float kClimbFrom = 0.9f;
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
    static constexpr const char* kLedgeNames[kLedges] = {"Roof1Left", "MovingLeft", "Roof2", "MovingRight",
                                                         "Roof1Right"};
    for (int i = 0; i < kLedges; ++i) {
        if (!_ledges[i]) _ledges[i] = engine::Handle<engine::GameObject>(scene().Find(kLedgeNames[i]));
    }
}

bool AutoFighter::LedgeAt(int i, Ledge& ledge) const {
    const engine::GameObject* o = i >= 0 && i < kLedges ? _ledges[i].Get() : nullptr;
    if (!o) return false;
    static constexpr float kWidths[kLedges] = {ArenaTuning::kRoof1Width, ArenaTuning::kMovingWidth,
                                               ArenaTuning::kRoof2Width, ArenaTuning::kMovingWidth,
                                               ArenaTuning::kRoof1Width};
    const glm::vec3 p = o->position();
    ledge = {p.x - kWidths[i] / 2, p.x + kWidths[i] / 2, p.y + ArenaTuning::kPlatformThickness / 2};
    return true;
}

int AutoFighter::LedgeUnder(glm::vec2 at) const {
    for (int i = 0; i < kLedges; ++i) {
        Ledge l;
        if (LedgeAt(i, l) && at.x > l.left - 0.3f && at.x < l.right + 0.3f && std::fabs(at.y - l.top) < 0.4f) return i;
    }
    return -1;
}

void AutoFighter::Out(glm::vec2 me, bool grounded) {
    // Nothing left to fight: to the way out once it shows, from ledge to ledge over the floor.
    const Game* game = SceneService<Game>::Find();
    const engine::GameObject* portal = game ? game->BossPortalEndIn.Get() : nullptr;
    if (!portal || !portal->activeInHierarchy()) {
        if (LedgeUnder(me) >= 0 || !grounded) Stick({0, 0});
        return;
    }
    const glm::vec2 at(portal->position());
    if (_leaping >= 0 && !grounded) {
        Cross(me, -1, _leaping, grounded);
        return;
    }
    const int mine = LedgeUnder(me), goal = LedgeUnder({at.x, at.y - 0.4f});
    if (mine >= 0 && goal >= 0 && mine != goal) {
        Cross(me, mine, goal, grounded);
        return;
    }
    Stick({at.x > me.x ? 1.0f : -1.0f, 0});
}

void AutoFighter::Climb(glm::vec2 me, int to, bool grounded) {
    Ledge l;
    if (!LedgeAt(to, l)) return;
    // The platforms are solid from below: the jump leaves from beside the ledge, towards it.
    const float mid = (l.left + l.right) / 2;
    const float way = me.x < mid ? 1.0f : -1.0f;
    const float takeOff = (way > 0 ? l.left : l.right) - way * kClimbFrom;
    const float dx = takeOff - me.x;
    if (way * dx < -0.1f && me.x > l.left - 0.4f && me.x < l.right + 0.4f) {
        // Under it: out from under on the nearer side first.
        Stick({me.x < mid ? -1.0f : 1.0f, 0});
        return;
    }
    Stick({way, 0});
    if (way * dx > 0.15f) return;
    if (grounded) Leap(to);
}

void AutoFighter::Leap(int to) {
    if (_jumpWait > 0 || !Footloose()) return;
    Tap(engine::Scancode::Space);
    _jumpWait = kJumpEvery;
    _leaping = to;
}

bool AutoFighter::Footloose() const {
    // Mid-swing or mid-jump, a jump pressed now would be lost.
    const PlayerControler* p = _player.Get();
    const StateMachine* now = p ? p->state.Get() : nullptr;
    return dynamic_cast<const PlayerStateRun*>(now) || dynamic_cast<const PlayerStateIdle*>(now);
}

void AutoFighter::Cross(glm::vec2 me, int from, int to, bool grounded) {
    if (!grounded && _leaping >= 0) {
        // In the air: over the ledge aimed at and above it, straight down; else on towards it.
        Ledge next;
        if (!LedgeAt(_leaping, next)) return;
        const float mid = (next.left + next.right) / 2;
        const bool over = me.x > next.left + 0.5f && me.x < next.right - 0.5f;
        Stick({over && me.y > next.top ? 0.0f : (mid > me.x ? 1.0f : -1.0f), 0});
        return;
    }
    _leaping = -1;
    Ledge here, next;
    const int step = to > from ? 1 : -1;
    if (!LedgeAt(from, here) || !LedgeAt(from + step, next)) return;
    if (next.left < here.right + 0.3f && next.right > here.left - 0.3f) {
        // The shifting platforms stand under the second one until they spread: no way up yet.
        Stick({0, 0});
        return;
    }
    // A jump up leaves from further in, so that the feet clear the higher ledge's edge before
    // the body reaches it; the platforms are solid from below.
    const float way = step > 0 ? 1.0f : -1.0f;
    const float edge = step > 0 ? here.right : here.left;
    const float takeOff = edge - way * (next.top > here.top + 0.5f ? 0.9f : 0.4f);
    Stick({way, 0});
    if (way * (takeOff - me.x) > 0.1f) return;
    if (grounded) Leap(from + step);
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
    // Each further blow while it recoils counts too, and sets the recoil going again.
    if (_finalPhase)
        strike = dynamic_cast<const NecromantHurtState*>(now) != nullptr || dynamic_cast<const HitState*>(now) != nullptr;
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
    const engine::Rigidbody* body = p->body.Get();
    const bool grounded = std::fabs(body ? body->velocity().y : 0.0f) < 0.01f;
    if (!Target(target, strike)) {
            Out(me, grounded);
        return;
    }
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
    if (burning || _finalPhase) {
        // The floor burns, or soon will once the bones break: from ledge to ledge only.
        if (_leaping >= 0 && !grounded) {
            Cross(me, -1, _leaping, grounded);
            return;
        }
        const int mine = LedgeUnder(me);
        const int theirs = strike ? LedgeUnder(target) : -1;
        if (mine < 0) {
            // Still on the floor: up onto the first platform nearer the player.
            Climb(me, std::fabs(me.x - ArenaTuning::kRoof1LeftX) < std::fabs(me.x - ArenaTuning::kRoof1RightX)
                          ? 0
                          : kLedges - 1,
                  grounded);
            return;
        }
        // Waiting, the middle ledge is the nearest to wherever the Necromant lands next.
        const int goal = theirs >= 0 ? theirs : kLedges / 2;
        if (mine != goal) {
            Cross(me, mine, goal, grounded);
            return;
        }
        if (theirs < 0) {
            Stick({0, 0});
            return;
        }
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
    if (_finalPhase && !Spaced(me, target)) return;
    if (!_finalPhase && !Reach(me, target, grounded, kReachX * 0.8f)) return;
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

bool AutoFighter::Spaced(glm::vec2 me, glm::vec2 target) {
    // Its touch hurts while it recoils: the sword reaches further than its strike, so the blows
    // land from just outside it. Backing off stops at the ledge's end, above the burning floor.
    const float dx = target.x - me.x;
    const float away = dx > 0 ? -1.0f : 1.0f;
    if (std::fabs(dx) > kSpacedFar) {
        Stick({-away, 0});
        return false;
    }
    if (std::fabs(dx) >= kSpacedNear) return true;
    Ledge here;
    if (!LedgeAt(LedgeUnder(me), here)) return true;
    const float back = me.x + away * 0.4f;
    if (back < here.left + 0.35f || back > here.right - 0.35f) return true;
    Stick({away, 0});
    return false;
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

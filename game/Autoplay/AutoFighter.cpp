// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autoplay/AutoFighter.h"

#include "Code/World/Data.h"

#include "Code/Boolets/FlyingSkull.h"
#include "Code/Units/Displacer/Behaviour/DisplacerAttackActionState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerAttackStartState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerHurtState.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonAttackState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/Units/Necromant/Behaviour/AttackState.h"
#include "Code/Units/Necromant/Behaviour/HitState.h"
#include "Code/Units/Necromant/Behaviour/NecromantHurtState.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionFor.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionSecond.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionThird.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Units/Platforms/Floor.h"
#include "Code/Units/Platforms/TriggerObserver.h"
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"
#include "Code/Units/Player/Behaviour/PlayerStateRun.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonAttackState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDefenseState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/Game.h"
#include "Scene/Arena/ArenaTuning.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputSystem.h"

#include <cmath>

namespace {

// The fighter's hands are the built-in player's: what waits for a person's hand (the attract demo,
// a recording of the input) leaves them out.
engine::InputEvent Marked(engine::InputEvent e) {
    e.automatic = true;
    return e;
}

// Near enough on each axis for the sword's swing to land.
constexpr float kReachX = 1.0f;
constexpr float kReachY = 1.2f;
// Higher than this above the player, the target is on a platform to be jumped onto.
constexpr float kAbove = 1.5f;
// Kept this far from an enemy whose blows do not count now.
constexpr float kStandOff = 6.0f;
constexpr float kBehind = 3.0f;
// The sword is pressed at most this often (its blow lands at most once a second).
constexpr float kSwordEvery = 0.33f;
// How far beside a first platform a jump from the floor leaves to land on it.
constexpr float kClimbFrom = 0.9f;
constexpr float kJumpEvery = 0.75f;
constexpr float kFindEvery = 0.5f;

// The displacer's dash: its speed, and how far ahead of its middle its blow reaches a player's
// middle (its strike circle's front edge, 1.05 ahead, and half the player's width). A jump
// begun this long before the blow arrives has the feet above its reach while it passes.
constexpr float kDashSpeed = 7.0f;
constexpr float kDashReach = 1.35f;
constexpr float kDashWindUp = 0.6f;
constexpr float kJumpAhead = 0.3f;
// A swing (0.6 s) begun nearer the dash than this would keep the player from jumping it.
constexpr float kNoSwingBefore = 1.0f;
// Exposed for 3 s: a blow later than this into the stand leaves too little time to get clear.
constexpr float kLatestBlowOnTheDisplacer = 2.2f;

// In front of a melee enemy within this (middle to middle), its swing reaches the player.
constexpr float kNecromantSwingReach = 1.5f;
constexpr float kSkeletonSwingReach = 1.8f;
// A summoned skeleton this near on the player's level is cut down.
constexpr float kSummonCut = 1.6f;
// Summons running at the player from within this are watched; one this near is jumped while it
// runs (above its eyes before it sees the player, and it runs on beneath).
constexpr float kSummonWatch = 4.0f;
constexpr float kSummonJump = 2.7f;
// A skull this near the player's middle is cut.
constexpr float kSkullNear = 1.7f;

bool Alive(const engine::GameObject& o) {
    return o.activeInHierarchy();
}
float Facing(const engine::GameObject& o) {
    return o.right().x >= 0 ? 1.0f : -1.0f;
}
} // namespace

void AutoFighter::Find() {
    if (_clock < _findAt) return;
    _findAt = _clock + kFindEvery;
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
    // Room for every summon and skull of a long fight, so that looking at them never allocates.
    if (_summons.capacity() < 64) _summons.reserve(64);
    if (_skulls.capacity() < 64) _skulls.reserve(64);
}

float AutoFighter::InState(const StateMachine* now, const StateMachine*& last, float& since) const {
    if (now != last) {
        last = now;
        since = _clock;
    }
    return _clock - since;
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
        if (LedgeAt(i, l) && at.x > l.left - 0.3f && at.x < l.right + 0.3f && std::fabs(at.y - l.top) < 0.4f)
            return i;
    }
    return -1;
}

float AutoFighter::DashMeets(glm::vec2 me) const {
    constexpr float kNever = 1e9f;
    const DisplacerController* d = _displacer.Get();
    if (!d || d->dead || !Alive(d->gameObject())) return kNever;
    const glm::vec2 at(d->gameObject().position());
    // On its level, or in the air above it from there; a player on a platform is out of reach.
    const float up = me.y - at.y;
    if (up < -1.0f || up > 2.8f) return kNever;
    const StateMachine* now = d->state.Get();
    float windUpLeft = 0;
    if (dynamic_cast<const DisplacerAttackStartState*>(now)) {
        windUpLeft = std::max(0.0f, kDashWindUp - (_clock - _displacerSince));
    } else if (!dynamic_cast<const DisplacerAttackActionState*>(now)) {
        return kNever;
    }
    const float ahead = (me.x - at.x) * Facing(d->gameObject());
    // Behind it the dash goes away (it comes back after the wall's turn, seen afresh then).
    if (ahead < -0.4f) return kNever;
    return windUpLeft + std::max(0.0f, ahead - kDashReach) / kDashSpeed;
}

bool AutoFighter::Dodge(glm::vec2 me, bool grounded) {
    // What is about this frame (looked at again every frame: summons come and go).
    _summons.clear();
    scene().FindAllOfType(_summons);
    _skulls.clear();
    scene().FindAllOfType(_skulls);
    // The displacer's dash: a jump timed so that the feet are above its blow while it passes.
    if (const DisplacerController* d = _displacer.Get())
        InState(d->state.Get(), _displacerState, _displacerSince);
    const float dash = DashMeets(me);
    _dashNear = dash < kNoSwingBefore;
    if (dash < kJumpAhead + 0.45f && !grounded) {
        // In the air over it: straight up and down, not into it.
        Stick({0, 0});
        return true;
    }
    if (dash < kJumpAhead) {
        Stick({0, 0});
        if (grounded && Footloose()) {
            Tap(Data::controls.FirstKey(PlayAction::Jump));
            _jumpAt = _clock + kJumpEvery;
        }
        return true;
    }
    if (_dashNear) {
        Stick({0, 0});
        return true;
    }

    // Melee swings about to land: out of their reach.
    const auto stepAway = [&](const engine::GameObject& from, float reach) {
        const glm::vec2 at(from.position());
        const float facing = Facing(from);
        const float ahead = (me.x - at.x) * facing;
        if (ahead < -0.2f || ahead > reach || std::fabs(me.y - at.y) > 1.2f) return false;
        Stick({facing, 0});
        return true;
    };
    if (const NecromantControler* n = _necromant.Get();
        n && !n->isDead() && Alive(n->gameObject()) && dynamic_cast<const AttackState*>(n->state.Get())) {
        if (stepAway(n->gameObject(), kNecromantSwingReach)) return true;
    }
    if (const SkeletonController* s = _skeleton.Get();
        s && !s->dead && Alive(s->gameObject()) &&
        !dynamic_cast<const SkeletonDefenseState*>(s->state.Get())) {
        if (stepAway(s->gameObject(), kSkeletonSwingReach)) return true;
    }

    // Summoned skeletons coming along the player's level: one alone is cut down as it comes;
    // with the sword not ready, or another close behind it, they are jumped while they run (a
    // player above their eyes is not seen, and they run on beneath).
    if (grounded) {
        _standingY = me.y;
        _overASummon = false;
    }
    if (_overASummon) {
        // In the air over them: straight up and down, back onto the ledge.
        Stick({0, 0});
        return true;
    }
    const NecroSkeletonController* nearest = nullptr;
    float nearestAhead = kSummonWatch;
    int coming = 0;
    for (const NecroSkeletonController* s : _summons) {
        if (s->dead || !grounded) continue;
        const glm::vec2 at(s->gameObject().position());
        if (std::fabs(at.y - _standingY) > 0.8f) continue;
        const float ahead = (me.x - at.x) * Facing(s->gameObject());
        if (ahead < -0.3f || ahead > kSummonWatch) continue;
        ++coming;
        if (ahead < nearestAhead) {
            nearestAhead = ahead;
            nearest = s;
        }
    }
    if (nearest) {
        const bool drawsBack = dynamic_cast<const NecroSkeletonAttackState*>(nearest->state.Get()) != nullptr;
        const bool alone = coming == 1;
        if (alone && nearestAhead < kSummonCut && BladeReady() && Footloose()) {
            if (CutAt(me, nearest->gameObject().position().x)) return true;
        }
        if ((drawsBack || nearestAhead < kSummonJump) && (!alone || !BladeReady() || drawsBack) && grounded &&
            Footloose() && _clock >= _jumpAt) {
            Stick({0, 0});
            Tap(Data::controls.FirstKey(PlayAction::Jump));
            _jumpAt = _clock + kJumpEvery;
            _overASummon = true;
            return true;
        }
        if (nearestAhead < kSummonJump) {
            // Near and not to be jumped yet: at least not walking into it.
            Stick({0, 0});
            return true;
        }
    }

    // Skulls: cut when they come within the sword's reach.
    for (const FlyingSkull* skull : _skulls) {
        if (skull->isContact || skull->dead) continue;
        const glm::vec2 at(skull->gameObject().position());
        const glm::vec2 middle(me.x, me.y + 0.9f);
        if (glm::length(at - middle) > kSkullNear) continue;
        if (SwordReady() && Footloose() && CutAt(me, at.x)) return true;
    }
    return false;
}

bool AutoFighter::BladeReady() const {
    // The sword lands again once its last blow's second is over, as a player sees it land.
    const PlayerControler* p = _player.Get();
    return SwordReady() && p && p->damageDelay <= 0;
}

bool AutoFighter::SummonComing(glm::vec2 me, float within) const {
    for (const NecroSkeletonController* s : _summons) {
        if (s->dead) continue;
        const glm::vec2 at(s->gameObject().position());
        if (std::fabs(at.y - me.y) > 0.8f) continue;
        const float ahead = (me.x - at.x) * Facing(s->gameObject());
        if (ahead > -0.3f && ahead < within) return true;
    }
    return false;
}

bool AutoFighter::CutAt(glm::vec2 me, float x) {
    const PlayerControler* p = _player.Get();
    if (!p) return false;
    const float way = x > me.x ? 1.0f : -1.0f;
    if (Facing(p->gameObject()) != way) {
        // A touch of the stick turns the player; the swing comes in the next frame.
        Stick({way, 0});
        return true;
    }
    Stick({0, 0});
    Swing();
    return true;
}

void AutoFighter::Swing() {
    if (!SwordReady()) return;
    Tap(Data::controls.FirstKey(PlayAction::Sword));
    _swordAt = _clock + kSwordEvery;
}

void AutoFighter::Out(glm::vec2 me, bool grounded) {
    // Nothing left to fight: to the way out once it shows, from ledge to ledge over the floor.
    // A jump under way still lands on the ledge it was aimed at.
    if (_leaping >= 0 && !grounded) {
        Cross(me, -1, _leaping, grounded);
        return;
    }
    const Game* game = SceneService<Game>::Find();
    const engine::GameObject* portal = game ? game->BossPortalEndIn.Get() : nullptr;
    if (!portal || !portal->activeInHierarchy()) {
        if (LedgeUnder(me) >= 0 || !grounded) Stick({0, 0});
        return;
    }
    const glm::vec2 at(portal->position());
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
    if (_clock < _jumpAt || !Footloose()) return;
    Tap(Data::controls.FirstKey(PlayAction::Jump));
    _jumpAt = _clock + kJumpEvery;
    _leaping = to;
}

bool AutoFighter::Footloose() const {
    // Mid-swing or mid-jump, a jump pressed now would be lost.
    const PlayerControler* p = _player.Get();
    const StateMachine* now = p ? p->state.Get() : nullptr;
    return dynamic_cast<const PlayerStateRun*>(now) || dynamic_cast<const PlayerStateIdle*>(now);
}

bool AutoFighter::MiddleOpen() const {
    // The shifting platforms stand under the second one until the bones break and they spread.
    Ledge moving, middle;
    if (!LedgeAt(1, moving) || !LedgeAt(2, middle)) return false;
    return moving.right < middle.left - 0.3f;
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
    if (way * (takeOff - me.x) > 0.1f) {
        Stick({way, 0});
        return;
    }
    // At the take-off: the jump, or a wait there until the feet are free for it.
    if (grounded && Footloose() && _clock >= _jumpAt) {
        Stick({way, 0});
        Leap(from + step);
    } else if (grounded) {
        Stick({0, 0});
    }
}

bool AutoFighter::Target(glm::vec2& at, bool& strike) {
    strike = false;
    _keepSide = false;
    _finalPhase = false;
    if (const DisplacerController* d = _displacer.Get(); d && Alive(d->gameObject()) && !d->dead) {
        at = glm::vec2(d->gameObject().position());
        _targetFacing = Facing(d->gameObject());
        // Exposed: struck early in the stand, so that the player is clear before the next dash.
        strike = dynamic_cast<const DisplacerHurtState*>(d->state.Get()) != nullptr &&
                 _clock - _displacerSince < kLatestBlowOnTheDisplacer;
        _keepSide = !strike;
        return true;
    }
    if (const SkeletonController* s = _skeleton.Get(); s && Alive(s->gameObject()) && !s->dead) {
        // Its stance blocks a blow from the side it faces: the blow comes from behind.
        const glm::vec3 p = s->gameObject().position();
        const float facing = Facing(s->gameObject());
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
    _targetFacing = Facing(n->gameObject());
    const StateMachine* now = n->state.Get();
    // In phase one a blow counts during the ranged attack, and each further one while it
    // recoils from a blow that counted.
    if (n->activePhase == 1)
        strike = dynamic_cast<const PhaseOneActionFor*>(now) != nullptr ||
                 (dynamic_cast<const HitState*>(now) != nullptr && n->CurrentActionOfPhase == 4 &&
                  n->PhaseOneIteration > 0);
    // In the final phase it is struck while it stands dazed on its platform; struck sooner, it
    // would neither break its bones nor summon.
    _finalPhase = n->activePhase == 3;
    // Each further blow while it recoils counts too, and sets the recoil going again.
    if (_finalPhase)
        strike = dynamic_cast<const NecromantHurtState*>(now) != nullptr ||
                 dynamic_cast<const HitState*>(now) != nullptr;
    return true;
}

void AutoFighter::OnFrame() {
    const Game* game = SceneService<Game>::Find();
    if (!game || !game->isPause) _clock += static_cast<float>(time().deltaTime());
    Find();
    const PlayerControler* p = _player.Get();
    if (!p) return;
    const glm::vec2 me(p->gameObject().position());
    if (_held != engine::Scancode::Unknown) {
        if (auto* input = engine().GetSystem<engine::InputSystem>())
            input->Push(Marked(engine::InputEvent::Key(_held, false)));
        _held = engine::Scancode::Unknown;
    }
    // Out on the street: on towards the portal and through it.
    if (me.x < ArenaTuning::kLeftWallX - 1) {
        Stick({1, 0});
        return;
    }
    const engine::Rigidbody* body = p->body.Get();
    const bool grounded = std::fabs(body ? body->velocity().y : 0.0f) < 0.01f;
    _me = me;
    _grounded = grounded;
    const Floor* floor = _floor.Get();
    const EnemyScripts::TriggerObserver* relay = floor ? floor->_triggerObserver.Get() : nullptr;
    const NecromantControler* n = _necromant.Get();
    _keepToLedges = (relay && relay->gameObject().activeInHierarchy()) || (n && n->activePhase == 3);
    if (Dodge(me, grounded)) return;
    glm::vec2 target;
    bool strike = false;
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
        if (grounded && std::fabs(dx) < 2.0f && _clock >= _jumpAt && Footloose()) {
            Tap(Data::controls.FirstKey(PlayAction::Jump));
            _jumpAt = _clock + kJumpEvery;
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

void AutoFighter::AwaitTheLanding(glm::vec2 me, bool grounded) {
    // It runs to a wall, turns and jumps onto the first platform by that wall: the one it runs
    // towards, or, turned already, the one behind it. The player waits at that platform's inner
    // end, where the landing leaves it within a stride and its skulls are held.
    const NecromantControler* n = _necromant.Get();
    const StateMachine* now = n ? n->state.Get() : nullptr;
    const float x = n ? n->gameObject().position().x : ArenaTuning::kCenterX;
    float towards = n ? Facing(n->gameObject()) : -1.0f;
    if (dynamic_cast<const PhaseOneActionSecond*>(now)) towards = -towards;
    if (dynamic_cast<const PhaseOneActionThird*>(now)) towards = x < ArenaTuning::kCenterX ? -1.0f : 1.0f;
    const int ledge = towards < 0 ? 0 : kLedges - 1;
    Ledge l;
    if (!LedgeAt(ledge, l)) return;
    const int mine = LedgeUnder(me);
    if (mine != ledge) {
        if (mine >= 0 && grounded) {
            // On another ledge: down off its end and across.
            Stick({l.left > me.x ? 1.0f : -1.0f, 0});
            return;
        }
        if (!grounded && _leaping >= 0) {
            Cross(me, -1, _leaping, grounded);
            return;
        }
        Climb(me, ledge, grounded);
        return;
    }
    const float wait = ledge == 0 ? l.right - 0.35f : l.left + 0.35f;
    const float dx = wait - me.x;
    Stick({std::fabs(dx) > 0.15f ? (dx > 0 ? 1.0f : -1.0f) : 0.0f, 0});
}

void AutoFighter::Go(glm::vec2 me, glm::vec2 target, bool strike, bool grounded) {
    const Floor* floor = _floor.Get();
    const EnemyScripts::TriggerObserver* relay = floor ? floor->_triggerObserver.Get() : nullptr;
    const bool burning = relay && relay->gameObject().activeInHierarchy();
    const NecromantControler* n = _necromant.Get();
    const bool necromantOnly = !_keepSide && n && !_finalPhase && !burning;
    if (necromantOnly && n->activePhase == 1 && !strike) {
        AwaitTheLanding(me, grounded);
        return;
    }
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
            Climb(me,
                  std::fabs(me.x - ArenaTuning::kRoof1LeftX) < std::fabs(me.x - ArenaTuning::kRoof1RightX)
                      ? 0
                      : kLedges - 1,
                  grounded);
            return;
        }
        // Waiting, the middle ledge is the nearest to wherever the Necromant lands next; until
        // the shifting platforms have spread there is no way up to it, so a first platform it is.
        const int goal = theirs >= 0 ? theirs : (MiddleOpen() ? kLedges / 2 : mine);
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
        float want =
            _keepSide ? target.x + (dx > 0 ? -kStandOff : kStandOff) : target.x - _targetFacing * kBehind;
        if (want < ArenaTuning::kLeftWallX + 1 || want > ArenaTuning::kRightWallX - 1) {
            want = _keepSide ? target.x + (dx > 0 ? kStandOff : -kStandOff)
                             : target.x + _targetFacing * kStandOff;
        }
        const float wx = want - me.x;
        Stick({std::fabs(wx) > 0.5f ? (wx > 0 ? 1.0f : -1.0f) : 0.0f, me.y > 1.0f ? -1.0f : 0.0f});
        return;
    }
    if (!Reach(me, target, grounded, kReachX * 0.8f)) return;
    const bool facing = (Facing(_player->gameObject()) > 0) == (dx >= 0);
    if (!facing) {
        Stick({dx > 0 ? 1.0f : -1.0f, 0});
        return;
    }
    Stick({0, 0});
    // Not while a summon comes near: the sword must be ready for it when it arrives.
    if (std::fabs(target.y - me.y) < kReachY && !_dashNear && !SummonComing(me, kSummonWatch)) Swing();
}

void AutoFighter::Stick(glm::vec2 direction) {
    if (_keepToLedges && _grounded && direction.x != 0) {
        // Not off the ledge's end by walking: below it the floor burns, or soon will.
        Ledge here;
        if (LedgeAt(LedgeUnder(_me), here)) {
            const float end = direction.x > 0 ? here.right : here.left;
            if (std::fabs(end - _me.x) < 0.3f) direction.x = 0;
        }
    }
    if (direction == _stick) return;
    _stick = direction;
    if (auto* input = engine().GetSystem<engine::InputSystem>())
        input->Push(Marked(engine::InputEvent::StickDirection(direction)));
}

void AutoFighter::Tap(engine::Scancode key) {
    auto* input = engine().GetSystem<engine::InputSystem>();
    if (!input || _held != engine::Scancode::Unknown) return;
    input->Push(Marked(engine::InputEvent::Key(key, true)));
    _held = key;
}

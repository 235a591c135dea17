// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/PlayerControler.h"

#include "Code/Abstractions/AbstractProjectile.h"
#include "Code/Abstractions/HurtTint.h"
#include "Code/Camera/FlashScript.h"
#include "Code/Flags/Shield.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/Flags/WavePoint.h"
#include "Code/ScripteblObject/Dialog.h"
#include "Code/Sound/PC.h"
#include "Code/Ui/InputManager.h"
#include "Code/Ui/PadRumble.h"
#include "Code/Ui/TextService.h"
#include "Code/Units/Player/Behaviour/PlayerStateDeath.h"
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"
#include "Code/Units/Player/Dron.h"
#include "Code/Units/Player/HurtWindow.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Game.h"
#include "Code/World/Portal.h"
#include "Interfaces/TakenItems.h"
#include "Scene/GameLayers.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <vector>

// Drives the player each frame: presses are noted, the current state runs, and then, unless the
// run is paused, movement, the strike cooldown, death, fast walking and pick-ups follow. Running
// out of hit points and falling into a pit both lead to PlayerStateDeath, and two timers lead back
// out of it. Portals are found in the physics step and crossed in a routine, with isTeleportation
// keeping a second passage from starting. The shared Game holds the pause and the world speed,
// which fast walking and SpeedUp build on. The bus listeners come and go as one set, and
// _subscribed makes a repeated call harmless.
void PlayerControler::Subscribe(bool on) {
    if (on == _subscribed) return;
    _subscribed = on;
    if (on) {
        EventBus::activedPlayerShield.Add(static_cast<AbstractUnit*>(this), &AbstractUnit::ActivedShield);
        EventBus::activedJumpBooster.Add(this, &PlayerControler::JumpBoost);
        EventBus::portal.Add(this, &PlayerControler::Port);
    } else {
        EventBus::activedPlayerShield.Remove(static_cast<AbstractUnit*>(this), &AbstractUnit::ActivedShield);
        EventBus::activedJumpBooster.Remove(this, &PlayerControler::JumpBoost);
        EventBus::portal.Remove(this, &PlayerControler::Port);
    }
}

void PlayerControler::OnEnable() {
    Subscribe(true);
}
void PlayerControler::OnDisable() {
    Subscribe(false);
}
// Covers a player destroyed without being disabled first, whose listeners would otherwise stay on
// the bus; after OnDisable this call returns at once.
PlayerControler::~PlayerControler() {
    Subscribe(false);
}

void PlayerControler::OnFirstFrame() {
    // Room for every enemy a swing can reach at once (a crowd of summons included), so that a
    // swing into a bigger crowd than the last does not allocate mid-fight.
    _hits.reserve(kMostStruckAtOnce);
    if (engine::GameObject* cloud = messegeCloud.Get()) cloud->SetActive(false);
    portal = GameLayers::Mask({GameLayer::Portal});
    // The ordinary pace is kept aside, so that CheckFastWalk can return to it.
    _speed = speed;
    // A shield handle set earlier is kept when the scene has none, while dron is overwritten even
    // with nothing.
    if (Shield* active = scene().FindFirstOfType<Shield>()) shield = active;
    dron = scene().FindFirstOfType<Dron>();
    if (WavePoint* point = scene().FindFirstOfType<WavePoint>()) wavePoint = &point->gameObject();
    ChangeState<PlayerStateIdle>();
    if (engine::Animator* a = animator.Get()) a->Play("Idle");
}

glm::vec2 PlayerControler::stick() const {
    const CanvasStaticJoystick* s = joystick.Get();
    return s ? s->direction : glm::vec2(0, 0);
}

void PlayerControler::NoticePresses() {
    using Kind = PlayerPresses::Kind;
    using Key = InputManager::UiKey;
    // In the dragon form the keyboard does not play (the on-screen buttons still do).
    const bool keys = !dragonUlty;
    if (InputManager::GetUiKeyDown(Key::Jump) || (keys && InputManager::GetActionDown(PlayAction::Jump)))
        presses.Press(Kind::Jump);
    if (InputManager::GetUiKeyDown(Key::Dron) || (keys && InputManager::GetActionDown(PlayAction::Drone)))
        presses.Press(Kind::Dron);
    // The ultimate has no keyboard action here, so the dragon form has nothing to hold back for
    // it.
    if (InputManager::GetUiKeyDown(Key::Ulty)) presses.Press(Kind::Ulty);
}

void PlayerControler::OnFrame() {
    FadeHurt(time().deltaTime());
    NoticePresses();
    // Runs during a pause too, unlike the movement block below. Since isPause is read only
    // afterwards, a pause that the state starts already counts in this same frame.
    if (StateMachine* current = state.Get()) current->OnUpdateState();
    Game* game = _game.Get();
    // A press the state left waits on, but not through a pause (a dialog, the pause menu, a death).
    if (game && game->isPause) {
        presses.Forget();
    } else {
        presses.Age(time().deltaTime());
    }
    if (game && !game->isPause) {
        OnUpdateMove();
        // CheckHit sets this to 1 and refuses only while it is above zero, so it may run on below
        // zero; at 60 frames a second a second enemy strike can land about 60 frames after the
        // first.
        damageDelay -= time().deltaTime();
        // The inDeathState test keeps later frames from starting the same death again while hp is
        // still zero. The final mark is set before the change of state, so the death state finds
        // it in place.
        if (hp <= 0 && !inDeathState) {
            if (game->resurectionCount <= 0) isAbsoluteDead = true;
            ChangeState<PlayerStateDeath>();
        }
        // Behind the boss portal the fast walk no longer moves the street: it stands still.
        if (gameObject().position().x < kStreetEnd && !game->isStreetClosed) CheckFastWalk();
        CheckItems();
    }
    // Stays outside the pause check, because the revival itself ends by writing isPause; if a
    // pause stopped its timers, it could not lift the one the death left.
    ResurectionProcess();
}

void PlayerControler::OnUpdateMove() {
    engine::GameObject& o = gameObject();
    const glm::vec2 d = stick();
    const float dt = time().deltaTime();
    if (!dragonUlty) {
        // Any sideways push walks at full speed, however slight. The direction comes from the
        // object's own right vector, and so from the yaw that MoveRule sets, not from the sign of
        // the stick.
        if (!isSquated && d.x != 0) o.Translate(o.right() * (speed * dt));
        MoveRule();
        return;
    }
    // The dragon moves along x without any push, and the stick only lifts or lowers it once past
    // half its travel. With speed 4 and a step of 0.02 s, a push of 0.6 adds 0.08 upwards to the
    // 0.08 forward.
    glm::vec3 flight(speed * dt, 0, 0);
    if (std::fabs(d.y) > 0.5f) flight.y = (d.y > 0 ? 1.0f : -1.0f) * speed * dt;
    o.Translate(flight);
}

void PlayerControler::MoveRule() {
    const float x = stick().x;
    // A centred stick keeps the last facing.
    if (x == 0) return;
    const float yaw = x > 0 ? 0.0f : 180.0f;
    engine::GameObject& o = gameObject();
    glm::vec3 e = o.eulerAngles();
    if (e.y != yaw) {
        e.y = yaw;
        o.SetEulerAngles(e);
    }
    // The drone's yaw is compared on its own, so it is turned even when the player already faces
    // the right way.
    if (Dron* d = dron.Get()) {
        engine::GameObject& drone = d->gameObject();
        glm::vec3 de = drone.eulerAngles();
        if (de.y != yaw) {
            de.y = yaw;
            drone.SetEulerAngles(de);
        }
    }
}

// Two thresholds keep the mode from flickering: between 12 and 13.5 it stays as it was. With
// objectSpeed 5, passing 13.5 sets the booster to 1 and speed to 6. OnFrame has checked the game
// before calling, which is why it is dereferenced here without a test.
void PlayerControler::CheckFastWalk() {
    Game& game = *_game;
    const float x = gameObject().position().x;
    if (x > kFastWalkOn && !isFastWalking) {
        game.objectSpeedBooster = 1;
        speed = game.objectSpeed + 1;
        isFastWalking = true;
    } else if (x < kFastWalkOff && isFastWalking) {
        // SpeedUp may have raised _speed during the fast walk, so the player drops to the current
        // pace, not to the one it had on entering.
        speed = _speed;
        game.objectSpeedBooster = 0;
        isFastWalking = false;
    }
}

void PlayerControler::CheckItems() {
    if (!physics()) return;
    const glm::vec3 p = gameObject().position();
    // The query hands back a single collider, so a frame collects at most one item and others in
    // reach wait for later frames.
    engine::Collider* found = physics()->OverlapCircle({p.x, p.y}, kPickUpRadius, _game->layerMaskItems);
    if (!found) return;
    if (auto* item = found->gameObject().GetComponent<Interfaces::TakenItems>()) item->Collect(1);
}

void PlayerControler::CheckHit(DeathType kind) {
    StrikePoint* point = strikePoint.Get();
    Game* game = _game.Get();
    if (!point || !game || !physics()) return;
    const engine::GameObject* a = point->pointA.Get();
    const engine::GameObject* b = point->pointB.Get();
    if (!a || !b) return;
    const glm::vec2 pa(a->position()), pb(b->position());
    engine::Collider* enemy = physics()->OverlapArea(pa, pb, game->layerMaskEnemy);
    engine::Collider* shot = physics()->OverlapArea(pa, pb, game->layerMaskBoolet);
    // The cooldown holds back both kinds of target. Only the enemy branch starts it, so a strike
    // that meets nothing but a shot leaves the next one free.
    if ((!enemy && !shot) || damageDelay > 0) return;
    if (enemy) {
        _hits.clear();
        physics()->OverlapAreaAll(pa, pb, game->layerMaskEnemy, _hits);
        damageDelay = 1;
        for (engine::Collider* c : _hits) {
            // The collider may sit on a child of the unit, so the damage taker is sought up the
            // parents; a collider without one is passed over.
            if (auto* target = c->gameObject().GetComponentInParent<Interfaces::TakenDamage>())
                target->Hit(1, kind);
        }
    }
    if (shot) {
        if (auto* projectile = shot->gameObject().GetComponentInParent<AbstractProjectile>())
            projectile->Contact();
    }
}

void PlayerControler::Hit(int value, DeathType type) {
    HurtWindow* window = GetComponent<HurtWindow>();
    if (window && window->Holds(type)) {
        GameTrace::Line("blow ", static_cast<int>(type), " on Player held back: hurt a moment ago");
        return;
    }
    // The base class deals with the blow first, because the window and the hurt sound below depend
    // on the hp left after it.
    AbstractUnit::Hit(value, type);
    // Dangers that Holds lets through restart the window too: a laser blow that the player
    // survives 0.7 s into it gives a full second again.
    if (window && hp > 0) window->Open();
    // A body lying dead takes nothing more to show.
    if (inDeathState) return;
    ShowHurt(HurtTint::kPlayerTint, HurtTint::kPlayerTime);
    GameTrace::Line("hurt flash on ", gameObject().name());
    if (CameraEffect* effect = cameraEffect.Get()) effect->Jolt();
    PadRumble::Blow(engine());
    if (hp <= 0) return;
    if (!_cues) _cues = GetComponent<PC>();
    if (PC* cues = _cues.Get()) cues->PC_PureDamage();
}

Interfaces::ShieldEnter* PlayerControler::RaisedShield() {
    Shield* s = shield.Get();
    // A hidden shield counts as none, also when only one of its parents is hidden.
    return s && s->gameObject().activeInHierarchy() ? s : nullptr;
}

// Only starts the revival; ResurectionProcess carries it on from its next call. It can also arrive
// as a message, so it checks for itself that the player lies dead.
void PlayerControler::Resurrection() {
    // With no resurrection left there is nothing to come back from but the game-over window.
    if (!inDeathState || isAbsoluteDead) return;
    // Must be above zero before the death state is left, or OnFrame would start the death again.
    hp = 1;
    if (Dron* d = dron.Get()) d->Res();
    if (Game* game = _game.Get()) {
        if (engine::GameObject* offer = game->advertising.Get()) offer->SetActive(false);
    }
    isRes = true;
    GameTrace::Line("resurrection");
}

// Two timers run one after the other: about 1 s until the "Res" clip starts, then 2 s until the
// player is idle again. The second block already runs in the frame the first one ends, so that
// frame's time counts for it too. Each timer is refilled as it fires, ready for another death.
void PlayerControler::ResurectionProcess() {
    const float dt = time().deltaTime();
    if (isRes) {
        resTime -= dt;
        if (resTime <= 0) {
            if (engine::Animator* a = animator.Get()) a->Play("Res");
            resTime = 1;
            isRes = false;
            isAfteRes = true;
        }
    }
    if (isAfteRes) {
        afteResTime -= dt;
        if (afteResTime <= 0) {
            if (Game* game = _game.Get()) {
                // A player who opened the pause menu during the revival resumes with its
                // Continue, not behind it.
                const engine::GameObject* pauseMenu = game->menu.Get();
                game->isPause = pauseMenu && pauseMenu->activeInHierarchy();
            }
            isAfteRes = false;
            afteResTime = 2;
            // Leaving the death state clears inDeathState, after which a new death can begin.
            ChangeState<PlayerStateIdle>();
            if (engine::Animator* a = animator.Get()) a->Play("Idle");
        }
    }
}

void PlayerControler::UltyEffect() {
    if (FlashScript* flash = flashScript.Get()) flash->GetFlash();
    if (CameraEffect* effect = cameraEffect.Get()) StartRoutine(effect->Shake());
    PadRumble::Ultimate(engine());
}

void PlayerControler::JumpBoost() {
    isDoubleJump = true;
}

bool PlayerControler::IsDeadForGood() const {
    // Not the resurrection count: the offer sets it to 0 when it shows, so that the next death is
    // final, and a player who takes the offer must come back to the street's sound as it was.
    return inDeathState && isAbsoluteDead;
}

void PlayerControler::SpeedUp() {
    Game& game = *_game;
    // Comes before the speeds are worked out, so that they use the new level's objectSpeed. With
    // objectSpeed 5 and a booster of 1, _speed becomes 6 and speed 7.
    game.NextLvL();
    _speed = game.objectSpeed + 1;
    speed = game.objectSpeed + game.objectSpeedBooster + 1;
    // OnTriggerLeave calls this method only while the flag is false, so later arches do not raise
    // the level again as long as it stays set.
    game.isCanSpeedUp = true;
    GameTrace::Line("speed up to ", game.objectSpeed, ", difficulty ", game.monsterMultiplaer);
}

void PlayerControler::OnPhysicsStep() {
    if (!physics() || isTeleportation) return;
    const glm::vec3 p = gameObject().position();
    // Here portal is the layer mask built in OnFirstFrame, not a gate.
    engine::Collider* found = physics()->OverlapCircle({p.x, p.y}, kPortalRadius, portal);
    if (!found) return;
    Portal* gate = found->gameObject().GetComponent<Portal>();
    if (!gate) return;
    if (engine::Animator* a = gate->animator.Get()) a->Play("Close");
    GameTrace::Line("portal entered towards ", static_cast<int>(gate->borders));
    EventBus::GetPortal(gate->borders);
    // Set before the routine starts, since the player still stands in the gate during the next
    // physics steps and would enter it again.
    isTeleportation = true;
    StartRoutine(PortalPassage(gate));
}

// Timed from the entry, the player is moved at 5 s, can walk again at 6 s and can enter a portal
// again at 7 s; the twin gate is hidden at 8 s, or at 11 s for End. The gate may be destroyed
// during a wait, so its handle is resolved anew after each one.
engine::Routine PlayerControler::PortalPassage(engine::Handle<Portal> entered) {
    co_await engine::WaitSeconds{3};
    Portal* gate = entered.Get();
    if (!gate) co_return;
    // Copied out, because the last steps need it even when the gate is gone by then.
    const CameraEffect::Borders borders = gate->borders;
    if (borders == CameraEffect::Borders::End) {
        EventBus::GetSkin("CityApocalypse", EventBus::TargetSwitch::NonPlayer);
        GameTrace::Line("the world turns to its apocalypse look");
    }
    // From here on Resurrection refuses, so a death beyond the boss portal is final.
    if (borders == CameraEffect::Borders::Boss) isAbsoluteDead = true;
    GameTrace::Line("portal: the far side readies");
    co_await engine::WaitSeconds{2};
    if (!(gate = entered.Get())) co_return;
    engine::GameObject* in = gate->inPoint.Get();
    if (in) {
        // The far side is switched on before the drone and the player are put there.
        if (engine::GameObject* exit = in->parent()) exit->SetActive(true);
        const glm::vec3 at = in->position();
        if (Dron* d = dron.Get()) d->gameObject().SetPosition(at);
        gameObject().SetPosition(at);
    }
    if (engine::Rigidbody* b = body.Get()) {
        // Velocity, gravity and walking speed are all zeroed to hold the player still on arrival;
        // one second later gravity and speed are given back.
        b->SetVelocity({0, 0});
        b->SetGravityScale(0);
    }
    speed = 0;
    GameTrace::Line("portal: the player is through");
    co_await engine::WaitSeconds{1};
    if (!(gate = entered.Get())) co_return;
    if (TextService* text = SceneService<TextService>::Get(false)) text->ShowText(gate->dialog.get());
    if (engine::Rigidbody* b = body.Get()) b->SetGravityScale(3);
    speed = 4;
    co_await engine::WaitSeconds{1};
    if (!(gate = entered.Get())) co_return;
    Portal* twin = gate->twyse.Get();
    if (twin) {
        if (engine::Animator* a = twin->animator.Get()) a->Play("Close");
    }
    isTeleportation = false;
    co_await engine::WaitSeconds{1};
    twin = entered.Get() ? entered->twyse.Get() : nullptr;
    if (borders == CameraEffect::Borders::End) {
        engine::Log::Info("3");
        co_await engine::WaitSeconds{3};
        EventBus::GetEndGame();
        engine::Log::Info("4");
        twin = entered.Get() ? entered->twyse.Get() : nullptr;
    }
    if (twin) twin->gameObject().SetActive(false);
    GameTrace::Line("portal: passage over");
}

void PlayerControler::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Death")) return;
    // A fall that goes on through the death pause must not start the death over.
    if (inDeathState) return;
    // A pit passes by hp, the hurt window and the shield, and its death is final even with
    // resurrections left.
    isAbsoluteDead = true;
    GameTrace::Line("fell to death");
    ChangeState<PlayerStateDeath>();
}

void PlayerControler::OnTriggerLeave(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (!o.CompareTag("Arch")) return;
    Game& game = *_game;
    // An arch of a street left behind the boss portal counts for nothing: it neither sets the
    // world going again nor wakes the cyborgs.
    if (!game.isStreetClosed) {
        if (!game.isCanSpeedUp) SpeedUp();
        // Sent for each arch on an open street, whether or not the speed went up.
        EventBus::ActivateCyborgs();
    }
    // An arch counts once: its collider is switched off as the player leaves it, on a closed
    // street as well.
    other.SetEnabled(false);
}

void PlayerControler::DescribeMessages(engine::MessageTable& table) {
    AbstractUnit::DescribeMessages(table);
    table.Add("Resurrection", &PlayerControler::Resurrection);
    table.Add("RotationDron", &PlayerControler::RotationDron);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autoplay/AutoPlayer.h"

#include "Code/World/Data.h"

#include "Autoplay/AutoFighter.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/TutorialControler.h"
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"
#include "Code/Units/Player/Behaviour/PlayerStateJump.h"
#include "Code/Units/Player/Behaviour/PlayerStateRun.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Game.h"
#include "Scene/Arena/ArenaTuning.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/UiSystem.h"

#include "engine/physics/Collider.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
bool Shown(const engine::Handle<engine::GameObject>& screen) {
    const engine::GameObject* o = screen.Get();
    return o && o->activeInHierarchy();
}
} // namespace

void AutoPlayer::OnFirstFrame() {
    _game = SceneService<Game>::Get(false);
    _menus = SceneService<MenuControler>::Find();
    _tutorial = scene().FindFirstOfType<TutorialControler>(true);
    _player = scene().FindFirstOfType<PlayerControler>(true);
    if (PlayerControler* p = _player.Get()) {
        _standing = p->GetComponent<PlayerStateIdle>();
        _running = p->GetComponent<PlayerStateRun>();
        _airborne = p->GetComponent<PlayerStateJump>();
    }
    _physics = engine().GetSystem<engine::PhysicsWorld>();
    _hands.Attach(engine().GetSystem<engine::InputSystem>());
    _eyes.Gather(scene());
    engine::Log::Info("Autoplay: the built-in player plays");
}

void AutoPlayer::Press(engine::Scancode key) {
    _hands.Tap(key);
}

bool AutoPlayer::Screens() {
    Game* game = _game.Get();
    MenuControler* menus = _menus.Get();
    if (!game || !menus) return false;
    // The screen on top, and the keys that answer it: a person's way through each.
    const engine::GameObject* shown = nullptr;
    bool once = false;
    std::array<engine::Scancode, 3> keys{engine::Scancode::Return, engine::Scancode::Unknown,
                                         engine::Scancode::Unknown};
    if (Shown(menus->nameForm)) {
        // Its back key skips it: the built-in player's score is not the player's to enter. The
        // name field takes the keyboard as the form shows, and Backspace would only edit it:
        // Escape ends the edit first.
        shown = menus->nameForm.Get();
        const engine::ui::UiSystem* ui = engine().GetSystem<engine::ui::UiSystem>();
        const bool typing = ui && ui->keyboardTaken();
        keys[0] = typing ? engine::Scancode::Escape : engine::Scancode::Backspace;
        keys[1] = engine::Scancode::Backspace;
    } else if (Shown(game->advertising)) {
        shown = game->advertising.Get();
        // Watched once: the offer stays under the advertisement until it has played, and a
        // second Watch would ask for another.
        once = true;
    } else if (Shown(game->deadMenu)) {
        shown = game->deadMenu.Get();
    } else if (Shown(menus->gameMenu)) {
        shown = menus->gameMenu.Get();
    } else if (TutorialControler* t = _tutorial.Get(); t && Shown(t->tutorial)) {
        shown = t->tutorial.Get();
    } else if (TutorialControler* tw = _tutorial.Get(); tw && Shown(tw->tutorialWindow)) {
        // Its back key skips it.
        shown = tw->tutorialWindow.Get();
        keys[0] = engine::Scancode::Backspace;
    } else if (Shown(menus->menu)) {
        shown = menus->menu.Get();
    }
    if (shown != _screen) {
        _screen = shown;
        _screenFrames = 0;
        _screenStep = 0;
    }
    if (!shown) return false;
    _hands.Stick({0, 0});
    if (++_screenFrames < kReadScreen) return true;
    if (_screenStep < static_cast<int>(keys.size()) &&
        keys[static_cast<size_t>(_screenStep)] != engine::Scancode::Unknown) {
        Press(keys[static_cast<size_t>(_screenStep)]);
        ++_screenStep;
        _screenFrames = kReadScreen - 10;
    } else if (!once) {
        // Pressed and still there (a press that did not take): read it again and press again.
        _screenStep = 0;
        _screenFrames = 0;
    }
    return true;
}

void AutoPlayer::OnFrame() {
    _hands.BeginFrame();
    if (_swordWait > 0) --_swordWait;
    if (_droneWait > 0) --_droneWait;
    if (_jumpWait > 0) --_jumpWait;
    if (_swingNext) {
        _swingNext = false;
        Press(Data::controls.FirstKey(PlayAction::Sword));
    }
    if (Screens()) return;
    PlayerControler* player = _player.Get();
    if (!player || _fighting || !player->gameObject().activeInHierarchy()) return;
    Run(*player);
}

void AutoPlayer::Run(PlayerControler& player) {
    const glm::vec2 feet(player.gameObject().position());
    if (feet.x >= ArenaTuning::kLeftWallX) {
        // In the arena: the boss fighter plays from here, with the same hands.
        _fighting = true;
        _hands.Stick({0, 0});
        if (!GetComponent<AutoFighter>()) gameObject().AddComponent<AutoFighter>();
        GameTrace::Line("autoplay: the boss fighter takes over");
        return;
    }
    Game* game = _game.Get();
    // Through the portal it stands and waits to be carried: the street past it runs out.
    if (!game || !_physics || player.inDeathState || game->isPause || player.isTeleportation) {
        _hands.Stick({0, 0});
        return;
    }
    // The street comes to the runner: it holds the stick right as a person does and stands
    // against the forward wall, where the view shows what comes in time.
    const engine::GameObject* portal = game->BossPortal.Get();
    const bool portalOpen = portal && portal->activeInHierarchy();
    const StreetEyes::Sight sight = _eyes.Look(*_physics, feet);
    const engine::Rigidbody* body = player.body.Get();
    const float vy = body ? body->velocity().y : 0.0f;
    const bool grounded = std::fabs(vy) < 0.01f;
    // Its place is beyond the wall, so it runs on unless it backs off.
    float run = feet.x < kKeepX - 0.5f ? 1.0f : feet.x > kKeepX + 0.5f ? -1.0f : 0.0f;
    // The sword strikes once a second, a minotaur takes two: between blows it backs off as fast
    // as the street comes, out of the enemy's reach, and turns to face it once the sword is
    // ready again (walking back turns the sword away).
    const bool facingAhead = player.gameObject().right().x >= 0;
    const bool swordReady = player.damageDelay <= kSwordReadyIn;
    const bool backOff =
        grounded && !swordReady && sight.enemyGap < kBackOffWithin && !sight.pitBehind && feet.x > kBackOffTo;
    if (backOff) {
        run = -1.0f;
    } else if (sight.enemyAhead || sight.shot) {
        run = facingAhead ? std::max(run, 0.0f) : 1.0f;
    }
    if (portalOpen || (!grounded && sight.pit)) run = 1.0f;
    _hands.Stick({run, 0});

    // It presses only what the player's state takes now: a press another state cannot take is
    // kept and taken a moment later, when what it was for has passed. A press held back waits
    // as long as a press made would have.
    const StateMachine* now = player.state.Get();
    const bool onFeet = now && (now == _standing.Get() || now == _running.Get());
    const bool inTheAir = now && now == _airborne.Get();
    const bool canSwing = swordReady && facingAhead && !backOff && _swordWait == 0;
    // The swing lasts 0.6 s and lands the moment the enemy comes within the sword's reach.
    const bool enemySwing = sight.enemyGap < kSwingAt;
    // A shot is cut rather than jumped when the sword is ready and the feet are on the ground.
    const bool cut = grounded && sight.shotGap < kCutAt;
    bool swing = false;
    if (canSwing && (enemySwing || cut)) {
        swing = true;
        _swordWait = kSwordEvery;
    }
    if (sight.enemyAhead && _droneWait == 0) {
        if (game->ultyChargeCount >= 3) {
            if (onFeet) Press(Data::controls.FirstKey(PlayAction::Ultimate));
            _droneWait = kDroneEvery;
        } else if (game->dronChargeCount >= 1) {
            if (onFeet || inTheAir) Press(Data::controls.FirstKey(PlayAction::Drone));
            _droneWait = kDroneEvery;
        }
    }
    // A shot with its thrower close behind is cut, not jumped: the jump would come down on the
    // thrower with the sword out of reach of it.
    const bool throwerClose = sight.enemyGap < kThrowerClose;
    const bool shotToJump = sight.shot && !(swordReady && facingAhead && (cut || throwerClose));
    const bool danger = sight.pit || sight.block || sight.fire || shotToJump;
    bool jump = false;
    if (grounded && _jumpWait == 0 && (danger || (sight.coinAbove && !sight.enemyAhead))) {
        jump = onFeet;
        _jumpWait = 12;
    } else if (!grounded && vy < -1.0f && sight.pit && _jumpWait == 0) {
        // Coming down over a pit: the booster's second jump.
        jump = inTheAir && player.isDoubleJump;
        _jumpWait = 30;
    }
    if (jump) Press(Data::controls.FirstKey(PlayAction::Jump));
    // The player takes one action a frame: a swing wanted with a jump follows it in the air.
    if (swing && jump) {
        _swingNext = true;
    } else if (swing) {
        Press(Data::controls.FirstKey(PlayAction::Sword));
    }
}

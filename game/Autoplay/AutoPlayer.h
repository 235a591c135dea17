// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Autoplay/StreetEyes.h"
#include "Autoplay/VirtualHands.h"
#include "Code/Utilits/PatternState.h"
#include "engine/core/Core.h"

class Game;
class MenuControler;
class PlayerControler;
class TutorialControler;

// The built-in player (`--autoplay`, and the main menu's attract demo): plays the real game
// through the keys and the stick a person has. It presses Start on the main menu, skips the
// tutorial, runs the street jumping pits, blocks, fires and shots, cuts enemies in reach, sends
// the drone and the ultimate at enemies ahead when charged, hops for coins overhead, takes the
// resurrection offer, presses Restart on game over (Skip on the name form), runs into the boss
// portal and, past the arena's left wall, hands the fight to an `AutoFighter` on its own object.
// It never calls into the units or the screens: it only looks at the scene and pushes events.
class AutoPlayer final : public engine::Component {
public:
    // Frames a screen is looked at before its key is pressed, as a person reads it first.
    static constexpr int kReadScreen = 45;
    static constexpr int kSwordEvery = 20;
    static constexpr int kDroneEvery = 60;
    // Where on the street the runner keeps: beyond the forward wall (14.2), so it holds the
    // stick right and runs against the wall, as a person does.
    static constexpr float kKeepX = 15.0f;
    // The sword's own pause between blows (the player's damage delay) counted as over.
    static constexpr float kSwordReadyIn = 0.05f;
    // Gaps from the feet to an enemy's near side: the sword reaches 1.6, a minotaur's strike 0.7.
    static constexpr float kSwingAt = 2.2f;
    static constexpr float kBackOffWithin = 2.0f;
    static constexpr float kCutAt = 2.0f;
    // An enemy nearer than this when its shot comes is where a jump over the shot comes down (a
    // jump lasts 0.85 s, the street comes at up to 8.4 a second).
    static constexpr float kThrowerClose = 7.5f;
    // Backing off stops this far ahead of the laser.
    static constexpr float kBackOffTo = 7.0f;

    bool fighting() const { return _fighting; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // True while a screen is up; presses its key once it has been read.
    bool Screens();
    void Run(PlayerControler& player);
    void Press(engine::Scancode key);

    engine::Handle<Game> _game;
    engine::Handle<MenuControler> _menus;
    engine::Handle<TutorialControler> _tutorial;
    engine::Handle<PlayerControler> _player;
    // The player's states that take a jump, the drone and the ultimate: pressed in another, a
    // press would be kept and taken a moment later, when what it was for has passed.
    engine::Handle<StateMachine> _standing;
    engine::Handle<StateMachine> _running;
    engine::Handle<StateMachine> _airborne;
    engine::PhysicsWorld* _physics = nullptr;
    StreetEyes _eyes;
    VirtualHands _hands;
    const engine::GameObject* _screen = nullptr;
    int _screenFrames = 0;
    int _screenStep = 0;
    int _swordWait = 0;
    int _droneWait = 0;
    int _jumpWait = 0;
    // A swing wanted in the frame of a jump, pressed in the next (one action a frame).
    bool _swingNext = false;
    bool _fighting = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Camera/CameraEffect.h"
#include "Code/Ui/CanvasStaticJoystick.h"
#include "Code/Units/Player/PlayerPresses.h"
#include "Interfaces/ShieldBearer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"

#include <array>
#include <vector>

namespace engine {
class PhysicsWorld;
}

class Dron;
class PC;
class FlashScript;
class Portal;

// The player's controller: the stick moves and turns it (and its drone), pushing forward
// speeds the world up, it picks up what it touches, dies to blows, pits and the laser, comes
// back through a resurrection, and is carried through portals. Its states decide the rest.
class PlayerControler : public AbstractUnit, public Interfaces::ShieldBearer {
public:
    // Where fast walking starts and stops, and beyond which the street's rules no longer apply.
    static constexpr float kFastWalkOn = 13.5f;
    static constexpr float kFastWalkOff = 12.0f;
    static constexpr float kStreetEnd = 30.0f;
    static constexpr float kPickUpRadius = 0.3f;
    static constexpr float kPortalRadius = 0.8f;
    static constexpr size_t kMostStruckAtOnce = 32;

    float jumpPower = 12;
    engine::AudioClip jump;
    engine::AudioClip lending;
    std::array<engine::AudioClip, 6> steps{};
    engine::Handle<engine::GameObject> wave;
    engine::Handle<Dron> dron;
    engine::Handle<FlashScript> flashScript;
    engine::Handle<CameraEffect> cameraEffect;
    bool isAbsoluteDead = false;
    bool isSquated = false;
    bool isDoubleJump = false;
    engine::Handle<CanvasStaticJoystick> joystick;
    engine::AudioClip audioAttackFirst, audioAttackSecond, audioRun, audioDeath, audioUlty;
    engine::Handle<engine::GameObject> wavePoint;
    bool dragonUlty = false;
    float resTime = 1;
    float afteResTime = 2;
    bool isRes = false;
    bool isAfteRes = false;
    bool isFastWalking = false;
    float _speed = 0;
    float stepSoundDelay = 0.5f;
    bool rotationDron = false;
    uint32_t portal = 0;
    bool isTeleportation = false;
    static constexpr float Delay = 1.0f;

    // The jump, drone and ultimate presses waiting for a state that can take them: this frame's
    // are noted before the state's update, and what is left after it waits on (or, while the
    // run is paused, is forgotten).
    PlayerPresses presses;

    // Set by the death state while the player lies dead, cleared when it leaves.
    bool inDeathState = false;
    // Dead, and no resurrection will come: a final death, or an offer turned down or failed. What
    // the sound watchers ask before they silence the street; a death that shows the offer, and
    // the revival after it, are not the end (nor is a player merely marked for a final death).
    bool IsDeadForGood() const;

    // A blow on the player: an enemy's counts only outside the hurt window after the last blow
    // (`HurtWindow`), and each blow that counts starts that window again. One that counts shows
    // at once: the sprite tinted red a moment, the camera jolted (unless motion is reduced) and,
    // when it leaves the player standing, the hurt sound; a killing blow is told by the death
    // that follows. The tint is a one-off on the blow's frame and sets only the sprite's colour;
    // the window's blinking sets only its alpha.
    void Hit(int value, DeathType type) override;
    // Its shield, while it shows.
    Interfaces::ShieldEnter* RaisedShield() override;
    // The sword's (and the dragon's) strike test over the strike area.
    void CheckHit(DeathType kind);
    void Resurrection();
    void UltyEffect();
    void JumpBoost();
    void RotationDron() { rotationDron = !rotationDron; }
    void SpeedUp();
    // The stick's direction (zero without a stick).
    glm::vec2 stick() const;
    void DescribeMessages(engine::MessageTable& table) override;
    ~PlayerControler() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;

private:
    void NoticePresses();
    void OnUpdateMove();
    void MoveRule();
    void CheckFastWalk();
    void CheckItems();
    void ResurectionProcess();
    void Port(CameraEffect::Borders) {}
    void Subscribe(bool on);
    engine::Routine PortalPassage(engine::Handle<Portal> entered);
    bool _subscribed = false;
    std::vector<engine::Collider*> _hits;
    engine::Handle<PC> _cues;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/StreetUnit.h"
#include "Scene/GameLayers.h"

namespace engine {
class BoxCollider;
}

class NPC_cyborg;

// The run's ground enemy. It sleeps where it is laid, drifting with the street, until the
// player leaves an arch; a second later it wakes and chases the player along the street,
// jumping obstacles and pits, striking on contact and firing when its run calls for it.
// Drawn again from its pool it starts as new: asleep, whole, facing the way its template does.
class CyborgControler : public StreetUnit {
public:
    CyborgControler() : StreetUnit("Cyborgs", GameLayers::Number(GameLayer::Cyborg)) {}

    // Ahead of the body: where an obstacle, and the ground ahead, are probed.
    engine::Handle<engine::GameObject> obstacleCheckPoint;
    engine::Handle<engine::GameObject> pitCheckPoint;
    float jumpPower = 10;
    engine::AudioClip jump;
    engine::AudioClip audioAttackFirst;
    engine::AudioClip audioDeath;
    bool isAbsoluteDead = false;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::GameObject> player;
    bool isActive = false;

    // Bound to its run's animation: one shot from "CyborgBoolets" at the boolet point.
    void CreateBoolet();
    // Wakes it (the arch's event): it runs a second later, once in each life.
    void Activate();
    bool InDeathState() const override;
    // How fast it moves along the world's x axis now: with the street while asleep or dead,
    // along its facing while it runs (the drone leads it by this).
    float Drift() const;
    // A blow on it while alive shows as a moment of hot tint and sounds.
    void Hit(int value, DeathType type) override;
    // Asleep, whole, facing the way its template does, at the street's height, its states as
    // created and idle.
    void Restart() override;
    void DescribeMessages(engine::MessageTable& table) override;
    ~CyborgControler() override;

    static constexpr float kWakeDelay = 1.0f;
    static constexpr float kRunOverWorld = 0.8f;
    static constexpr float kContactRadius = 0.1f;
    // Nearer than this (centre to centre, across) it fires no shot: from 4 a shot at 8 a second
    // takes over a third of a second to reach a player standing still.
    static constexpr float kHoldFireWithin = 4.0f;
    static constexpr double kRecycleLine = -0.1;
    // Far below the street, where no kill trigger caught it.
    static constexpr float kLostBelow = -20.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    // It turns to the player, and runs once awake.
    void Steer(float dt) override;
    // Only a punch past its wind-up hurts; gone off the left of the view (or fallen where no
    // trigger caught it) it goes back to its pool.
    void WhileAlive() override;
    void EnterDeath() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Waking(float dt);
    void FindParts();
    void Unsubscribe();
    bool _subscribed = false;
    bool _waking = false;
    float _wakeTimer = 0;
    engine::Handle<NPC_cyborg> _cues;
};

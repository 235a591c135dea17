#pragma once
#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Utilits/PoolManager.h"
#include "Interfaces/PoolTaken.h"
#include "Scene/GameLayers.h"

namespace engine {
class BoxCollider;
}

class NPC_cyborg;
class PoolManager;

// The run's ground enemy. It sleeps where it is laid, drifting with the street, until the
// player leaves an arch; a second later it wakes and chases the player along the street,
// jumping obstacles and pits, striking on contact and firing when its run calls for it.
// Drawn again from its pool it starts as new: asleep, whole, facing the way its template does.
class CyborgControler : public AbstractUnit, public Interfaces::PoolTaken {
public:
    // Ahead of the body: where an obstacle, and the ground ahead, are probed.
    engine::Handle<engine::GameObject> obstacleCheckPoint;
    engine::Handle<engine::GameObject> pitCheckPoint;
    float jumpPower = 10;
    engine::AudioClip jump;
    engine::AudioClip audioAttackFirst;
    engine::AudioClip audioDeath;
    bool isAbsoluteDead = false;
    engine::Handle<engine::GameObject> booletPoint;
    engine::Handle<PoolManager> _poolManager;
    PoolManager::PoolItem* _boolet = nullptr;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::GameObject> player;
    // The street height it stands at when laid.
    float flor = 0;
    bool isActive = false;
    bool dead = false;
    // The layer it lives on (the pooled copy goes back to it when drawn again).
    int liveLayer = GameLayers::Number(GameLayer::Cyborg);

    // Bound to its run's animation: one shot from "CyborgBoolets" at the boolet point.
    void CreateBoolet();
    // Wakes it (the arch's event): it runs a second later, once in each life.
    void Activate();
    // Back to the pool it was drawn from (and out of the street).
    void ReturnToPool();
    bool InDeathState() const;
    // How fast it moves along the world's x axis now: with the street while asleep or dead,
    // along its facing while it runs (the drone leads it by this).
    float Drift() const;
    // A blow on it while alive shows as a moment of hot tint and sounds.
    void Hit(int value, DeathType type) override;
    void OnTakenFromPool(std::string_view pool) override;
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
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Waking(float dt);
    void FindParts();
    void Unsubscribe();
    PoolManager::PoolItem* _sourcePool = nullptr;
    glm::vec3 _templateEuler{0, 0, 0};
    bool _subscribed = false;
    bool _waking = false;
    float _wakeTimer = 0;
    float _hurtTint = 0;
    engine::Handle<NPC_cyborg> _cues;
};

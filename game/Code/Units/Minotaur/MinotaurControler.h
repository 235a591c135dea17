#pragma once
#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Utilits/PoolManager.h"
#include "Interfaces/PoolTaken.h"
#include "Scene/GameLayers.h"

class NPC_minotaur;
class PoolManager;

// The run's standing enemy: it goes by with the street, strikes the player within its reach
// and, after three quiet seconds, throws a shot along its facing at a player in line. Drawn
// again from its pool it starts as new: whole, at its floor's height, facing the way its
// template does.
class MinotaurControler : public AbstractUnit, public Interfaces::PoolTaken {
public:
    // Opposite corners of the melee reach.
    engine::Handle<engine::GameObject> leftCheckPoint;
    engine::Handle<engine::GameObject> rightCheckPoint;
    engine::AudioClip audioDeath;
    engine::AudioClip audioSwordDeath;
    engine::Handle<engine::GameObject> booletPoint;
    engine::Handle<PoolManager> _poolManager;
    PoolManager::PoolItem* _boolet = nullptr;
    // The street height of its floor.
    float flor = 0;
    bool dead = false;
    int liveLayer = GameLayers::Number(GameLayer::Enemy);

    // Bound to its range attack's animation: one shot from "MinotaurBoolets".
    void CreateBoolet();
    void ReturnToPool();
    bool InDeathState() const;
    // A blow on it while alive shows as a moment of hot tint and sounds.
    void Hit(int value, DeathType type) override;
    void OnTakenFromPool(std::string_view pool) override;
    void DescribeMessages(engine::MessageTable& table) override;

    static constexpr float kContactRadius = 0.1f;

protected:
    void OnCreate() override;
    void OnEnable() override { dead = false; }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void FindParts();
    PoolManager::PoolItem* _sourcePool = nullptr;
    glm::vec3 _templateEuler{0, 0, 0};
    float _hurtTint = 0;
    engine::Handle<NPC_minotaur> _cues;
};

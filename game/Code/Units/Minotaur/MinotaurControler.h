// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/StreetUnit.h"
#include "Scene/GameLayers.h"

class NPC_minotaur;

// The run's standing enemy: it goes by with the street, strikes the player within its reach
// and, after three quiet seconds, throws a shot along its facing at a player in line. Drawn
// again from its pool it starts as new: whole, at its floor's height, facing the way its
// template does.
class MinotaurControler : public StreetUnit {
public:
    MinotaurControler() : StreetUnit("Mobs", GameLayers::Number(GameLayer::Enemy)) {}

    // Opposite corners of the melee reach.
    engine::Handle<engine::GameObject> leftCheckPoint;
    engine::Handle<engine::GameObject> rightCheckPoint;
    engine::AudioClip audioDeath;
    engine::AudioClip audioSwordDeath;

    // Bound to its range attack's animation: one shot from "MinotaurBoolets".
    void CreateBoolet();
    bool InDeathState() const override;
    // A blow on it while alive shows as a moment of hot tint and sounds.
    void Hit(int value, DeathType type) override;
    // Whole, at its floor's height, facing the way its template does, its states as created
    // and idle.
    void Restart() override;
    void DescribeMessages(engine::MessageTable& table) override;

    static constexpr float kContactRadius = 0.1f;

protected:
    void OnEnable() override { dead = false; }
    void OnFirstFrame() override;
    void OnFrame() override;
    // Only a swing past its wind-up hurts.
    void WhileAlive() override;
    void EnterDeath() override;

private:
    engine::Handle<NPC_minotaur> _cues;
};

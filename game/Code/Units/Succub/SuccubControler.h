// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/StreetUnit.h"
#include "Scene/GameLayers.h"

namespace engine {
class Collider;
}

class NPC_succub;

// The flying enemy of the run. It hovers high above the player, sweeps across the street,
// turns about and sets the floor ahead of the player on fire; it never strikes itself. Its
// behaviour lives in its five states; the controller keeps its height, notices its death and
// makes a succub drawn again from its pool start as a new one.
class SuccubControler final : public StreetUnit {
public:
    // Where a succub drawn from its pool starts, and the band above the player it keeps.
    static constexpr float kStartHeight = 1.5f;
    static constexpr float kHoverLow = 4.5f;
    static constexpr float kHoverHigh = 4.6f;
    static constexpr float kClimbSpeed = 2.0f;
    static constexpr float kSinkSpeed = 5.0f;
    static constexpr int kLiveLayer = GameLayers::Number(GameLayer::Enemy);

    SuccubControler() : StreetUnit("Succubs", kLiveLayer) {}

    // The player character's object.
    engine::Handle<engine::GameObject> _playerControler;

    // Starts as new: full hit points, every state's timers and flags as created, the live
    // layer, the start height, the authored facing, and the idle state.
    void Restart() override;
    bool InDeathState() const override;
    // A "Death" trigger ends a live succub as a fall; one already dying ignores it.
    void OnTriggerEnter(engine::Collider& other) override;
    // A blow on it while alive shows as a moment of hot tint and sounds.
    void Hit(int value, DeathType type) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    // Behind the boss portal the street holds for good: no flight, no aim at the arena.
    bool Halted() const override;
    // It keeps its height above the player.
    void Steer(float dt) override;
    void EnterDeath() override;

private:
    glm::quat _facing{1, 0, 0, 0};
    engine::Handle<NPC_succub> _cues;
};

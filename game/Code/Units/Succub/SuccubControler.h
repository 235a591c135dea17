#pragma once
#include "Code/Abstractions/AbstractUnit.h"
#include "Interfaces/PoolTaken.h"
#include "Scene/GameLayers.h"

#include <string>

namespace engine {
class Collider;
}

class NPC_succub;

// The flying enemy of the run. It hovers high above the player, sweeps across the street,
// turns about and sets the floor ahead of the player on fire; it never strikes itself. Its
// behaviour lives in its five states; the controller keeps its height, notices its death and
// makes a succub drawn again from its pool start as a new one.
class SuccubControler final : public AbstractUnit, public Interfaces::PoolTaken {
public:
    // Where a succub drawn from its pool starts, and the band above the player it keeps.
    static constexpr float kStartHeight = 1.5f;
    static constexpr float kHoverLow = 4.5f;
    static constexpr float kHoverHigh = 4.6f;
    static constexpr float kClimbSpeed = 2.0f;
    static constexpr float kSinkSpeed = 5.0f;
    static constexpr int kLiveLayer = GameLayers::Number(GameLayer::Enemy);

    // The player character's object.
    engine::Handle<engine::GameObject> _playerControler;
    // The die state was entered (until the succub is drawn again).
    bool dead = false;

    // Starts as new: full hit points, every state's timers and flags as created, the live
    // layer, the start height, the authored facing, and the idle state.
    void Restart();
    void OnTakenFromPool(std::string_view pool) override;
    // The pool a dead succub goes back to: the one it was taken from.
    const std::string& returnPool() const { return _pool; }
    // A "Death" trigger ends a live succub as a fall; one already dying ignores it.
    void OnTriggerEnter(engine::Collider& other) override;
    // A blow on it while alive shows as a moment of hot tint and sounds.
    void Hit(int value, DeathType type) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Hover(float dt);
    std::string _pool = "Succubs";
    glm::quat _facing{1, 0, 0, 0};
    float _hurtTint = 0;
    engine::Handle<NPC_succub> _cues;
};

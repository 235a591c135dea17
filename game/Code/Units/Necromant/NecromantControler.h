// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractBoss.h"
#include "Code/Camera/CameraEffect.h"
#include "Code/Utilits/PoolManager.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider;
}

// The arena's boss. It stands invulnerable until the player comes through the boss portal,
// wakes 12 s later and fights in three phases, each a fixed run of its states (phase one on
// the floor and the first platforms, phase two up to the console and the second platform
// behind its bone protection, the final phase an endless cycle of runs, jumps and summons),
// and at its death opens the portal out of the arena. The controller keeps the phase, the
// counts, the strike of its body and the operations its states and its animations call.
class NecromantControler final : public AbstractBoss {
public:
    static constexpr double kWakeUp = 12.0;
    static constexpr float kStrikeRadius = 0.1f;
    static constexpr float kStrikeDelay = 0.5f;
    // No flying skull is loosed at a player nearer than this to the release point: from there a
    // skull at 3.5 a second takes over half a second to reach the player.
    static constexpr float kSkullClearance = 3.0f;
    static constexpr int kFirstSummons = 2;
    static constexpr int kLaterSummons = 4;

    engine::Handle<engine::GameObject> obstacleCheckPoint;
    engine::Handle<engine::GameObject> pitCheckPoint;
    float jumpPower = 8;
    engine::AudioClip jump;
    bool isAbsoluteDead = false;
    engine::AudioClip audioAttackFirst, audioAttackSecond, audioRun, audioDeath, audioUlty;
    int activePhase = 1;
    int CurrentActionOfPhase = 0;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::GameObject> player;
    // The bone shield around it, with its own animator; inactive until phase two raises it.
    engine::Handle<engine::GameObject> boneProtection;
    // Blows to take during the ranged attack of phase one before phase two begins.
    int PhaseOneIteration = 3;
    // The summoned skeleton's template, and where the summons appear.
    engine::Handle<engine::GameObject> SpawnUnit;
    engine::Handle<engine::GameObject> SpawnSkeletonPoint;
    int SpawnCount = kFirstSummons;

    // A blow outside its wait and its death tints it hot a moment, turns it to the player and
    // makes it recoil (its sound is its recoil clip's).
    void Hit(int value, DeathType type) override;
    void Rotation();
    // Releases one flying skull at the BooletPoint; "AttackRange" calls it at the release.
    void CreateBoolet();
    void DecreasePhaseIteration();
    void Activate(CameraEffect::Borders borders);

    // The middle of the player's body is within `distance` of `from`.
    bool PlayerWithin(float distance, glm::vec3 from) const;
    // Faces left when its eye is left of its own position.
    bool facesLeft() const;
    bool isFighting() const { return isActive; }
    bool isDead() const { return dead; }
    // Summoned skeletons made so far, for the story and the tests.
    int summoned() const { return _summoned; }
    // Makes one summon from the template at the summoning point, turned about when it faces
    // left; short of a wall that stands within the summon's body of that point.
    engine::GameObject* Summon();
    // How far a summon's body is kept from a wall it would otherwise be made in.
    static constexpr float kSummonClearance = 0.05f;

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFirstFrame() override;
    // Its summons fall with it.
    void EnterDeath() override;
    // Its body strikes only in its swing.
    void WhileAlive() override { StrikeCheck(); }

private:
    engine::Routine Starter();
    void StrikeCheck();
    // Ends every summon still about when it dies.
    void TakeSummonsAlong();
    // Where a summon of `unit` is made for the summoning point `point`.
    glm::vec3 SummonPlace(const engine::GameObject& unit, glm::vec3 point);
    // Names each piece of scene data it needs and lacks, once.
    void ReportMissing();

    engine::Handle<engine::GameObject> booletPoint;
    engine::Handle<PoolManager> _poolManager;
    PoolManager::PoolItem* _boolet = nullptr;
    engine::Handle<engine::GameObject> wavePoint;
    bool isActive = false;
    bool isHideCollid = false;
    bool _subscribed = false;
    int _summoned = 0;
};

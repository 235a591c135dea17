// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/GameTrace.h"
#include "Code/Utilits/PatternState.h"

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

class Game;
class NecromantControler;
class PlayerControler;
class PoolManager;

// What every Necromant state shares: the Necromant, the run, the pools, the player, the masks
// of its two kinds of platform and of the consoles, and the probes its states steer by. Rays
// start at its eye; ahead and up turn with the Necromant.
class NecromantStateMachine : public StateMachine {
public:
    engine::Handle<NecromantControler> _controler;
    engine::Handle<Game> _game;
    engine::Handle<PoolManager> _poolManager;
    engine::Handle<PlayerControler> _player;
    uint32_t firstPlatform = 0;
    uint32_t secondPlatform = 0;
    uint32_t layerMaskConsole = 0;

    // The length of the diagonal rays that look for a platform to jump to.
    static constexpr float kPlatformRay = 40.0f;
    static constexpr float kFootRadius = 0.1f;
    static constexpr float kObstacleRadius = 0.2f;
    // Within reach of its blows, and close enough to a wall to turn.
    static constexpr float kPlayerReach = 4.2f;
    static constexpr float kWallReach = 0.5f;
    static constexpr float kConsoleReach = 2.91f;

    void OnEnterState() override {}
    void OnUpdateState() override {}
    void OnExitState() override {}
    // Puts its timers and flags back to their values at creation.
    virtual void Restore() {}

    bool RayCheck(uint32_t mask, glm::vec3 direction, float dist) const;
    bool onLend() const;
    bool FirstPlatformCheck() const;
    bool SecondPlatformCheck() const;
    void JumpForce();
    bool ObstacleCheck() const;
    bool FloCheck() const;
    bool FallCheck() const;

    // The terms its states are written in.
    bool PlayerAhead(float dist) const;
    bool WallAhead(float dist) const;
    bool ConsoleAbove(float dist) const;
    // The Necromant's animator has played its current state through `passes` times.
    bool PlayedThrough(float passes) const;
    void Play(const char* animatorState) const;
    // Plays it from its first frame, even when it is the one already playing.
    void PlayFromStart(const char* animatorState) const;
    float dt() const;
    // A jump's flight and landing, for the states that jump to a platform: carried forward at
    // `speed` until it stands on the ground, then "Lending" and a stand of `wait` seconds with no
    // speed; true once that stand is over.
    bool JumpLanded(float& time, bool& lending, int& speed, float wait);
    // Like JumpLanded, and tells whether this update was one of the jump's two on the ground
    // after its flight: the touchdown, or the end of the stand.
    bool JumpLanded(float& time, bool& lending, int& speed, float wait, bool& onTheGround);
    // A line written in every update: only into the traced story, where a reader follows the
    // fight; untraced it would fill the log with one line a frame.
    static void UpdateLine(std::string_view line) {
        if (GameTrace::enabled()) engine::Log::Info(line);
    }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/platform/Scancode.h"

#include <glm/vec2.hpp>

#include <vector>

class DisplacerController;
class FlyingSkull;
class Floor;
class NecroSkeletonController;
class NecromantControler;
class PlayerControler;
class SkeletonController;
class StateMachine;

// Test hook only (the scenario action "autofight"): plays the boss fight as a player would,
// through the keys and the stick a player has. Each frame it looks at where the fight's
// enemies stand and what they do, and presses Space, E and the stick's direction as input
// events of the next frame. It never calls into the enemies, and the player takes its blows.
// It keeps its own clock in seconds of the run, so it plays alike at any frame time.
class AutoFighter final : public engine::Component {
protected:
    void OnFrame() override;

private:
    void Find();
    // Dodges, cuts or steps back from a blow that is coming; true when that took this frame.
    bool Dodge(glm::vec2 me, bool grounded);
    // Seconds until the displacer's dash reaches the player (a large number when it will not).
    float DashMeets(glm::vec2 me) const;
    // The one enemy to go for now, and whether a blow on it counts now.
    bool Target(glm::vec2& at, bool& strike);
    void Go(glm::vec2 player, glm::vec2 target, bool strike, bool grounded);
    // Phase one: on the first platform the Necromant will jump onto, at its inner end.
    void AwaitTheLanding(glm::vec2 me, bool grounded);
    // Walks, jumps or drops towards a point; true once within near of it on the level.
    bool Reach(glm::vec2 player, glm::vec2 at, bool grounded, float near);
    // The arena's raised ledges, in order from the left: the first platforms at both ends, the
    // shifting ones and the second platform between. While the floor burns, the way from one
    // to another is a jump to its neighbour.
    struct Ledge {
        float left = 0, right = 0, top = 0;
    };
    static constexpr int kLedges = 5;
    bool LedgeAt(int i, Ledge& ledge) const;
    int LedgeUnder(glm::vec2 at) const;
    // One step along the ledges towards ledge `to`, from ledge `from` (or in the air).
    void Cross(glm::vec2 me, int from, int to, bool grounded);
    // The way up to the middle ledge is open: the shifting platforms have spread.
    bool MiddleOpen() const;
    // Up from the floor onto ledge `to`.
    void Climb(glm::vec2 me, int to, bool grounded);
    void Out(glm::vec2 me, bool grounded);
    // A jump aimed at ledge `to`, once the last has settled and the player's feet are free.
    void Leap(int to);
    bool Footloose() const;
    bool SwordReady() const { return _clock >= _swordAt; }
    // The sword pressed now would land: its cadence and the player's strike delay allow it.
    bool BladeReady() const;
    // A live summon on the player's level runs at it from within `within`.
    bool SummonComing(glm::vec2 me, float within) const;
    void Swing();
    // Turns towards x (a step of the stick), then swings; true when the swing was pressed.
    bool CutAt(glm::vec2 me, float x);
    void Stick(glm::vec2 direction);
    void Tap(engine::Scancode key);
    // How long the unit has been in its current state, by this fighter's clock.
    float InState(const StateMachine* now, const StateMachine*& last, float& since) const;

    engine::Handle<PlayerControler> _player;
    engine::Handle<NecromantControler> _necromant;
    engine::Handle<DisplacerController> _displacer;
    engine::Handle<SkeletonController> _skeleton;
    engine::Handle<Floor> _floor;
    engine::Handle<engine::GameObject> _ledges[kLedges];
    std::vector<NecroSkeletonController*> _summons;
    std::vector<FlyingSkull*> _skulls;
    int _leaping = -1; // the ledge a jump in the air is aimed at
    glm::vec2 _stick{0, 0};
    float _targetFacing = 1;
    bool _keepSide = false;
    bool _finalPhase = false;
    // The fighter's clock, in seconds of the run, and when each of its hands is free again.
    float _clock = 0;
    float _swordAt = 0;
    float _jumpAt = 0;
    float _findAt = 0;
    // A displacer's dash is near: no swing that would keep the player from jumping it.
    bool _dashNear = false;
    const StateMachine* _displacerState = nullptr;
    float _displacerSince = 0;
    engine::Scancode _held = engine::Scancode::Unknown;
    // Where the player stands this frame, and whether the stick may walk it off a ledge: not
    // while the floor below burns (a jump leaves from further in).
    glm::vec2 _me{0, 0};
    bool _grounded = false;
    bool _keepToLedges = false;
    // The height the player last stood at, and a jump over summons under way.
    float _standingY = 0;
    bool _overASummon = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in of the boss arena for the skeletons' tests: the floor, the walls and the platforms
// laid from ArenaTuning (the real geometry is the Necromant's builder's), the run's services,
// and a target on the player's layer that counts the blows it takes.
#include "Scene/GameLayers.h"
#include "game/World/StreetFixture.h"

#include "Code/Utilits/PatternState.h"
#include "Interfaces/TakenDamage.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/SceneKit.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/physics/BoxCollider.h"

#include <functional>
#include <string>
#include <utility>

namespace skeletontest {

// Stands where the player would, on the player's layer; counts what reaches it.
class Target final : public engine::Component, public Interfaces::TakenDamage {
public:
    int hits = 0;
    DeathType last = DeathType::Null;
    void Hit(int, DeathType type) override {
        ++hits;
        last = type;
    }
};

class ArenaFixture : public streettest::StreetFixture {
protected:
    ArenaFixture() {
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine.AddSystem<engine::AnimationSystem>();
    }

    // The arena, then whatever the test adds; the run going (not paused).
    void BuildArena(std::function<void(engine::Scene&)> more = {}) {
        BuildStreet(1, {}, [more = std::move(more)](engine::Scene& s, Game&) {
            using A = ArenaTuning;
            const float width = A::kRightWallX - A::kLeftWallX;
            Solid(s, "Floor", GameLayer::Ground, {A::kCenterX, A::kFloorY - 0.5f},
                  {width + 2 * A::kWallThickness, 1.0f});
            for (float face : {A::kLeftWallX, A::kRightWallX}) {
                const float side = face < A::kCenterX ? -1.0f : 1.0f;
                Solid(s, "Wall", GameLayer::Ground,
                      {face + side * A::kWallThickness * 0.5f, A::kFloorY + A::kWallHeight * 0.5f},
                      {A::kWallThickness, A::kWallHeight});
            }
            const float t = A::kPlatformThickness;
            for (float x : {A::kRoof1LeftX, A::kRoof1RightX})
                Solid(s, "Roof1", GameLayer::Roof1, {x, A::kRoof1Y - t * 0.5f}, {A::kRoof1Width, t});
            Solid(s, "Roof2", GameLayer::Roof2, {A::kRoof2X, A::kRoof2Y - t * 0.5f}, {A::kRoof2Width, t});
            for (float x : {A::kMovingLeftX, A::kMovingRightX})
                Solid(s, "Moving", GameLayer::Roof1, {x, A::kMovingY - t * 0.5f}, {A::kMovingWidth, t});
            if (more) more(s);
        });
        game->isPause = false;
    }

    static engine::GameObject& Solid(engine::Scene& s, const char* name, GameLayer layer, glm::vec2 at,
                                     glm::vec2 size) {
        engine::GameObject& o = s.CreateObject(name);
        o.SetLayer(GameLayers::Number(layer));
        o.SetPosition({at.x, at.y, 0});
        SceneKit::Box(o, size, {0, 0});
        return o;
    }

    // A target the size of the player standing on the arena's floor at `x`.
    static Target& PlaceTarget(engine::Scene& s, float x) {
        engine::GameObject& o = s.CreateObject("Player");
        o.SetTag("Player");
        o.SetLayer(GameLayers::Number(GameLayer::Player));
        o.SetPosition({x, ArenaTuning::kFloorY, 0});
        SceneKit::Trigger(o, {0.6f, 1.8f}, {0, 0.9f});
        return o.AddComponent<Target>();
    }

    template <class Unit> static std::string StateOf(const Unit& u) {
        return u.state ? u.state->TypeName() : "";
    }
    // Steps until the unit's state changes: the new state, or "" if it held for `most` frames.
    template <class Unit> std::string NextState(Unit& u, int most = 1200) {
        const StateMachine* before = u.state.Get();
        for (int i = 0; i < most; ++i) {
            Frames(1);
            if (u.state.Get() != before) return StateOf(u);
        }
        return "";
    }
};

} // namespace skeletontest

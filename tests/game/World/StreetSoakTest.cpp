// SPDX-License-Identifier: GPL-3.0-or-later
// The real game scene, driven to top speed and difficulty for ten thousand generation steps.
#include "game/GameFixture.h"

#include "Code/Abstractions/AbstractProjectile.h"
#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Units/Cyborg/CyborgControler.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Game.h"
#include "Scene/GameLayers.h"
#include "Scene/GameScene.h"
#include "Scene/SceneKit.h"
#include "engine/anim/AnimationSystem.h"

#include <array>
#include <map>
#include <string_view>

namespace {

// The sanitizers' build runs the same street for fewer steps: it looks for memory faults,
// which show in the first thousands of steps as in the last.
#ifdef LL_SANITIZED_BUILD
constexpr int kSteps = 2000;
#else
constexpr int kSteps = 10000;
#endif

constexpr std::array<std::string_view, 14> kStreetPools = {
    "Floor",     "PitLeft",   "PitRight", "Empty",  "Fence", "Bushes",          "House",
    "LongHouse", "Obstacler", "Arch",     "Clouds", "Mobs",  "MinotaurBoolets", "CyborgBoolets"};

bool Shot(const engine::GameObject& o) {
    return o.GetComponent<AbstractProjectile>() != nullptr;
}

bool FarPiece(const engine::GameObject& o) {
    return o.CompareTag("Fence") || o.CompareTag("Bushes") || o.CompareTag("House") ||
           o.CompareTag("LongHouse");
}

class StreetSoak : public GameFixture {
protected:
    StreetSoak() {
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine.random().Seed(7);
        // The enemies' animations call for their shots.
        engine.AddSystem<engine::AnimationSystem>();
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        Frames(1);
        game = SceneService<Game>::Get(false);
        poolParents = engine.scene().Find("Pools");
        // The street alone: a player passing its arches would bring the boss level early.
        if (engine::GameObject* player = engine.scene().Find("Player")) player->SetActive(false);
        // In its place a body on the player's layer that takes every blow and feels none, so
        // the minotaurs see someone to throw at and their shots have someone to hit.
        engine::GameObject& target = engine.scene().CreateObject("Target");
        target.SetTag("Player");
        target.SetLayer(GameLayers::Number(GameLayer::Player));
        target.SetPosition({10, 0.05f, 0});
        SceneKit::Trigger(target, {0.6f, 1.7f}, {0, 0.85f});
    }

    // Every piece out in the street: none behind its recycle line; returns how many there are.
    int CheckStreet() {
        int active = 0;
        for (engine::GameObject* parent : poolParents->children()) {
            for (engine::GameObject* piece : parent->children()) {
                if (!piece->activeSelf()) continue;
                ++active;
                const float x = piece->position().x;
                if (piece->name() == "CloudSmall" || piece->name() == "Cloud" || piece->name() == "CloudBig")
                    continue;
                // Shots fly on past the line for the rest of their time.
                if (Shot(*piece)) {
                    ++shotsOut;
                    continue;
                }
                if (auto* unit = piece->GetComponent<AbstractUnit>()) WatchUnit(*unit);
                if (auto* cyborg = piece->GetComponent<CyborgControler>(); cyborg && cyborg->isActive)
                    ++awakeCyborgs;
                const float line = FarPiece(*piece) ? -15.0f : -0.1f;
                EXPECT_GT(x, line) << piece->name() << " left behind at " << x;
            }
        }
        return active;
    }

    // No enemy lies dying longer than its second, or stays in the air.
    void WatchUnit(const AbstractUnit& unit) {
        const std::string state = unit.state ? unit.state->TypeName() : "";
        Watched& w = watched[&unit];
        if (w.state != state) {
            w.state = state;
            w.since = engine.time().time();
            return;
        }
        const double held = engine.time().time() - w.since;
        const bool dying = state.find("Death") != std::string::npos;
        const bool jumping = state.find("Jump") != std::string::npos;
        EXPECT_FALSE(dying && held > 1.2) << unit.gameObject().name() << " stuck dying";
        EXPECT_FALSE(jumping && held > 4.0) << unit.gameObject().name() << " stuck in the air";
    }
    struct Watched {
        std::string state;
        double since = 0;
    };
    std::map<const AbstractUnit*, Watched> watched;
    long shotsOut = 0;
    long awakeCyborgs = 0;

    Game* game = nullptr;
    engine::GameObject* poolParents = nullptr;
};

TEST_F(StreetSoak, TenThousandStepsAtSpeedKeepTheStreetWhole) {
    ASSERT_TRUE(game);
    ASSERT_TRUE(poolParents);
    game->isPause = false;
    // As if forty arches had been passed: speed 12.8 (pits 12 tiles wide), difficulty 13,
    // not yet the boss level. Frames of 1/30 s: two physics steps each, half the frames.
    for (int i = 0; i < 40; ++i)
        game->NextLvL();
    ASSERT_EQ(game->monsterMultiplaer, 13);
    ASSERT_FALSE(game->bossLvL);

    int steps = 0;
    int arches = game->arcTimer;
    const int scoreBefore = game->score;
    float lastStepClock = game->gameTimer;
    int mostActive = 0;
    long frames = 0;
    while (steps < kSteps) {
        engine.Step(1.0 / 30.0);
        ++frames;
        // gameTimer counts steps since the last arch; every change is one or more steps.
        if (game->gameTimer != lastStepClock) {
            steps += game->gameTimer > lastStepClock ? static_cast<int>(game->gameTimer - lastStepClock)
                                                     : static_cast<int>(game->gameTimer) + 1;
            lastStepClock = game->gameTimer;
        }
        if (frames % 15 == 0) mostActive = std::max(mostActive, CheckStreet());
        // Each arch laid wakes the cyborgs out in the street, as the player leaving it would.
        if (game->arcTimer != arches) {
            arches = game->arcTimer;
            EventBus::ActivateCyborgs();
        }
        ASSERT_LT(frames, 400000) << "the street stopped laying steps; paused " << game->isPause << " speed "
                                  << game->objectSpeed << " steps " << steps << " booster "
                                  << game->objectSpeedBooster;
    }
    EXPECT_GE(game->arcTimer, 6) << "arches kept coming";
    EXPECT_LE(mostActive, 140) << "the street's population stays bounded";
    EXPECT_GT(game->score, scoreBefore) << "the score grows";
    EXPECT_GT(shotsOut, 0) << "the minotaurs threw";
    EXPECT_GT(awakeCyborgs, 0) << "cyborgs woke and ran";
    for (std::string_view pool : kStreetPools) {
        EXPECT_EQ(log.Count("Pool \"" + std::string(pool) + "\" is empty; nothing is placed"), 0) << pool;
    }

    // The next arch makes it the boss level: the street ends in its pit, under the open portal.
    game->NextLvL();
    ASSERT_TRUE(game->bossLvL);
    engine::GameObject* portal = game->BossPortal.Get();
    ASSERT_TRUE(portal);
    for (int i = 0; i < 60 * 120 && !portal->activeSelf(); ++i)
        Frames(1);
    ASSERT_TRUE(portal->activeSelf()) << "the street ended with the portal shown";
    EXPECT_TRUE(game->isEmpty);
    EXPECT_GT(game->pitTimer, 150) << "the pit the run does not climb out of";
    // It drifts in over the gap, ahead of the last ground.
    Frames(60 * 4);
    EXPECT_LT(portal->position().x, 40.0f);
    EXPECT_EQ(log.Count("Pool \"Empty\" is empty; nothing is placed"), 0);
}

} // namespace

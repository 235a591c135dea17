// SPDX-License-Identifier: GPL-3.0-or-later
// The street moves left at the world's speed and goes back to its pools once out of view.
#include "StreetFixture.h"

#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/CloudMove.h"
#include "Code/World/ObjectMove.h"
#include "Code/World/RoofScripte.h"
#include "Scene/GameLayers.h"
#include "engine/physics/BoxCollider.h"

using namespace streettest;

namespace {

// These tests drive the street's movers by hand: BuildStreet's callback adds the objects under
// test while the scene loads, runs one paused frame, and the test then sets speed and pause and
// steps frames. The first group places pieces and clouds just at or just short of a limit and
// reads back position, active state, pool contents and the generator's step count. The second
// group holds a house over a player and reads the physics layer matrix, which is where its roofs
// turn solid or passable. The pause comes off only after the build, so nothing moves before the
// test has taken its starting values.
class Scrolling : public StreetFixture {
protected:
    engine::GameObject& Piece(engine::Scene& s, const char* name, const char* tag, glm::vec3 at) {
        engine::GameObject& o = s.CreateObject(name);
        o.SetTag(tag);
        o.SetLocalPosition(at);
        if (std::string(tag) == "Items" || std::string(tag) == "Arch") {
            auto& box = o.AddComponent<engine::BoxCollider>(glm::vec2{1, 1}, glm::vec2{0, 0});
            box.SetTrigger(true);
        }
        o.AddComponent<ObjectMove>();
        return o;
    }
    // Compares by address, so a pool's own template copy never passes for the piece. The name must
    // be one of PoolNames, since the found item is used directly.
    bool InPool(const std::string& pool, const engine::GameObject* o) {
        for (const auto& h : pools->Find(pool)->pool) {
            if (h.Get() == o) return true;
        }
        return false;
    }
};

TEST_F(Scrolling, PiecesGoBackToTheirPoolsAtTheirRecycleLines) {
    struct Case {
        const char* name;
        const char* tag;
        float x;
        const char* pool; // null: stays in the street
    };
    // The cases sit on both sides of the lines: a floor tile goes back at -0.1 and stays at -0.09,
    // a fence goes back at -15 and stays at -14.9. The four pick-ups share the tag Items, so there
    // only the object's name can choose the pool. The player is far behind the ground's line and
    // still stays, as its tag belongs to no pool.
    const Case cases[] = {
        {"FloorTile", "Floor", -0.1f, "Floor"},
        {"FloorTile", "Floor", -0.09f, nullptr},
        {"EmptyTile", "Empty", -0.5f, "Empty"},
        {"PitLeftTile", "PitLeft", -0.2f, "PitLeft"},
        {"PitRightTile", "PitRight", -0.2f, "PitRight"},
        {"FenceStreet", "Fence", -14.9f, nullptr},
        {"FenceStreet", "Fence", -15.0f, "Fence"},
        {"BushesStreet", "Bushes", -15.0f, "Bushes"},
        {"HouseStreet", "House", -16.0f, "House"},
        {"LongHouseStreet", "LongHouse", -15.0f, "LongHouse"},
        {"HouseStreet", "House", -14.0f, nullptr},
        {"ObstacleStreet", "Obstacle", -0.1f, "Obstacler"},
        {"Minotaur", "Mobs", -0.1f, "Mobs"},
        {"ArchStreet", "Arch", -0.3f, "Arch"},
        {"Coin", "Items", -1.0f, "Coins"},
        {"Box", "Items", -1.0f, "Boxes"},
        {"ShieldBx", "Items", -1.0f, "ShieldBoxs"},
        {"Scroll", "Items", -1.0f, "Scrolls"},
        {"Player", "Player", -5.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.x));
        engine::GameObject* piece = nullptr;
        // Each pool holds a copy of its own, so a ground step lays that one and not the piece just back.
        BuildStreet(1, {}, [&](engine::Scene& s, Game&) { piece = &Piece(s, c.name, c.tag, {c.x, 1, 0}); });
        // Switched off first, so that finding it on again below proves the return to the pool did
        // it. Without this the later check would pass even if the collider were left alone.
        if (auto* box = piece->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
        game->isPause = false;
        // Taken after the build and before the one frame that matters, so the difference counts
        // only the steps this piece caused.
        const float stepsBefore = game->gameTimer;
        Frames(1);
        // A piece that stays must also keep its exact x: no speed is set here, and any drift would
        // blur the 0.01 between the two floor cases.
        if (!c.pool) {
            EXPECT_TRUE(piece->activeSelf());
            EXPECT_FLOAT_EQ(piece->position().x, c.x);
            continue;
        }
        EXPECT_FALSE(piece->activeSelf());
        EXPECT_TRUE(InPool(c.pool, piece));
        if (auto* box = piece->GetComponent<engine::BoxCollider>()) {
            EXPECT_TRUE(box->enabled());
        }
        // Only the ground pieces drive the generator: one going back hands its x to xpos and lays
        // the next step. A floor tile at -0.1 leaves xpos at -0.1 and gameTimer one higher, while
        // a fence or coin changes neither.
        const bool ground = std::string(c.pool) == "Floor" || std::string(c.pool) == "Empty" ||
                            std::string(c.pool) == "PitLeft" || std::string(c.pool) == "PitRight";
        if (ground) {
            EXPECT_FLOAT_EQ(game->xpos, c.x);
            EXPECT_EQ(game->gameTimer, stepsBefore + 1) << "one generation step";
        } else {
            EXPECT_EQ(game->gameTimer, stepsBefore);
        }
    }
}

TEST_F(Scrolling, PiecesAndCloudsMoveAtTheirShareOfTheSpeed) {
    struct Case {
        const char* name;
        bool cloud;
        float expectedPerSecond;
    };
    // With speed 5 and booster 1 a street piece covers 6 units a second. Clouds take a share of
    // the 5 by name: a quarter for the small one (1.25), half for the middle one (2.5), two thirds
    // for the big one (3.33). A name outside these three, such as Smoke, stands still even with
    // the cloud component.
    const Case cases[] = {{"FloorTile", false, 6.0f},
                          {"CloudSmall", true, 1.25f},
                          {"Cloud", true, 2.5f},
                          {"CloudBig", true, 5.0f / 1.5f},
                          {"Smoke", true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* piece = nullptr;
        BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
            piece = &s.CreateObject(c.name);
            // Far enough right that a second's travel, 30 down to 24 at the fastest, reaches no
            // recycle or wrap line.
            piece->SetLocalPosition({30, 4, 0});
            if (c.cloud)
                piece->AddComponent<CloudMove>();
            else
                piece->AddComponent<ObjectMove>();
        });
        game->objectSpeed = 5;
        game->objectSpeedBooster = 1;
        game->isPause = false;
        // Sixty frames make one second, so the distance covered equals the speed; the tolerance
        // allows for the rounding of sixty small float steps.
        Frames(60);
        EXPECT_NEAR(30 - piece->position().x, c.expectedPerSecond, 1e-3f);
        EXPECT_FLOAT_EQ(piece->position().y, 4);
    }
}

TEST_F(Scrolling, CloudsWrapRoundToTheRight) {
    engine::GameObject* cloud = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
        cloud = &s.CreateObject("Cloud");
        cloud->SetLocalPosition({-2.3f, 4, 5});
        cloud->AddComponent<CloudMove>();
    });
    game->isPause = false;
    Frames(1);
    // Only x changes, from -2.3 to 44; height and depth are kept, and the cloud stays active
    // instead of going to a pool.
    EXPECT_EQ(cloud->position(), glm::vec3(44, 4, 5));
    EXPECT_TRUE(cloud->activeSelf());
}

TEST_F(Scrolling, NothingMovesOrGoesBackWhilePaused) {
    engine::GameObject* tile = nullptr;
    engine::GameObject* cloud = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
        // Both objects start past their lines, the tile beyond -0.1 and the cloud beyond -2.3, so
        // a single unpaused frame would send them off. The speed set below would also show as
        // drift over the half second.
        tile = &Piece(s, "FloorTile", "Floor", {-0.5f, 0, 0});
        cloud = &s.CreateObject("Cloud");
        cloud->SetLocalPosition({-3, 4, 0});
        cloud->AddComponent<CloudMove>();
    });
    game->objectSpeed = 5;
    ASSERT_TRUE(game->isPause);
    Frames(30);
    EXPECT_TRUE(tile->activeSelf());
    EXPECT_FLOAT_EQ(tile->position().x, -0.5f);
    EXPECT_FLOAT_EQ(cloud->position().x, -3);
}

// A house whose lower roof is well below the player and whose upper roof is level with it.
class Roofs : public StreetFixture {
protected:
    // The house stands at the origin, so its roofs' local heights are world heights: 1.5 and 3.0
    // against the player's 3. The build's own frame has already run once when a test body starts.
    void SetUp() override {
        BuildStreet(0, {}, [this](engine::Scene& s, Game&) {
            engine::GameObject& player = s.CreateObject("Player");
            player.SetLocalPosition({5, 3, 0});
            auto& controler = player.AddComponent<PlayerControler>();
            stick = &s.CreateObject("Stick").AddComponent<CanvasStaticJoystick>();
            controler.joystick = stick;
            engine::GameObject& house = s.CreateObject("HouseStreet");
            house.SetTag("House");
            roofs = &house.AddComponent<RoofScripte>();
            engine::GameObject& down = s.CreateObject("RoofDown", &house);
            down.SetLocalPosition({0, 1.5f, 0});
            engine::GameObject& up = s.CreateObject("RoofUp", &house);
            up.SetLocalPosition({0, 3.0f, 0});
            roofs->roofDown = &down;
            roofs->roofUp = &up;
        });
        physics = engine.GetSystem<engine::PhysicsWorld>();
    }
    // True means the physics ignores the pair, so the player passes through that layer; false
    // means the layer is solid to it.
    bool Open(GameLayer layer) const {
        return physics->GetIgnoreLayerCollision(GameLayers::Number(GameLayer::Player),
                                                GameLayers::Number(layer));
    }

    CanvasStaticJoystick* stick = nullptr;
    RoofScripte* roofs = nullptr;
    engine::PhysicsWorld* physics = nullptr;
};

TEST_F(Roofs, ARoofIsSolidOnlyWellBelowThePlayer) {
    Frames(1);
    EXPECT_FALSE(Open(GameLayer::Roof1)) << "1.5 below the player: solid";
    EXPECT_TRUE(Open(GameLayer::Roof2)) << "level with the player: passed through";
    EXPECT_FALSE(Open(GameLayer::Platform));
}

TEST_F(Roofs, PullingTheStickDownDropsThroughForAMoment) {
    Frames(1);
    stick->direction = {0, -1};
    Frames(1);
    // The stick is let go after one frame, so what stays open from here is held by the timer and
    // not by the stick.
    stick->direction = {0, 0};
    // Roof2 was open by its height already; Roof1 and Platform are the ones the pull has changed.
    for (GameLayer layer : {GameLayer::Roof1, GameLayer::Roof2, GameLayer::Platform}) {
        EXPECT_TRUE(Open(layer)) << GameLayers::Number(layer);
    }
    // 0.2 s: ten more frames at 60 a second still hold the drop; by the thirteenth it is over.
    Frames(10);
    EXPECT_TRUE(Open(GameLayer::Platform));
    EXPECT_TRUE(roofs->isDonwJumping);
    Frames(3);
    EXPECT_FALSE(roofs->isDonwJumping);
    EXPECT_FALSE(Open(GameLayer::Platform)) << "the platform layer collides again at once";
    // The end of the drop closes the platform layer itself, but the two roof layers are set from
    // their heights, which takes one more frame.
    Frames(1);
    EXPECT_FALSE(Open(GameLayer::Roof1)) << "the low roof is solid again by its height";
    EXPECT_TRUE(Open(GameLayer::Roof2));
}

TEST_F(Roofs, RoofsKeepReactingWhilePaused) {
    ASSERT_TRUE(game->isPause);
    stick->direction = {0, -1};
    Frames(1);
    // Roof1 is the telling layer: by height it would be solid, so only the drop can have opened
    // it.
    EXPECT_TRUE(Open(GameLayer::Roof1));
}

} // namespace

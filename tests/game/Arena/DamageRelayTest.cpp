// SPDX-License-Identifier: GPL-3.0-or-later
// The harmful floor and platforms: who their relays hurt, how often, and the platforms' shift.
#include "game/Arena/ArenaFixture.h"

#include "Code/Units/Platforms/DamageRelay.h"
#include "Code/Units/Platforms/FireWalker.h"
#include "Code/Utilits/EventBus.h"
#include "Scene/GameLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using arenatest::ArenaFixture;

// A unit that only counts the blows it takes.
class CountingUnit final : public AbstractUnit {
public:
    int blows = 0;
    DeathType last = DeathType::Null;
    void Hit(int, DeathType type) override {
        ++blows;
        last = type;
    }
};

class DamageRelayTest : public ArenaFixture {
protected:
    // A falling body on the enemies' layer; `unit` puts a counting unit on its own object.
    engine::GameObject& Body(glm::vec2 at, bool unit) {
        engine::GameObject& o = engine.scene().CreateObject(unit ? "Walker" : "Stone");
        o.SetLayer(GameLayers::Number(GameLayer::Enemy));
        o.SetPosition({at.x, at.y, 0});
        o.AddComponent<engine::Rigidbody>().SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        o.AddComponent<engine::BoxCollider>(glm::vec2{0.6f, 1.0f}, glm::vec2{0, 0.5f});
        if (unit) o.AddComponent<CountingUnit>();
        return o;
    }
    void PutAt(engine::GameObject& o, glm::vec2 at) {
        o.SetPosition({at.x, at.y, 0});
        o.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0});
    }
    glm::vec2 OnFloor() const { return {ArenaTuning::kCenterX + 6, ArenaTuning::kFloorY + 0.05f}; }
    glm::vec2 AboveFloor() const { return {ArenaTuning::kCenterX + 6, ArenaTuning::kFloorY + 3}; }
};

// Each row: what stands where when, and how many blows the unit has taken at the end.
TEST_F(DamageRelayTest, ARelayHurtsAUnitOncePerEntry) {
    struct Row {
        const char* situation;
        std::function<void(engine::GameObject&)> play;
        int blows;
    };
    const std::vector<Row> rows = {
        {"standing on the floor when it turns harmful",
         [this](engine::GameObject&) {
             EventBus::ActivateArenaPhaseTwo();
             Frames(5);
         },
         1},
        {"staying on the harmful floor for two seconds",
         [this](engine::GameObject&) {
             EventBus::ActivateArenaPhaseTwo();
             Frames(120);
         },
         1},
        {"leaving the harmful floor and coming back down",
         [this](engine::GameObject& o) {
             EventBus::ActivateArenaPhaseTwo();
             Frames(5);
             PutAt(o, AboveFloor());
             Frames(60);
         },
         2},
        {"one of the arena's tagged fighters on the harmful floor",
         [this](engine::GameObject& o) {
             o.SetTag("Mobs");
             EventBus::ActivateArenaPhaseTwo();
             Frames(60);
         },
         1},
        {"on the floor while it is safe", [this](engine::GameObject&) { Frames(60); }, 0},
        {"on the floor while only the platforms are harmful",
         [this](engine::GameObject&) {
             EventBus::ActivateArenaPhaseOne();
             Frames(60);
         },
         0},
        {"landing on a harmful platform",
         [this](engine::GameObject& o) {
             EventBus::ActivateArenaPhaseOne();
             PutAt(o, {ArenaTuning::kRoof1RightX, ArenaTuning::kRoof1Y + 1});
             Frames(60);
         },
         1},
        {"on a platform made safe again by the final phase",
         [this](engine::GameObject& o) {
             EventBus::ActivateArenaPhaseOne();
             ASSERT_TRUE(Until([this] { return ArenaState() == "ArenaIdleState"; }));
             EventBus::EnableNecromantFinalPhase();
             PutAt(o, {ArenaTuning::kRoof1RightX, ArenaTuning::kRoof1Y + 1});
             Frames(60);
         },
         0},
        {"a summoned skeleton on the harmful floor",
         [this](engine::GameObject& o) {
             o.AddComponent<FireWalker>();
             EventBus::ActivateArenaPhaseTwo();
             Frames(60);
         },
         0},
        {"a summoned skeleton landing on a harmful platform",
         [this](engine::GameObject& o) {
             o.AddComponent<FireWalker>();
             EventBus::ActivateArenaPhaseOne();
             PutAt(o, {ArenaTuning::kRoof1RightX, ArenaTuning::kRoof1Y + 1});
             Frames(60);
         },
         0},
        {"on the harmful floor of a disabled floor piece",
         [this](engine::GameObject&) {
             arena->Floor->SetEnabled(false);
             EventBus::ActivateArenaPhaseTwo();
             Frames(60);
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        BuildArena();
        engine::GameObject& walker = Body(OnFloor(), true);
        Frames(20); // settled on the floor
        row.play(walker);
        const CountingUnit& unit = *walker.GetComponent<CountingUnit>();
        EXPECT_EQ(unit.blows, row.blows);
        if (row.blows > 0) {
            EXPECT_EQ(unit.last, DeathType::Laser) << "the harmful ground's kind of blow";
        }
    }
}

// Colliders without a unit on their own object pass: a stone, and a unit's child collider
// (a shield, a probe) whose unit is on its parent.
TEST_F(DamageRelayTest, AColliderWithoutAUnitOnItsObjectIsIgnored) {
    BuildArena();
    Body(OnFloor(), false);
    // Held in the air, its guard hanging down into the floor's relay.
    engine::GameObject& walker = Body({ArenaTuning::kCenterX - 6, ArenaTuning::kFloorY + 3}, true);
    walker.GetComponent<engine::Rigidbody>()->SetGravityScale(0);
    engine::GameObject& guard = engine.scene().CreateObject("Guard", &walker);
    guard.SetLayer(GameLayers::Number(GameLayer::Enemy));
    guard.SetLocalPosition({0, -2.8f, 0});
    guard.AddComponent<engine::BoxCollider>(glm::vec2{0.4f, 0.4f}, glm::vec2{0, 0});
    Frames(20);
    EventBus::ActivateArenaPhaseTwo();
    Frames(30);
    EXPECT_EQ(walker.GetComponent<CountingUnit>()->blows, 0)
        << "above the floor, only its guard reaches down";
}

// A platform moves along its own right axis by its speed each second: right as authored, left
// when turned about.
TEST_F(DamageRelayTest, APlatformMovesAlongItsOwnRightAxis) {
    BuildArena();
    Platform& right = *arena->MovingPlatforms[1];
    Platform& left = *arena->MovingPlatforms[0];
    const float rightAt = right.gameObject().position().x;
    const float leftAt = left.gameObject().position().x;
    for (int i = 0; i < 78; ++i) { // 1.3 s
        right.Move(1.0f);
        left.Move(1.0f);
        Frames(1);
    }
    EXPECT_NEAR(right.gameObject().position().x - rightAt, 1.3f, 0.01f);
    EXPECT_NEAR(leftAt - left.gameObject().position().x, 1.3f, 0.01f);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Projectiles, the drone's choice of target and aim, the dragon form and the portal passage.
#include "PlayerFixture.h"

#include "Code/Abstractions/AbstractProjectile.h"
#include "Code/Boolets/Boolet.h"
#include "Code/Boolets/MinotaurBoolet.h"
#include "Code/Boolets/Wave.h"
#include "Code/Flags/Shield.h"
#include "Code/Ui/InputManager.h"
#include "Code/Units/Cyborg/CyborgControler.h"
#include "Code/Units/Minotaur/MinotaurControler.h"
#include "Code/Units/Player/Behaviour/DroneStateTargeting.h"
#include "Code/Units/Player/Dron.h"
#include "Code/Units/Player/UltyScripts.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Data.h"
#include "Code/World/Portal.h"
#include "Scene/GameLayers.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

using namespace playertest;

namespace {

// Plays out fights and passages on a small street: a test builds the street with its enemies or
// portals, sets one thing going, steps a fixed number of frames and reads hit points, flags and
// positions. Enemies and shots are made here from minimal parts, while the player, the drone, the
// pools and the game come from the fixture. Sixty frames make one second, so frame counts can be
// read against the times in the messages. Some tests call a behaviour's method directly, to check
// one decision without running frames.
class Combat : public PlayerFixture {
protected:
    // Input is held in static state that outlives a test, so it is cleared on both sides: a key
    // left pressed by one test must not act in the next.
    void SetUp() override { InputManager::ResetAll(); }
    void TearDown() override { InputManager::ResetAll(); }

    // Whatever its name, the enemy carries a MinotaurControler with 3 hit points, so tests that
    // choose between kinds tell them apart by name. The box is 1 wide and 2 high and stands on
    // `at`: placed at {20, 0}, it covers x 19.5 to 20.5 and y 0 to 2.
    engine::GameObject& Enemy(engine::Scene& s, const char* name, glm::vec2 at, const char* tag = "Mobs") {
        engine::GameObject& o = s.CreateObject(name);
        o.SetTag(tag);
        o.SetLayer(GameLayers::Number(GameLayer::Enemy));
        o.SetLocalPosition({at.x, at.y, 0});
        o.AddComponent<engine::BoxCollider>(glm::vec2{1.0f, 2.0f}, glm::vec2{0, 1.0f}).SetTrigger(true);
        o.AddComponent<MinotaurControler>().hp = 3;
        return o;
    }
    // A shot made from a small template, flying right from `at`.
    template <class Shot>
    AbstractProjectile& Fire(engine::Scene& s, glm::vec2 at, const char* tag = "Untagged") {
        // The two children mark opposite corners of a 0.6 by 0.6 square about the shot's centre,
        // and the shot is given both before it is launched.
        engine::GameObject& templ = s.CreateTemplate("Shot", [tag](engine::GameObject& root) {
            root.SetTag(tag);
            auto& shot = root.AddComponent<Shot>();
            shot.speed = 6;
            engine::GameObject& a = root.scene().CreateObject("LeftBottom", &root);
            a.SetLocalPosition({-0.3f, -0.3f, 0});
            engine::GameObject& b = root.scene().CreateObject("RightTop", &root);
            b.SetLocalPosition({0.3f, 0.3f, 0});
            shot.leftBottom = &a;
            shot.rightTop = &b;
        });
        engine::GameObject* made =
            AbstractProjectile::Launch(s, templ, {at.x, at.y, 0}, glm::quat(1, 0, 0, 0));
        return *made->GetComponent<AbstractProjectile>();
    }
    float Hp(engine::GameObject& o) { return o.GetComponent<AbstractUnit>()->hp; }
};

TEST_F(Combat, ADroneShotStopsAtItsFirstEnemyAndHurtsOnlyWhatIsTaggedMobs) {
    // The street is rebuilt for both passes. The shot makes contact in either case, but an enemy
    // without the tag keeps its 3 hit points, while a tagged one drops to 2.
    for (bool mobs : {true, false}) {
        SCOPED_TRACE(mobs);
        engine::GameObject* enemy = nullptr;
        BuildPlayerStreet({}, [&](engine::Scene& s) {
            enemy = &Enemy(s, "Minotaur", {20, 0}, mobs ? "Mobs" : "Untagged");
        });
        AbstractProjectile& shot = Fire<Boolet>(engine.scene(), {17, 1});
        Frames(40);
        EXPECT_TRUE(shot.isContact);
        EXPECT_FLOAT_EQ(Hp(*enemy), mobs ? 2.0f : 3.0f);
        // Contact has already happened within the first 40 frames, so another 40, about 0.67 s,
        // are enough for the 0.5 s wait to run out.
        Frames(40);
        EXPECT_FALSE(shot.gameObject().activeSelf()) << "back in its pool 0.5 s after the hit";
        EXPECT_EQ(shot.returnPool(), "PlayerBoolets");
    }
}

TEST_F(Combat, AWavePassesThroughEnemiesHurtingEachWhileItOverlaps) {
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
    BuildPlayerStreet({}, [&](engine::Scene& s) {
        a = &Enemy(s, "MinotaurA", {18, 0});
        b = &Enemy(s, "MinotaurB", {22, 0});
    });
    AbstractProjectile& wave = Fire<Wave>(engine.scene(), {15, 1}, "Wave");
    Frames(120);
    EXPECT_FALSE(wave.isContact) << "flies on";
    // Below 2 from a start of 3 means more than one point lost. A single blow like the drone
    // shot's would leave exactly 2 and fail here.
    EXPECT_LT(Hp(*a), 2.0f);
    EXPECT_LT(Hp(*b), 2.0f);
}

TEST_F(Combat, AnEnemyShotDealsOneBlowAndGoesBackToItsOwnPool) {
    BuildPlayerStreet();
    PoolManager::PoolItem& cyborgShots = *pools->Find("CyborgBoolets");
    engine::GameObject* shot = nullptr;
    {
        engine::GameObject& templ = engine.scene().CreateTemplate("CyborgShot", [](engine::GameObject& root) {
            auto& p = root.AddComponent<MinotaurBoolet>();
            p.speed = -6; // towards the player, who stands to its left
            engine::GameObject& a = root.scene().CreateObject("LeftBottom", &root);
            a.SetLocalPosition({-0.3f, -0.3f, 0});
            engine::GameObject& b = root.scene().CreateObject("RightTop", &root);
            b.SetLocalPosition({0.3f, 0.3f, 0});
            p.leftBottom = &a;
            p.rightTop = &b;
        });
        engine::CopyPlacement placement;
        // Made inactive, as a shot waiting in its pool is.
        placement.active = false;
        shot = &engine.scene().Instantiate(templ, placement);
        // Put at the front so that the next take hands out this shot; the assertion on
        // InjectPoolBoolet confirms it, since the later checks watch this very object.
        cyborgShots.pool.insert(cyborgShots.pool.begin(), engine::Handle<engine::GameObject>(shot));
    }
    engine::GameObject& muzzle = engine.scene().CreateObject("BooletPoint");
    muzzle.SetPosition({X() + 4, 1, 0});
    ASSERT_EQ(game->InjectPoolBoolet(&cyborgShots, muzzle), shot);
    Frames(60);
    EXPECT_EQ(player->hp, 2) << "one blow, however long it touches";
    Frames(30);
    EXPECT_FALSE(shot->activeSelf());
    // The whole pool is searched, because the shot may come back at a different place from the
    // front slot it was given.
    bool back = false;
    for (const auto& h : cyborgShots.pool)
        back |= h.Get() == shot;
    EXPECT_TRUE(back) << "it goes back to the pool it was taken from";
}

TEST_F(Combat, TheDronePicksTheFirstKindPresentAndTheNearestOfIt) {
    struct Case {
        std::vector<std::pair<const char*, float>> enemies; // name, distance ahead of the drone
        const char* expected;
    };
    // Kind comes before distance: a succub 39 away beats a cyborg 2 away, and a cyborg beats a
    // minotaur, which in turn is taken at 30 over a skeleton at 2. Within a kind the nearer wins,
    // 8 over 20. A skeleton alone gives no target, which the last row's empty name stands for.
    const std::vector<Case> cases = {
        {{{"Cyborg", 2}, {"Succub", 39}}, "Succub"},
        {{{"Minotaur", 3}, {"CyborgFar", 20}, {"CyborgNear", 8}}, "CyborgNear"},
        {{{"Minotaur", 30}, {"Skeleton", 2}}, "Minotaur"},
        {{{"Skeleton", 2}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        BuildPlayerStreet({}, [&](engine::Scene& s) {
            for (auto [name, d] : c.enemies)
                Enemy(s, name, {8 + d, 2.5f});
        });
        Dron* drone = player->dron.Get();
        ASSERT_TRUE(drone);
        // Moved to x 8, the point the enemies' distances are counted from. The search follows with
        // no frame between, so nothing can shift before it.
        drone->gameObject().SetPosition({8, 2.5f, 0});
        auto* targeting = drone->GetComponent<DroneStateTargeting>();
        targeting->SearchingTarget();
        const engine::GameObject* target = targeting->target.Get();
        EXPECT_EQ(target ? target->name() : std::string(), c.expected);
    }
}

TEST_F(Combat, TheDroneLeadsAMovingTargetByItsDriftWhileTheShotFlies) {
    engine::GameObject* minotaur = nullptr;
    BuildPlayerStreet({}, [&](engine::Scene& s) { minotaur = &Enemy(s, "Minotaur", {20, 2.5f}); });
    Dron* drone = player->dron.Get();
    drone->gameObject().SetPosition({8, 2.5f, 0});
    drone->gameObject().SetEulerAngles({0, 0, 0});
    game->objectSpeed = 6;
    auto* targeting = drone->GetComponent<DroneStateTargeting>();
    targeting->target = minotaur;
    targeting->LookingToTarget();
    // Straight ahead: the lead only shortens the aim along x, so the turn stays level.
    EXPECT_NEAR(drone->gameObject().eulerAngles().z, 0, 1e-3f);
    // The target is now 12 across and 4 up from the drone. Drift shortens the distance across: if
    // it cut 12 to 10, say, the slope would grow from 4/12 to 4/10, so the led angle has to be the
    // larger one.
    minotaur->SetPosition({20, 6.5f, 0});
    drone->gameObject().SetEulerAngles({0, 0, 0});
    targeting->LookingToTarget();
    const float led = drone->gameObject().eulerAngles().z;
    game->objectSpeed = 0;
    // Aimed again from where it was left: the turn is worked out from the drone's facing,
    // not from its last aim, so it comes out the same as from level.
    targeting->LookingToTarget();
    const float still = drone->gameObject().eulerAngles().z;
    EXPECT_GT(led, still) << "aiming ahead of the drift turns the drone up more";
}

TEST_F(Combat, TheDragonFormPassesThroughTheGroundAndGivesItBackAtItsEnd) {
    BuildPlayerStreet();
    auto* physics = engine.GetSystem<engine::PhysicsWorld>();
    auto* ulty = playerObject->FindChild("Visual")->GetComponent<UltyScripts>();
    game->ultyChargeCount = 3;
    InputManager::Press(InputManager::ulty);
    Frames(1);
    // The key is down for one frame, then released and its frame flags cleared, so the long run
    // below does not read it as another press.
    InputManager::Release(InputManager::ulty);
    InputManager::ClearFrameFlags();
    ulty->DragonUlty();
    constexpr int kPlayer = GameLayers::Number(GameLayer::Player);
    EXPECT_TRUE(player->dragonUlty);
    EXPECT_EQ(player->hp, 50);
    // This loop and the one at the end go through the same kPassedLayers, so a layer added to that
    // list is checked both for being passed and for being given back.
    for (GameLayer layer : UltyScripts::kPassedLayers)
        EXPECT_TRUE(physics->GetIgnoreLayerCollision(kPlayer, GameLayers::Number(layer)))
            << GameLayers::Number(layer);
    // 1030 frames, about 17.2 s, which leaves a little over a second beyond the 16 s that the form
    // and the turning back take.
    Frames(60 * 16 + 70);
    EXPECT_FALSE(player->dragonUlty) << "15 s and 1 s of turning back";
    EXPECT_EQ(player->hp, 1);
    EXPECT_EQ(State(), "PlayerStateIdle");
    for (GameLayer layer : UltyScripts::kPassedLayers)
        EXPECT_FALSE(physics->GetIgnoreLayerCollision(kPlayer, GameLayers::Number(layer)))
            << GameLayers::Number(layer);
}

TEST_F(Combat, APortalCarriesThePlayerThroughToItsFarSideOnTheTimeline) {
    Portal* entrance = nullptr;
    engine::GameObject* exit = nullptr;
    std::vector<CameraEffect::Borders> raised;
    BuildPlayerStreet({}, [&](engine::Scene& s) {
        engine::GameObject& in = s.CreateObject("BossPortal");
        in.SetLayer(GameLayers::Number(GameLayer::Portal));
        in.SetLocalPosition({14, 0, 0});
        in.AddComponent<engine::BoxCollider>(glm::vec2{1.0f, 2.0f}, glm::vec2{0, 1.0f}).SetTrigger(true);
        entrance = &in.AddComponent<Portal>();
        entrance->borders = CameraEffect::Borders::Boss;
        exit = &s.CreateObject("ArenaExit");
        exit->SetLocalPosition({100, 5, 0});
        // A child with no offset of its own, so it sits at the exit's {100, 5}; this is why the
        // player is later expected near x 100.
        entrance->inPoint = &s.CreateObject("InPoint", exit);
        entrance->twyse = &exit->AddComponent<Portal>();
        // Hidden at the start, so finding it active at 5 s shows that the passage opened it.
        exit->SetActive(false);
    });
    EventBus::portal.Add([&](CameraEffect::Borders b) { raised.push_back(b); });
    ASSERT_TRUE(raised.empty());
    // The entrance's box covers x 13.5 to 14.5, so this puts the player inside it straight away,
    // without having to walk there.
    playerObject->SetPosition({13.8f, 0.05f, 0});
    Frames(2);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_TRUE(player->isTeleportation);
    EXPECT_EQ(game->objectSpeed, 0);
    // The waits add up from the entry: 187 frames here, then 307, 367, 427 and 492. Each check
    // therefore falls 0.1 to 0.2 s after the step named in its message, and changing one wait
    // shifts all those after it.
    Frames(60 * 3 + 5);
    EXPECT_TRUE(player->isAbsoluteDead) << "3 s: beyond the boss portal every death is final";
    Frames(60 * 2);
    EXPECT_TRUE(exit->activeSelf()) << "5 s: the far side opens";
    EXPECT_NEAR(X(), 100, 0.5f);
    EXPECT_EQ(player->speed, 0);
    Frames(60 * 1);
    EXPECT_EQ(player->speed, 4) << "6 s: the player walks on";
    Frames(60 * 1);
    EXPECT_FALSE(player->isTeleportation) << "7 s: the passage is over";
    Frames(60 * 1 + 5);
    EXPECT_FALSE(exit->activeSelf()) << "8 s: the twin is hidden";
    EXPECT_EQ(raised.size(), 1u) << "one passage";
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Utilits/PatternService.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "GameFixture.h"

#include <string>
#include <vector>

namespace {

// Checks how scene services register, are looked up by type, get created on demand and are
// destroyed. Two small services record what they see: PoolManager appends its hooks to a shared
// call list through a global pointer, and SettigsControler copies the coin count at creation. The
// fixture aims that pointer at its own list, so the services can record only while a SceneServices
// test is alive. Each test loads a scene through a callback, then checks the list, the log or the
// result of a lookup.
std::vector<std::string>* g_calls = nullptr;

// A service like the game's pools: looks the run controller up when it registers.
class PoolManager final : public SceneService<PoolManager> {
public:
    bool sawGame = false;

protected:
    void OnCreateService() override {
        g_calls->push_back("PoolManager create");
        // With no Game in the scene the lookup throws instead of returning null, so sawGame stays
        // false, but the line above is already recorded.
        sawGame = SceneService<Game>::Get(false) != nullptr;
    }
    void OnDestroyService() override { g_calls->push_back("PoolManager destroy"); }
};

// Reads the settings when it registers, as the settings screen does.
class SettigsControler final : public SceneService<SettigsControler> {
public:
    int ExecutionOrder() const override { return -1; }
    // Starts at a value that cannot be mistaken for the 321 coins the order test stores.
    int coinsSeen = -1;

protected:
    void OnCreateService() override { coinsSeen = Data::coins; }
    void OnDestroyService() override {}
};

class SceneServices : public GameFixture {
protected:
    SceneServices() { g_calls = &calls; }
    ~SceneServices() override {
        // calls is destroyed right after this body and before the base fixture, so a later
        // shutdown would send the destroy hook through a null pointer.
        engine.Shutdown(); // the services' destruction hooks still record
        g_calls = nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(SceneServices, TheFirstOfTwoIsRegisteredAndTheSecondRemovedWithoutHooks) {
    Load([](engine::Scene& s) {
        s.CreateObject("First").AddComponent<PoolManager>();
        s.CreateObject("Second").AddComponent<PoolManager>();
    });
    EXPECT_EQ(calls, std::vector<std::string>{"PoolManager create"});
    EXPECT_EQ(&SceneService<PoolManager>::Get(false)->gameObject(), engine.scene().Find("First"));
    // The duplicate's object is gone as soon as the scene is loaded, before a frame has run.
    EXPECT_EQ(engine.scene().Find("Second"), nullptr);
    Frames(1);
    engine.Shutdown();
    EXPECT_EQ(calls, (std::vector<std::string>{"PoolManager create", "PoolManager destroy"}));
}

TEST_F(SceneServices, AMissingServiceRaisesItsError) {
    Load([](engine::Scene&) {});
    try {
        SceneService<PoolManager>::Get(false);
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Service PoolManager not found");
    }
    EXPECT_THROW(SceneService<Game>::Get(false), std::runtime_error);
}

TEST_F(SceneServices, AskingToCreateMakesANamedObjectAndWarns) {
    Load([](engine::Scene&) {});
    PoolManager* made = SceneService<PoolManager>::Get(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Service PoolManager");
    EXPECT_EQ(calls, std::vector<std::string>{"PoolManager create"});
    EXPECT_TRUE(log.Contains("PoolManager service was created"));
    EXPECT_EQ(SceneService<PoolManager>::Get(false), made);
}

TEST_F(SceneServices, AfterItsDestructionTheServiceIsGoneAndItsHookRanOnce) {
    Load([](engine::Scene& s) { s.CreateObject("Pools").AddComponent<PoolManager>(); });
    engine.scene().Destroy(*engine.scene().Find("Pools"));
    Frames(1);
    EXPECT_THROW(SceneService<PoolManager>::Get(false), std::runtime_error);
    // One more frame and the shutdown give the destroy hook two more chances to run; the count
    // must still be 1.
    Frames(1);
    engine.Shutdown();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "PoolManager destroy"), 1);
}

TEST_F(SceneServices, CreationOrderFollowsExecutionOrderWhateverTheSceneOrder) {
    store->SetInt("Coins", 321);
    PoolManager* pools = nullptr;
    SettigsControler* settings = nullptr;
    // The objects are added in the reverse of the order they need: execution orders -1, -1, -100,
    // -1000. Both checks below hold only if creation goes by those numbers.
    Load([&](engine::Scene& s) {
        pools = &s.CreateObject("Pools").AddComponent<PoolManager>();
        settings = &s.CreateObject("Settings").AddComponent<SettigsControler>();
        s.CreateObject("Game").AddComponent<Game>();
        s.CreateObject("Saves").AddComponent<SaveLoadSettings>();
    });
    EXPECT_TRUE(pools->sawGame);
    EXPECT_EQ(settings->coinsSeen, 321);
    EXPECT_EQ(SceneService<SaveLoadSettings>::Get(false)->ExecutionOrder(), -1000);
    EXPECT_EQ(SceneService<Game>::Get(false)->ExecutionOrder(), -100);
    EXPECT_EQ(pools->ExecutionOrder(), -1);
}

TEST_F(SceneServices, AHookThatLooksUpAMissingServiceIsAbandonedWithTheError) {
    Load([](engine::Scene& s) { s.CreateObject("Pools").AddComponent<PoolManager>(); });
    EXPECT_TRUE(log.Contains("Pools/PoolManager.OnCreate: Service Game not found"));
}

} // namespace
